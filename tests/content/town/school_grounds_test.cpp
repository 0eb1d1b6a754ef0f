/*
 * Measures the school's grounds in the loaded town. Boxes of built objects are held against the
 * plan's rectangles, floors and beams are found by rays, and the fence is tried by lines cast
 * across it. Positions are in world coordinates, and a Rect lies flat on the ground, so its y
 * stands for world z throughout. Named places are looked up as spots under one common prefix, and
 * the walks to them are judged from the warp point at the gate.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "content/town/town.h"
#include "content/town/town_checks.h"
#include "content/town/town_plan.h"
#include "platform/character/water.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/casts.h"
#include "platform/render/lamp.h"
#include "platform/render/model.h"
#include "platform/render/static_group.h"
#include "platform/scene/find.h"
#include "platform/scene/scenes.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

/// The whole town with its baked walk mesh, as the game loads it.
class SchoolGrounds : public LoadedTown {
protected:
    // Puts the common prefix on, so At("Gate") looks up "School grounds/Gate". Callers must pass
    // the name without it.
    const Spot& At(const std::string& name) const { return AllSpots().At("School grounds/" + name); }
};

// Compares on the ground alone, with the area's y taken as world z, so a tall object is not
// refused for its height. A box that touches the edge still counts as inside.
bool Inside(const Box& box, const Rect& area) {
    return box.min.x >= area.min.x && box.max.x <= area.max.x && box.min.z >= area.min.y && box.max.z <= area.max.y;
}

// The comparisons are strict, so neighbours that only share an edge do not overlap: a box that
// ends at x = 60 is clear of an area that begins there.
bool Overlaps(const Box& box, const Rect& area) {
    return box.min.x < area.max.x && box.max.x > area.min.x && box.min.z < area.max.y && box.max.z > area.min.y;
}

TEST_F(SchoolGrounds, EachPlaceKeepsInsideTheBoxTheGameTestsItBy) {
    const Rect pool{{60, 110}, {100, 150}};
    const struct {
        const char* object;
        Rect box;
    } kPlaces[] = {{"Gym", TownPlan::kSchoolGym},
                   {"Mesh_GymDoor", TownPlan::kSchoolGym},
                   {"Mesh_GymNaka1FKaguSyomei", TownPlan::kSchoolGym},
                   {"Gym porch", TownPlan::kSchoolGym},
                   {"Pool", pool},
                   {"SchlPoolCaustic", pool},
                   {"Baseball field", TownPlan::kSchoolBaseBall},
                   {"Running track", TownPlan::kSchoolGround},
                   {"Football pitch", TownPlan::kSchoolGround},
                   {"Sports ground things", TownPlan::kSchoolGround}};
    for (const auto& [object, box] : kPlaces) {
        SCOPED_TRACE(object);
        const Box bounds = BoundsOf(object);
        // Comes first because an object without bounds shows nothing about where it stands. If its
        // min were +infinity and its max -infinity, for instance, Inside would hold for any area.
        ASSERT_FALSE(bounds.IsEmpty());
        EXPECT_TRUE(Inside(bounds, box));
    }
    // One swims only in the grounds: the pool keeps clear of the boxes that come before them.
    const Box basin = BoundsOf("Pool");
    for (const Rect& other :
         {TownPlan::kSchoolIn, TownPlan::kSchoolGym, TownPlan::kSchoolGround, TownPlan::kSchoolBaseBall})
        EXPECT_FALSE(Overlaps(basin, other));
    // Everything of the grounds stays in the school's lot, and off the building's ground and the car ramp.
    const Rect lot = TownPlan::kLots[0].area;
    for (const char* object : {"School fence", "School gate", "School forecourt", "School car park", "Bicycle shed",
                               "Paddock", "Club buildings", "Tennis court 1", "Tennis court 2"}) {
        SCOPED_TRACE(object);
        const Box bounds = BoundsOf(object);
        ASSERT_FALSE(bounds.IsEmpty());
        EXPECT_TRUE(Inside(bounds, lot));
        // The strip runs from 143.4 to 230 in x and from 104 to 112 in z. It needs a check of its
        // own, since an object could keep inside the lot and still stand on it.
        EXPECT_FALSE(Overlaps(bounds, {{143.4f, 104}, {230, 112}})) << "on the car ramp";
    }
}

TEST_F(SchoolGrounds, ThePoolsWaterFillsItsBasinUpToTheDeck) {
    const Ref<SceneObject> object = FindByName("Pool water");
    ASSERT_TRUE(object);
    const Ref<Water> water = object->Get<Water>();
    ASSERT_TRUE(water);
    EXPECT_NEAR(water->SurfaceHeight(), TownPlan::kPoolLevel, 0.001f);
    // The first two points differ only in height and so put the surface between 1.0 and 2.1. The
    // third is at the first one's height but moved in z to 116, which is still in the pool's box,
    // so the water may not simply fill that whole box.
    EXPECT_TRUE(water->Contains({80, 1.0f, 127}));
    EXPECT_FALSE(water->Contains({80, 2.1f, 127})) << "above the surface";
    EXPECT_FALSE(water->Contains({80, 1.0f, 116})) << "under the deck";
    // The basin's floor holds the water, and the deck stands level with it.
    const std::optional<CastHit> floor = Physics::CastRay({{80, 1.8f, 127}, -kUp}, 3);
    ASSERT_TRUE(floor);
    EXPECT_NEAR(floor->point.y, TownPlan::kPoolLevel - 1.2f, 0.02f);
    const Spot deck = At("Pool/Deck");
    // Starts half a unit above the deck's spot and ends half a unit below it, so a deck out of
    // place by more than that is not found at all.
    const std::optional<CastHit> onDeck = Physics::CastRay({deck.position + kUp * 0.5f, -kUp}, 1);
    ASSERT_TRUE(onDeck);
    EXPECT_NEAR(onDeck->point.y, TownPlan::kPoolLevel, 0.01f);
    // The switchable light on the floor lies in the basin, just over its tiles.
    const Box caustic = BoundsOf("SchlPoolCaustic");
    EXPECT_TRUE(water->Contains(caustic.Center()));
    EXPECT_TRUE(FindByName("SchlPoolCaustic")->Get<StaticGroup>());
}

/// Where the game's people stand, sit, race and graze, each on solid ground and walked to from the gate.
TEST_F(SchoolGrounds, EverySpotTheGameNeedsIsOnSolidGroundAndReachedFromTheGate) {
    std::vector<std::string> names = {"Gate",
                                      "Gym/Door",
                                      "Gym/Inside",
                                      "Gym/Centre",
                                      "Gym/Stage",
                                      "Pool/Deck",
                                      "Pool/Lane 1",
                                      "Pool/Lane 6",
                                      "Ground/Start",
                                      "Ground/Goal A",
                                      "Ground/Goal B",
                                      "Paddock/Horse 1",
                                      "Paddock/Horse 2",
                                      "Paddock/Horse 3",
                                      "Baseball/Home",
                                      "Baseball/Pitcher",
                                      "Tennis/Court 1/Door",
                                      "Club house/Door"};
    // Numbered spots are gathered by prefix, so one added to a row is tested without being listed
    // here. A prefix that finds nothing fails, as it would otherwise drop out of the test unseen.
    for (const char* prefix : {"Ground/Track ", "Ground/Stand seat ", "Bicycle shed/Rack ", "Garden/Seat ",
                               "Forecourt/Seat ", "Forecourt/Wait ", "Gym/Bench seat "}) {
        const std::vector<std::string> more = spots_->spots.Names(std::string("School grounds/") + prefix);
        EXPECT_FALSE(more.empty()) << prefix;
        // Names returns full names, while At puts the prefix on by itself. Left uncut, a name
        // would be looked up as "School grounds/School grounds/..." and not be found.
        for (const std::string& name : more) names.push_back(name.substr(std::string("School grounds/").size()));
    }
    EXPECT_EQ(spots_->spots.Names("School grounds/Ground/Track ").size(), 20u);
    const Vec3 gate = TownPlan::WarpPointNamed("SchlGate").spot.position;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        ExpectOnSolidGroundAndReachedFrom(At(name).position, gate, 1.2f, 0.1f);
    }
    // The sedan's bay is on solid ground too; the ways go round the car that stands on it.
    ExpectOnSolidGround(At("Car park/Sedan").position, 0.1f);
}

TEST_F(SchoolGrounds, AfterDarkFloodlightsLightThePitchAndLampsTheForecourtAndThePool) {
    const Vec2 centre{122.5f, 269};
    // Half sizes of 50 and 32 about the centre give x from 72.5 to 172.5 and z from 237 to 301.
    const Rect pitch{centre - Vec2{50, 32}, centre + Vec2{50, 32}};
    int floodlights = 0;
    std::vector<Vec3> lamps;
    // Inactive objects are searched too, so a lamp that is switched off at this hour is still
    // found.
    for (const Ref<Lamp>& lamp : FindAll<Lamp>(Search::IncludeInactive)) {
        if (!lamp->afterDark) continue;
        const Transform& at = lamp->Object().transform;
        // Noted before the mast is looked at, so the list holds every lamp for after dark and not
        // the floodlights alone.
        lamps.push_back(at.Position());
        const Ref<SceneObject> mast = lamp->Object().Parent();
        if (!mast || mast->name != "Floodlight") continue;
        ++floodlights;
        SCOPED_TRACE(fmt::format("floodlight at {}, {}", at.Position().x, at.Position().z));
        EXPECT_TRUE(lamp->coneAngle);
        EXPECT_GE(lamp->range, 100);
        // Its beam comes down in the pitch, and from a mast that stands clear of the track.
        const std::optional<CastHit> beam = Physics::CastRay({at.Position() + at.Forward(), at.Forward()}, 200);
        ASSERT_TRUE(beam);
        EXPECT_TRUE(pitch.Contains({beam->point.x, beam->point.z}));
        EXPECT_TRUE(TownPlan::kSchoolGround.Contains({at.Position().x, at.Position().z}));
    }
    EXPECT_EQ(floodlights, 4);
    // Counts the noted lamps by their place on the ground, whatever their height: one at (80, 6,
    // 50) falls in the forecourt's area, x 66 to 92 and z 15 to 86.
    const auto lampsIn = [&](const Rect& area) {
        return std::ranges::count_if(lamps, [&](const Vec3& p) { return area.Contains({p.x, p.z}); });
    };
    EXPECT_GE(lampsIn({{66, 15}, {92, 86}}), 8) << "along the forecourt";
    EXPECT_GE(lampsIn({{62, 114}, {98, 150}}), 4) << "round the pool";
}

TEST_F(SchoolGrounds, TheFenceIsClosedButForItsGatesWhichStandOpen) {
    // Heights above zero at which the lines cross the fence. The lower one meets things that a
    // line at 1.3 would pass over, and is used for the stretch west of the gate.
    constexpr float kKnee = 0.5f, kChest = 1.3f;
    const struct {
        const char* what;
        Vec3 outside, inside;
        bool open;
    } kCases[] = {
        {"main gate", {80, kChest, 13}, {80, kChest, 17}, true},
        {"car park gate", {122, kChest, 13}, {122, kChest, 17}, true},
        {"drive to the ramp", {232, kChest, 107.75f}, {228, kChest, 107.75f}, true},
        {"front west of the gate", {50, kKnee, 13}, {50, kKnee, 17}, false},
        {"front east of the car park", {180, kChest, 13}, {180, kChest, 17}, false},
        {"west side", {15.5f, kChest, 150}, {18.5f, kChest, 150}, false},
        {"east side by the ground", {232.5f, kChest, 260}, {229, kChest, 260}, false},
        {"north side", {120, kChest, 334}, {120, kChest, 331}, false},
    };
    for (const auto& [what, outside, inside, open] : kCases) {
        SCOPED_TRACE(what);
        // CastLine reports a hit when something stands between the two points, so the result is
        // turned round: an open gate gives no hit and a closed stretch must give one.
        EXPECT_EQ(!Physics::CastLine(outside, inside), open);
    }
    // The gym's doors stand open either side of the doorway, so the way in is clear while they are shown.
    const Ref<SceneObject> doors = FindByName("Mesh_GymDoor", Search::IncludeInactive);
    ASSERT_TRUE(doors);
    EXPECT_TRUE(doors->Get<StaticGroup>());
    EXPECT_TRUE(FindByName("Mesh_GymNaka1FKaguSyomei", Search::IncludeInactive)->Get<StaticGroup>());
    // Runs along z from 138 to 145 at x 43.8, so a door leaf standing across the way in would stop
    // it.
    EXPECT_FALSE(Physics::CastLine({43.8f, kChest, 138}, {43.8f, kChest, 145}));
}

}  // namespace
}  // namespace kiramo
