/*
 * Probes the town's open places with rays, spheres and path searches: objects keep to their lots,
 * named spots can be reached from the school gate, rooms and stairs have clearance, and waters lie
 * at the right heights. These tests share a fixture that looks spots up by name. The tests on foot
 * start a Playthrough of their own instead, place the student, let time pass and then read
 * positions back. They form a separate suite because GoogleTest does not allow TEST and TEST_F to
 * share one.
 */
#include <algorithm>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "characters/bone_script_animation.h"
#include "characters/controller/seats.h"
#include "characters/controller/underwater_effect.h"
#include "content/props/prop.h"
#include "content/town/town.h"
#include "content/town/town_checks.h"
#include "content/town/town_plan.h"
#include "platform/character/character_mover.h"
#include "platform/character/water.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/casts.h"
#include "platform/render/model.h"
#include "platform/scene/find.h"
#include "platform/scene/scenes.h"
#include "play/playthrough.h"
#include "support/fixtures.h"
#include "town/town_walk.h"

namespace kiramo {
namespace {

class OpenPlaces : public LoadedTown {
protected:
    // Gives the position alone; tests that need a facing ask AllSpots() for the whole spot.
    Vec3 At(const std::string& name) const { return AllSpots().At(name).position; }
};

TEST_F(OpenPlaces, EachKeepsInsideItsLot) {
    // Several objects may answer to one lot, and the names need not agree: the canal, for one, has
    // to keep inside the promenade's lot.
    const struct {
        const char* object;
        const char* lot;
    } kPlaces[] = {{"Park", "Park"},
                   {"Park furniture", "Park"},
                   {"Park trees", "Park"},
                   {"Shrine", "Shrine"},
                   {"Shrine grounds", "Shrine"},
                   {"Chapel", "Chapel"},
                   {"Chapel garden", "Chapel"},
                   {"Promenade", "Promenade"},
                   {"Promenade furniture", "Promenade"},
                   {"Canal", "Promenade"},
                   {"Harbour", "Harbour"},
                   {"Harbour things", "Harbour"},
                   {"Harbour basin", "Harbour"},
                   {"Beach", "Beach"},
                   {"Beach things", "Beach"},
                   {"Hideout", "Hideout"},
                   {"YakuzaBiruKagu", "Hideout"},
                   {"Second gang's tower", "Second gang's tower"},
                   {"Second gang's square", "Second gang's tower"},
                   {"Fairground", "Fairground"},
                   {"Fairground furniture", "Fairground"},
                   {"YuenchiShowNaka", "Fairground"}};
    for (const auto& [object, lotName] : kPlaces) ExpectInsideLot(object, lotName);
}

/// Where the game's people stand, sit and arrive, each on something solid just beneath and reached on foot from
/// the school gate: up the shrine's stair, up the chapel's hill, upstairs in the hideout.
TEST_F(OpenPlaces, EveryoneWalksFromTheSchoolGateToWhereTheyStandAndSit) {
    std::vector<std::string> names = {"Shrine/Pray",
                                      "Shrine/Stair/Foot",
                                      "Chapel/Door",
                                      "Chapel/Altar",
                                      "Chapel/Bell/Use",
                                      "Park/Slide/Use",
                                      "Park/Seesaw/End 1",
                                      "Park/Sandpit/Seat",
                                      "Harbour/Weapon shop/Clerk",
                                      "Harbour/Weapon shop/Customer",
                                      "Harbour/Warehouse/Door",
                                      "Harbour/Pier end",
                                      "Hideout/Door",
                                      "Hideout/Hall 1",
                                      "Hideout/Hall 2",
                                      "Hideout/Hall 3",
                                      "Hideout/Hall 4",
                                      "Hideout/Office",
                                      "Hideout/Boss room",
                                      "Second gang/Tower door",
                                      "Fairground/Gate",
                                      "Fairground/Bear show/Begin point L",
                                      "Fairground/Bear show/Begin point R",
                                      "Fairground/Bear show/Stage",
                                      "Fairground/Big wheel",
                                      "Fairground/Coffee cups",
                                      "Fairground/Free fall",
                                      "Fairground/Swan pond"};
    // Numbered families are gathered by prefix, so a spot added to one is tested without a change
    // here. The check for emptiness matters because a renamed prefix would otherwise add no names
    // and pass unnoticed.
    for (const char* prefix : {"Chapel/Guest man ", "Chapel/Guest woman ", "Beach/Barbecue ", "Hideout/Goumon",
                               "Fairground/Bear show/Seat "}) {
        const std::vector<std::string> more = AllSpots().Names(prefix);
        EXPECT_FALSE(more.empty()) << prefix;
        names.insert(names.end(), more.begin(), more.end());
    }
    // The guest counts are exact, so adding or removing a guest spot means changing these numbers
    // too.
    EXPECT_EQ(AllSpots().Names("Chapel/Guest man ").size(), 8u);
    EXPECT_EQ(AllSpots().Names("Chapel/Guest woman ").size(), 10u);
    const Vec3 gate = TownPlan::WarpPointNamed("SchlGate").spot.position;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(AllSpots().Has(name));
        // One reach of 1.2 serves standing places and seats alike, unlike the homes' tests, which
        // allow their seats 0.9.
        ExpectOnSolidGroundAndReachedFrom(At(name), gate, 1.2f);
    }
}

TEST_F(OpenPlaces, TheWarpPointsStandOnOpenGroundThatIsWalkedTo) {
    const Vec3 gate = TownPlan::WarpPointNamed("SchlGate").spot.position;
    for (const char* warp : {"Park1", "Jinja", "Chapel", "Yuhodo", "Harbor", "Momogumi", "Yuenchi"}) {
        SCOPED_TRACE(warp);
        const Vec3 point = TownPlan::WarpPointNamed(warp).spot.position;
        // The ray covers from 0.5 above the point to 0.5 below it. A floor anywhere in that span
        // is found, and the next check then narrows it to 0.05.
        const std::optional<CastHit> ground = Physics::CastRay({point + kUp * 0.5f, -kUp}, 1);
        ASSERT_TRUE(ground);
        EXPECT_NEAR(ground->point.y, point.y, 0.05f);
        // The sphere spans heights 0.6 to 1.2, the middle of a standing body, and so stays clear
        // of the ground itself.
        EXPECT_THAT(Physics::InSphere(point + kUp * 0.9f, 0.3f), testing::IsEmpty());
        // Starting at 1.6 and running 2.5, this wants nothing overhead up to 4.1 above the point.
        EXPECT_FALSE(Physics::CastRay({point + kUp * 1.6f, kUp}, 2.5f)) << "no room overhead for the camera";
        const std::optional<Vec3> stand = Navigation::NearestPoint(point, 1);
        ASSERT_TRUE(stand);
        EXPECT_EQ(Navigation::FindPath(gate, *stand).status, PathStatus::Complete);
    }
}

TEST_F(OpenPlaces, ThePlayersPrayFacingTheOfferingBoxAndSlideNorth) {
    const Spot pray = AllSpots().At("Shrine/Pray");
    // Yaw 0 looks along +z, which is north, and -90 along -x, which is west; the ray below takes
    // that direction as a constant instead of deriving it from the spot.
    EXPECT_EQ(pray.yaw, -90);
    // The box stands right before them, to the west.
    const std::optional<CastHit> box = Physics::CastRay({pray.position + kUp * 0.5f, {-1, 0, 0}}, 2);
    ASSERT_TRUE(box);
    const SceneObject& hit = box->collider->Object();
    // The collider may sit on the box or on a direct child of it, so the parent's name counts as
    // well. A collider nested deeper would not be recognised.
    EXPECT_TRUE(hit.name == "Offering box" || (hit.Parent() && hit.Parent()->name == "Offering box")) << hit.name;
    const Spot slide = AllSpots().At("Park/Slide/Seat");
    // A forward z above 0.99 keeps the slide's seat within about 8 degrees of north.
    EXPECT_GT(slide.Forward().z, 0.99f);
    // Inactive objects are included, so the seesaw is found whether or not it is switched on at
    // this moment.
    const Ref<SceneObject> seesaw = FindByName("sisoita", Search::IncludeInactive);
    ASSERT_TRUE(seesaw);
    const Vec3 at = seesaw->transform.Position();
    EXPECT_TRUE(TownPlan::kPark.Contains(Vec2{at.x, at.z}));
}

/// A lit box of the game: the player standing anywhere in it is inside the room, under its ceiling.
/// The gang's members line up five to a point, two metres apart, toward the middle of the hall: nothing stands in
/// their rows, and the flight up to the office has headroom for a student on every step.
TEST_F(OpenPlaces, TheHideoutsHallRowsAreClearAndItsStairHasHeadroom) {
    for (const int point : {1, 2, 3, 4}) {
        const Spot start = AllSpots().At(fmt::format("Hideout/Hall {}", point));
        // The row runs the way the spot faces, so turning a hall spot moves all the places tested
        // behind the first.
        const Vec3 toward = FromEuler(0, start.yaw, 0) * kForward;
        // Each member is probed at the centre and at 0.3 to four sides, along the world's axes and
        // not along the row. The fifth member stands 8 m from the start, since the first is at 0.
        for (int member = 0; member < 5; ++member)
            for (const Vec3& aside :
                 {Vec3{}, Vec3{0.3f, 0, 0}, Vec3{-0.3f, 0, 0}, Vec3{0, 0, 0.3f}, Vec3{0, 0, -0.3f}}) {
                const Vec3 foot = start.position + toward * (2.0f * static_cast<float>(member)) + aside;
                SCOPED_TRACE(fmt::format("row {} member {} at {:.2f}, {:.2f}", point, member, foot.x, foot.z));
                // The ray drops from 2 m over the foot to 0.5 below it. A crate 0.4 high would be
                // hit before the floor and fail the height check; something hanging above 2 m is
                // not noticed.
                const std::optional<CastHit> under = Physics::CastRay({foot + kUp * 2.0f, -kUp}, 2.5f);
                ASSERT_TRUE(under);
                // Heights are compared with the start of the row, so the floor has to stay level
                // along the whole 8 m.
                EXPECT_NEAR(under->point.y, start.position.y, 0.03f) << "something stands in the row";
            }
    }
    const Vec3 foot = At("Hideout/Stair/Foot"), top = At("Hideout/Stair/Top");
    // The samples stop short of both ends, so the landings at the foot and the top are not
    // measured as steps.
    for (float along = 0.05f; along < 0.95f; along += 0.05f) {
        const Vec3 over = foot + (top - foot) * along;
        // The straight line from foot to top gives only x and z. The real height of the step comes
        // from a ray dropped from 1 m above the top, since treads lie above or below that line.
        const std::optional<CastHit> tread = Physics::CastRay({Vec3{over.x, top.y + 1, over.z}, -kUp}, 6);
        ASSERT_TRUE(tread);
        // Lifted 0.05 off the tread so that the ray does not start on the surface just found; the
        // space has to be clear up to 2.25 above the step.
        const std::optional<CastHit> above = Physics::CastRay({tread->point + kUp * 0.05f, kUp}, 2.2f);
        // The message may read the hit because GoogleTest evaluates it only on failure, and this
        // check fails only when there is a hit.
        EXPECT_FALSE(above) << "a head hits something " << above->point.y - tread->point.y << " m over the step at x "
                            << over.x;
    }
}

TEST_F(OpenPlaces, TheFairgroundGatePostsShareNoFaceWithTheFenceThatMeetsThem) {
    // The east fence opens for the gate at x -61.5, z -30; a post stands at either side of the opening.
    const Box gate{{-62.8f, 0, -36.5f}, {-60.5f, 2.5f, -23.5f}};
    // Two faces lying in one plane flicker against each other when drawn, so none may be found
    // round the gate.
    EXPECT_THAT(CoplanarFacesWithin(gate), testing::IsEmpty());
}

TEST_F(OpenPlaces, TheLitBoxesLieWithinTheirRooms) {
    // Boxes are in world coordinates. The two office boxes overlap but neither contains the other,
    // so both are probed.
    const struct {
        const char* what;
        Box box;
        // A world height, not a clearance above the floor. In the chapel it lies above the top of
        // the box, in the office exactly at it.
        float ceilingBelow;
    } kRooms[] = {
        {"chapel", {{276, TownPlan::kChapelFloor, -203.44f}, {285.19f, 13.4f, -186.12f}}, 16},
        {"hideout office", {{-44.13f, 4.23f, 163.86f}, {-5.3f, 13.55f, 176.22f}}, 13.55f},
        {"hideout office as the game tests it", {{-44.012f, 4.23f, 163.549f}, {-4.75f, 13.55f, 176.5f}}, 13.55f},
    };
    constexpr float kHead = 2.0f;
    for (const auto& room : kRooms) {
        SCOPED_TRACE(room.what);
        const Box& b = room.box;
        const float y = b.min.y + kHead;
        // The corners go round the box in order, which makes 0 and 2, and 1 and 3, the diagonals
        // cast at the end of the loop.
        const Vec3 corners[] = {
            {b.min.x, y, b.min.z}, {b.max.x, y, b.min.z}, {b.max.x, y, b.max.z}, {b.min.x, y, b.max.z}};
        for (const Vec3& corner : corners) {
            EXPECT_THAT(Physics::InSphere(corner, 0.02f), testing::IsEmpty()) << "a wall stands in the corner";
            const std::optional<CastHit> floor = Physics::CastRay({corner, -kUp}, kHead + 1);
            ASSERT_TRUE(floor);
            // The floor may lie at most 0.01 under the box but up to 1 above its bottom, so that
            // someone standing there is inside the box. For the office that means from 4.22 to
            // just under 5.23.
            EXPECT_GE(floor->point.y, b.min.y - 0.01f);
            EXPECT_LT(floor->point.y, b.min.y + 1);
            const std::optional<CastHit> ceiling = Physics::CastRay({corner, kUp}, 12);
            ASSERT_TRUE(ceiling) << "open to the sky";
            EXPECT_LT(ceiling->point.y, room.ceilingBelow);
        }
        // Clear corners do not rule out a partition between them; the two diagonals at 2 m height
        // do so for the middle of the room.
        EXPECT_FALSE(Physics::CastLine(corners[0], corners[2]));
        EXPECT_FALSE(Physics::CastLine(corners[1], corners[3]));
    }
    // The game tests the office's floor strictly: whoever stands on it must be over it.
    const std::optional<CastHit> office = Physics::CastRay({At("Hideout/Office") + kUp, -kUp}, 2);
    ASSERT_TRUE(office);
    EXPECT_GT(office->point.y, 4.23f + 0.01f);
    EXPECT_GT(At("Chapel/Guest man 1").y, 5.9f);
    // The second gang's boss stands on the flat roof of the tower, high over the blocks round it.
    const Vec3 top = At("Second gang/Tower top");
    // Reaches from 0.3 above the spot to 0.3 below, so only a surface right at the boss's feet can
    // answer.
    const std::optional<CastHit> roof = Physics::CastRay({top + kUp * 0.3f, -kUp}, 0.6f);
    ASSERT_TRUE(roof);
    EXPECT_NEAR(roof->point.y, top.y, 0.05f);
    EXPECT_GT(top.y, 25);
    EXPECT_TRUE(TownPlan::kChapel.Contains(Vec2{At("Chapel/Guest woman 10").x, At("Chapel/Guest woman 10").z}));
}

TEST_F(OpenPlaces, TheCanalIsWaterSunkBelowItsWalksWithItsGatesClearInIt) {
    const Vec3 inTunnel{291, 0.8f, 60};
    Ref<Water> canal;
    // The canal is identified by a point inside it, not by name. If several waters held that
    // point, the last one found would be used.
    for (const Ref<Water>& water : FindAll<Water>())
        if (water->Contains(inTunnel)) canal = water;
    ASSERT_TRUE(canal);
    EXPECT_LT(canal->SurfaceHeight(), 1.4f);
    // One can go under in it, and a boat passes the tunnel's roof.
    EXPECT_TRUE(canal->Contains({291, 0.2f, 200}));
    const std::optional<CastHit> roof = Physics::CastRay({inTunnel, kUp}, 10);
    ASSERT_TRUE(roof);
    // The clearance is measured from the water and not from the canal's bed: with a surface at
    // 1.2, the roof would have to be above 3.2.
    EXPECT_GT(roof->point.y, canal->SurfaceHeight() + 2);
    for (int gate = 1; gate <= 4; ++gate) {
        SCOPED_TRACE(gate);
        const Vec3 at = At(fmt::format("Waterway/Gate {}", gate));
        // The gate has to be in the water and yet have nothing within 1.2 of it, so the water's
        // own volume must not show up in a sphere query.
        EXPECT_TRUE(canal->Contains(at - kUp * 0.1f));
        EXPECT_THAT(Physics::InSphere(at, 1.2f), testing::IsEmpty());
    }
    // The boat's deck, where the harbour's secret way out is, floats on the sea's water, and one stands on it.
    const std::optional<CastHit> deck = Physics::CastRay({At("Harbour/Boat") + kUp * 0.3f, -kUp}, 0.6f);
    ASSERT_TRUE(deck);
    EXPECT_NEAR(deck->point.y, At("Harbour/Boat").y, 0.1f);
    const Vec3 boat = At("Harbour/Boat");
    bool afloat = false;
    // Any water 1 m beneath the deck will do; the check does not ask which one.
    for (const Ref<Water>& water : FindAll<Water>()) afloat = afloat || water->Contains(boat - kUp * 1.0f);
    EXPECT_TRUE(afloat);
}

TEST_F(OpenPlaces, EveryWaterSplashesAndClosesItsFogOverAtItsSurface) {
    // Counted because a town without any water would pass the loop without a single check.
    int waters = 0;
    for (const Ref<Water>& water : FindAll<Water>()) {
        SCOPED_TRACE(water->Object().name);
        ++waters;
        EXPECT_TRUE(water->Object().Get<WaterEntry>()) << "a splash, and its own fog under it";
        // Fog height and water surface are separate values; if one moved without the other, the
        // fog would begin above or below the visible surface.
        EXPECT_NEAR(water->FogHeight, water->SurfaceHeight(), 0.01f);
        EXPECT_GT(water->FogDistance, 0);
    }
    EXPECT_GE(waters, 4) << "the pool, the sea, the harbour and the canal";
}

/// The student, walked by the stick as a player would, gets up every stair and ramp of these places to the top.
TEST(OpenPlacesOnFoot, TheStudentClimbsTheStairsAndRampsUpToTheirTops) {
    // The stick is held for a fixed time, so each row also sets a least speed. The chapel's ramp
    // asks most: from z -63 to -129 is 66 m in 22 s, an average of 3 m/s.
    const struct {
        const char* what;
        Spot start;
        float seconds;
        float topY;
        Vec2 beyond;  ///< A point (x, z) past the top, and the way to have passed it.
        Vec2 onward;
    } kClimbs[] = {
        {"the shrine's stair", {{-52, 0, 329}, 0}, 7, TownPlan::kTerraceHeight, {-52, 346}, {0, 1}},
        {"the chapel's ramp", {{264.2f, 0, -63}, 180}, 22, TownPlan::kChapelFloor, {264.2f, -129}, {0, -1}},
        {"the chapel's stair", {{321, 0, -160}, -90}, 7, TownPlan::kChapelFloor, {305, -160}, {-1, 0}},
        {"the promenade's ramp", {{334, 0, 120}, -90}, 6, 2.2f, {317, 120}, {-1, 0}},
    };
    Playthrough play{{.registerContent = RegisterTownWalk}};
    // Looked up after the Playthrough is built, as the student belongs to the scene it sets up.
    const Ref<CharacterMover> student = FindByTag("Player")->Get<CharacterMover>();
    for (const auto& climb : kClimbs) {
        SCOPED_TRACE(climb.what);
        play.Place(climb.start.position, climb.start.yaw);
        play.Wait(0.3f);
        // Full forward follows the yaw given to Place, so a wrong yaw in the table walks the
        // student past the climb.
        play.Stick({0, 1}, climb.seconds);
        play.Wait(0.5f);
        const Vec3 at = student->GetTransform().Position();
        EXPECT_NEAR(at.y, climb.topY, 0.25f) << "stopped at " << at.x << ", " << at.y << ", " << at.z;
        // Height alone does not prove the climb was finished. On the chapel's ramp, z -131 gives
        // (-131 + 129) * -1 = 2 and passes, while z -127 gives -2 and fails.
        EXPECT_GT(glm::dot(Vec2{at.x, at.z} - climb.beyond, climb.onward), 0) << "short of the top";
    }
}

}  // namespace
}  // namespace kiramo

namespace kiramo {
namespace {

TEST(OpenPlacesOnFoot, TwoTownspeopleRestOnTheParkBenchesSeatedWhereNobodyElseCanSit) {
    Playthrough play{{.registerContent = RegisterTownWalk}};
    const std::vector<Ref<BoneScriptAnimation>> sitters = FindAll<BoneScriptAnimation>();
    // The scene is searched for every such animation, so a third sitter anywhere in it breaks this
    // count.
    ASSERT_EQ(sitters.size(), 2u);
    for (const Ref<BoneScriptAnimation>& sitter : sitters) {
        SCOPED_TRACE(sitter->Object().name);
        // Seen from a step away, so that the pose is put on.
        const Vec3 at = sitter->Hip_T->Position();
        const Vec3 ahead = sitter->GetTransform().Forward();
        // The player stands 2.5 m in front and looks back at the sitter, hence the negated
        // direction: a sitter facing +z gets a player turned half round, toward -z.
        play.Place(Vec3{at.x, 0.05f, at.z} + ahead * 2.5f, glm::degrees(std::atan2(-ahead.x, -ahead.z)));
        play.Wait(0.5f);
        EXPECT_EQ(sitter->isAnimeID, BoneScriptAnimation::AnimeID::Sit1);
        // Allows the hips to be from 0.05 to 0.15 above the seat's height.
        EXPECT_NEAR(sitter->Hip_T->Position().y, Props::kSeatHeight + 0.1f, 0.05f) << "the hips on the seat";
        // The thighs reach forward, the shins hang down.
        const Vec3 knee = sitter->KneeL_T->Position(), foot = sitter->FootL_T->Position();
        // The dot product measures only how far the knee reaches along the sitter's facing, so
        // knees spread sideways do not count.
        EXPECT_GT(glm::dot(knee - sitter->Hip_T->Position(), ahead), 0.3f);
        EXPECT_LT(foot.y, knee.y - 0.25f);
        EXPECT_GT(foot.y, -0.02f) << "not through the ground";
        // Their places are no seats; the bench's others are.
        for (const Ref<SitObject>& seat : FindAll<SitObject>())
            EXPECT_GT(glm::distance(Flat(seat->GetTransform().Position()), Flat(at)), 0.3f) << seat->Object().name;
    }
}

}  // namespace
}  // namespace kiramo
