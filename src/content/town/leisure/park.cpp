#include <set>
#include <string>

#include <fmt/format.h>

#include "characters/bone_script_animation.h"
#include "characters/controller/seats.h"
#include "content/people/person.h"
#include "content/props/outdoors.h"
#include "content/props/trees.h"
#include "content/town/leisure/leisure.h"
#include "content/town/leisure/leisure_parts.h"
#include "content/town/town.h"
#include "content/town/town_plan.h"
#include "core/game_layers.h"
#include "platform/animation/animation_player.h"
#include "platform/animation/skeleton.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/scene_object.h"
#include "world/actions/add_toruku.h"

namespace kiramo::Leisure {

namespace {
using namespace Building;
/// The board's weight, how soon its swing dies away, and how far under its top the sit search finds it, down to the
/// ground at the high end.
constexpr float kSeesawMass = 8, kSeesawDrag = 1.5f, kSeatBoxDepth = 0.95f;
using namespace Parts;
using Building::Surface;
using TownParts::ShopParts::Outdoor;

/// Inside its lot, with a hedge round it and ways in from the home road to the north and the park lane to the west.
constexpr Rect kArea{{-45.5f, -170.5f}, {15.5f, -74.5f}};
constexpr float kPathX = -20, kPathZ = -120, kPathHalf = 1.75f;
/// Soft ground under the playground, north-east of the crossing.
constexpr Rect kPlayground{{-14, -112}, {12, -82}};
/// A raised pond in the south-west, its water a little under its stone kerb.
constexpr Rect kPond{{-40, -162}, {-27, -146}};
constexpr float kKerbTop = 0.4f, kPondWater = 0.28f;

const Color kGravel = Color::Hex(0xE6D6B8), kRubber = Color::Hex(0xE58F6E), kPondBlue = Color::Hex(0x5FB6D9);

void AddPaths(Site& site) {
    const Surface gravel = Outdoor(kGravel, Pattern::Paving, 1.5f);
    AddPath(site, {{kPathX - kPathHalf, kArea.min.y}, {kPathX + kPathHalf, kArea.max.y}}, 0, gravel);
    AddPath(site, {{kArea.min.x - 0.5f, kPathZ - kPathHalf}, {kPathX - kPathHalf, kPathZ + kPathHalf}}, 0, gravel);
    AddPath(site, {{kPathX + kPathHalf, kPathZ - kPathHalf}, {kArea.max.x, kPathZ + kPathHalf}}, 0, gravel);
    AddPath(site, kPlayground, 0, Outdoor(kRubber));
}

/// Hedges along the edges, open where the paths come in.
void AddHedges(Site& site) {
    constexpr float kHigh = 0.9f, kGap = 2.5f;
    const float w = kArea.min.x + 0.4f, e = kArea.max.x - 0.4f, s = kArea.min.y + 0.4f, n = kArea.max.y - 0.4f;
    const Vec2 runs[][2] = {
        {{w, n}, {kPathX - kGap, n}},        {{kPathX + kGap, n}, {e, n}},        {{e, n - 0.8f}, {e, kPathZ + kGap}},
        {{e, kPathZ - kGap}, {e, s + 0.8f}}, {{e, s}, {kPathX + kGap, s}},        {{kPathX - kGap, s}, {w, s}},
        {{w, s + 0.8f}, {w, kPathZ - kGap}}, {{w, kPathZ + kGap}, {w, n - 0.8f}},
    };
    for (const auto& run : runs) AddHedge(site, run[0], run[1], 0, kHigh);
    site.GatePosts({kPathX, 0, n - 0.1f}, 0, 2 * kGap - 0.6f, 1.3f, Outdoor(Palette::kConcrete));
    site.NameBoard({kPathX - kGap - 0.3f, 0.6f, n + 0.4f}, 0, {2.2f, 0.5f}, "KIRAMO PARK",
                   {.background = Color::Hex(0xF7F3E6), .text = Color::Hex(0x3E7A4A), .frame = Palette::kWoodDark});
}

/// A timber kerb round the soft ground, open toward the path on its west side.
void AddPlaygroundKerb(Site& site) {
    const Surface timber = Outdoor(Palette::kWoodLight, Pattern::Planks);
    constexpr float kWide = 0.14f, kHigh = 0.15f, kGapSouth = -98, kGapNorth = -95;
    const Rect& p = kPlayground;
    const Box sides[] = {
        {{p.min.x - kWide, 0, p.min.y - kWide}, {p.max.x + kWide, kHigh, p.min.y}},
        {{p.min.x - kWide, 0, p.max.y}, {p.max.x + kWide, kHigh, p.max.y + kWide}},
        {{p.max.x, 0, p.min.y}, {p.max.x + kWide, kHigh, p.max.y}},
        {{p.min.x - kWide, 0, p.min.y}, {p.min.x, kHigh, kGapSouth}},
        {{p.min.x - kWide, 0, kGapNorth}, {p.min.x, kHigh, p.max.y}},
    };
    for (const Box& side : sides) site.Block(side, timber);
    site.NameBoard({p.min.x - 0.6f, 0.9f, kGapNorth + 0.6f}, -90, {1.6f, 0.45f}, "PLAYGROUND",
                   {.background = Color::Hex(0xFFF4E0), .text = Color::Hex(0xD2487A), .frame = Palette::kWoodDark});
    site.Pillar({p.min.x - 0.6f, 0, kGapNorth + 0.6f - 0.9f}, 1.15f, 0.08f, Outdoor(Palette::kWoodDark));
    site.Pillar({p.min.x - 0.6f, 0, kGapNorth + 0.6f + 0.9f}, 1.15f, 0.08f, Outdoor(Palette::kWoodDark));
}

void AddPond(Site& site) {
    AddRaisedPond(site, kPond, 0.5f, kKerbTop, kPondWater, Outdoor(Color::Hex(0xC9C3B8), Pattern::Paving, 0.8f),
                  kPondBlue);
}

/// The seesaw's board turns about its rod alone, and is a seat of two places, one at each end, from which the rider
/// of the first rocks it (the pushes are in the riding clip). It is found by the sit search round the whole board.
void MakeSeesawRock(SceneObject& seesaw) {
    const Ref<SceneObject> found = seesaw.FindChild(Props::kSeesawBoard);
    if (!found) return;
    SceneObject& board = *found;
    PhysicsBody& body = board.Add<PhysicsBody>();
    body.mass = kSeesawMass;
    body.angularDrag = kSeesawDrag;
    body.SetFrozen(Freeze::Position | Freeze::RotationX | Freeze::RotationY);
    body.SetCenterOfMass({});
    board.Add<AddToruku>();
    SceneObject& reach = board.AddChild("Seat box", {0, -kSeatBoxDepth / 2 + Props::kSeesawThickness, 0});
    reach.SetLayer(GameLayers::kSit);
    reach.Add<Collider>(BoxShape{{2 * Props::kSeesawHalfLength, kSeatBoxDepth, 0.5f}});
    SitObject& seat = board.Add<SitObject>();
    seat.SisoPose = true;
    // The rider goes with the board, low to the ground at the bottom of a swing: her capsule must not hold her up.
    seat.ColliderON = false;
    // The riders' origins on the ground under the board's top, as a chair's are.
    for (const char* place : {"Place 1", "Place 2"}) {
        const Ref<SceneObject> point = board.FindChild(place);
        if (!point) continue;
        SceneObject& feet = point->AddChild("SitPoint", {0, -Props::kSeatHeight, 0});
        seat.SitPoints.push_back(feet.transform);
    }
    if (!seat.SitPoints.empty()) seat.SitPosition = seat.SitPoints.front();
}

Spots AddPlayground(SceneObject& props) {
    Spots spots;
    // The slide faces north, so that one slides along +z onto the soft ground.
    spots.Merge(Props::AddSlide(props, {{-8, kPathRise, -104}, 0}).spots, "Slide/");
    Props::Prop seesaw = Props::AddSeesaw(props, {{2, kPathRise, -98}, 90});
    MakeSeesawRock(seesaw.object);
    spots.Merge(seesaw.spots, "Seesaw/");
    spots.Merge(Props::AddSwings(props, {{-4, kPathRise, -88}, 180}).spots, "Swings/");
    spots.Merge(Props::AddSandpit(props, {{6, kPathRise, -108}, 0}).spots, "Sandpit/");
    Props::AddClimbingFrame(props, {{6, kPathRise, -89}, 0});
    Props::AddSpringRider(props, {{-11.5f, kPathRise, -109.5f}, 45});
    Props::AddSpringRider(props, {{-11, kPathRise, -94}, 90});
    Props::AddSwings(props, {{-2, kPathRise, -108.5f}, 0});
    Props::AddParkBench(props, {{11, kPathRise, -100}, -90});
    Props::AddParkBench(props, {{-13, kPathRise, -87}, 90});
    Props::AddRubbishBin(props, {{-12.5f, kPathRise, -83}, 0});
    return spots;
}

/// Townspeople resting on two of the benches, posed by code: nobody to talk to, just company in the park. Each
/// sits on its seat spot with its hips a hand's breadth in front of the back rest.
struct Sitter {
    int bench, seat;
    People::Build build;
    const char* outfit;
    BoneScriptAnimation::AnimeID pose;
};
constexpr Sitter kSitters[] = {
    {1, 3, People::Build::Man, "casual jacket, man", BoneScriptAnimation::AnimeID::Sit1},
    {5, 1, People::Build::Woman, "casual, woman", BoneScriptAnimation::AnimeID::Sit1},
};
constexpr float kHipsAboveSeat = 0.1f, kHipsBeforeBack = 0.08f;
/// The room a seated body takes, from a little below its hips to over its head.
constexpr float kSitterRadius = 0.25f, kSitterHeight = 1.1f, kSitterBelowHips = 0.2f;
constexpr std::uint64_t kSitterSeed = 911;

/// Seats them, and gives back the benches' spots with each taken place no longer a seat, so that nobody else sits
/// down into them.
Spots AddBenchSitters(SceneObject& parent, const Spots& benches) {
    RandomSource looks(kSitterSeed);
    std::set<std::string> taken;
    for (const Sitter& sitter : kSitters) {
        const std::string place = fmt::format("Bench {}/Seat {}", sitter.bench, sitter.seat);
        taken.insert(place);
        const Spot seat = benches.At(place);
        SceneObject& body = People::BuildPerson(People::VariedLook(sitter.build, sitter.outfit, looks),
                                                fmt::format("BenchSitter {}", sitter.bench));
        // The pose is the code's, so the clips are kept off.
        body.Get<AnimationPlayer>()->SetEnabled(false);
        const Ref<Skeleton> skeleton = body.Get<Skeleton>();
        const float hips = skeleton ? skeleton->Find(Bone::Hips)->Position().y : 0;
        const Quat facing = FromEuler(0, seat.yaw, 0);
        body.transform.SetPose(seat.position + facing * Vec3{0, kHipsAboveSeat - hips, -kHipsBeforeBack}, facing);
        body.Add<BoneScriptAnimation>().animeID = sitter.pose;
        // Solid, so that nobody walks through them.
        body.Add<Collider>(CapsuleShape{kSitterRadius, kSitterHeight},
                           Vec3{0, hips - kSitterBelowHips + kSitterHeight / 2, 0});
        body.SetParent(parent);
    }
    Spots free;
    for (const std::string& name : benches.Names())
        free.Add(taken.contains(name) ? name.substr(0, name.rfind('/') + 1) + "Taken" : name, benches.At(name));
    return free;
}

Spots AddBenchesAndTrees(SceneObject& props, SceneObject& trees) {
    Spots spots;
    // Benches face the paths, from their sides.
    const Spot benches[] = {
        {{kPathX - 3.2f, 0, -140}, 90}, {{kPathX - 3.2f, 0, -155}, 90}, {{kPathX + 3.2f, 0, -145}, -90},
        {{kPathX - 3.2f, 0, -95}, 90},  {{-34, 0, kPathZ + 3.2f}, 180}, {{5, 0, kPathZ - 3.2f}, 0},
        {{-33.5f, 0, -143.5f}, 180},    {{-16, 0, -113.5f}, 0},
    };
    int number = 1;
    for (const Spot& bench : benches) {
        const Props::Prop prop = Props::AddParkBench(props, bench);
        spots.Merge(prop.spots, fmt::format("Bench {}/", number++));
    }
    Props::AddRubbishBin(props, {{kPathX + 2.6f, 0, kPathZ + 2.6f}, 0});
    std::uint64_t seed = 301;
    const Vec2 round[] = {{-40, -82}, {-32, -104}, {8, -132}, {6, -160}, {-6, -148}, {-40, -130}, {-42, -166}};
    for (const Vec2& at : round) Props::AddBroadleafTree(trees, {{at.x, 0, at.y}, 0}, Props::Broadleaf::Round, seed++);
    const Vec2 cherries[] = {{-24, -146}, {-24, -160}, {-16, -152}, {-36, -138}};
    for (const Vec2& at : cherries) Props::AddCherryTree(trees, {{at.x, 0, at.y}, 0}, seed++);
    for (const Vec2& at : {Vec2{-30, -96}, Vec2{-44, -110}, Vec2{13, -92}, Vec2{-23.5f, -84}})
        Props::AddBush(trees, {{at.x, 0, at.y}, 0}, seed++);
    return spots;
}
}  // namespace

void BuildPark(Town& town) {
    Site site;
    AddPaths(site);
    AddHedges(site);
    AddPond(site);
    AddPlaygroundKerb(site);
    SceneObject& props = town.scenery.AddChild("Park furniture");
    for (const float z : {-82.0f, -100.0f, -140.0f, -160.0f}) AddLampPost(town.scenery, {kPathX + 2.3f, kPathRise, z});
    for (const float x : {-38.0f, 6.0f}) AddLampPost(town.scenery, {x, kPathRise, kPathZ - 2.3f});
    Spots spots = AddPlayground(props);
    SceneObject& trees = AddTreeGroup(town.scenery, "Park trees");
    spots.Merge(AddBenchSitters(town.root.AddChild("Park sitters"), AddBenchesAndTrees(props, trees)));
    DrawWithin(props, kSmallDrawDistance);
    DrawWithin(trees, kOutdoorDrawDistance);
    spots.Add("Pond", {{kPond.max.x + 1.2f, 0, kPond.Center().y}, -90});
    spots.Add("Crossing", {{kPathX, kPathRise, kPathZ}, 0});
    spots.Add("North gate", {{kPathX, kPathRise, kArea.max.y - 1}, 180});
    spots.Add("West gate", {{kArea.min.x + 1, kPathRise, kPathZ}, 90});
    site.Finish(town.scenery, "Park");
    town.spots.Merge(spots, "Park/");
}

}  // namespace kiramo::Leisure
