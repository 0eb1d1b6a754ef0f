#include <array>
#include <cmath>

#include <fmt/format.h>

#include "content/kits/solids.h"
#include "content/props/outdoors.h"
#include "content/props/school.h"
#include "content/props/trees.h"
#include "content/town/school_grounds/grounds_plan.h"
#include "content/town/town.h"
#include "platform/math/random.h"
#include "platform/scene/scene_object.h"

namespace kiramo::GroundsParts {

namespace {
using namespace Building;
using namespace GroundsPlan;

constexpr float kInside = 15.16f;  ///< The north face of the boundary's low wall along the main road.
constexpr Rect kForecourt{{66, kInside}, {92, kBuildingSouth}};
/// The avenue from the gate, as wide as the gate, and where it opens into the square before the doors.
constexpr float kAvenueWest = kGateX - kGateWidth / 2, kAvenueEast = kGateX + kGateWidth / 2, kSquareSouth = 66;
constexpr Rect kCarPark{{106.5f, kInside}, {128.5f, 41}};
/// The bays for the teachers' cars, noses to the west; the sedan's is the third.
constexpr float kBayWest = 107.9f, kBayDepth = 5.5f, kBayWidth = 2.5f, kFirstBayZ = 17.69f;
constexpr int kBays = 9;
constexpr float kFlowerBedDrawDistance = 35, kHedgeDrawDistance = 60, kBedDrawDistance = 90;
constexpr Rect kBicycleShed{{28, 21}, {52, 27}};
/// The waiting places before the doors: a grid over the square, east of the way from the gate to the doors and
/// clear of the clock, the flag pole and the beds.
constexpr int kWaitRows = 6, kWaitColumns = 6;
constexpr float kWaitWest = 74, kWaitSouth = 69.2f, kWaitApart = 2.6f;

/// Flower beds are low and busy with petals: from afar they are a smudge of colour that the lawn shows as well.
void DrawFlowerBedsNear(SceneObject& things) {
    for (const Ref<SceneObject>& child : things.Children())
        if (child->name == "Flower bed") DrawNear(*child, kFlowerBedDrawDistance);
}
constexpr Rect kGarden{{22, 40}, {60, 80}};

const Surface kForecourtPaving = Outdoor(Color::Hex(0xDCD3C3), Pattern::Paving, 1.0f);
const Surface kPath = Outdoor(Color::Hex(0xD8CBB3), Pattern::Paving, 0.6f);
const Surface kAsphalt = Outdoor(Palette::kAsphalt);
const Surface kWhiteLine = Outdoor(Palette::kMarking);

/// A raised bed over `area` in a kerb of brick, leafy on top and dotted with flowers: a long border for a few dozen
/// triangles, where a row of flower-bed props would cost hundreds each.
void Planter(Site& site, const Vec2& min, const Vec2& max, int seed) {
    constexpr float kHeight = 0.35f, kKerb = 0.08f;
    static constexpr std::array<Color, 4> kFlowers{Color::Hex(0xF29BB7), Color::Hex(0xF7D85A), kWhite,
                                                   Color::Hex(0xE86A6A)};
    const Surface brick = Outdoor(Palette::kBrick, Pattern::Brick, 0.6f);
    const Surface leaves = Outdoor(Palette::kHedge, Pattern::Leaves, 0.8f);
    const Box kerb{{min.x, 0, min.y}, {max.x, kHeight, max.y}};
    site.Faces(kerb, {brick, brick, leaves, brick, brick, brick}, {}, 0, 0b1000);
    site.Solid(kerb);
    RandomSource random(static_cast<std::uint64_t>(seed));
    const float y = kHeight + 0.015f;
    for (float z = min.y + 0.3f; z < max.y - 0.2f; z += 0.45f) {
        const float x = random.Float(min.x + kKerb + 0.1f, max.x - kKerb - 0.1f), size = random.Float(0.1f, 0.16f);
        const Color& petal = kFlowers[static_cast<size_t>(random.Int(0, static_cast<int>(kFlowers.size())))];
        site.FaceToward(
            {{x - size, y, z - size}, {x + size, y, z - size}, {x + size, y, z + size}, {x - size, y, z + size}}, kUp,
            Outdoor(petal), kRight, kForward);
    }
}

/// A post with a round clock on both faces, which the forecourt reads from the gate.
void ClockPost(Site& site, const Vec3& foot) {
    constexpr float kHeight = 3.2f, kRadius = 0.45f;
    site.Pillar(foot, kHeight, 0.22f, Outdoor(Palette::kTrim));
    const MaterialPtr plain = MaterialFor(Outdoor(kWhite));
    const Vec3 middle = foot + Vec3{0, kHeight + kRadius - 0.1f, 0};
    site.Mesh(
        Solids::Cylinder(kRadius, 0.16f, 16).Turn({90, 0, 0}).Move(middle + Vec3{0, 0, -0.08f}).Paint(Palette::kNavy),
        plain);
    for (const float side : {-1.0f, 1.0f}) {
        site.Mesh(Solids::Cylinder(kRadius - 0.06f, 0.02f, 16)
                      .Turn({90, 0, 0})
                      .Move(middle + Vec3{0, 0, side > 0 ? 0.08f : -0.1f})
                      .Paint(kWhite),
                  plain);
        for (const auto& [angle, length] : {std::pair{-60.0f, 0.2f}, std::pair{70.0f, 0.32f}}) {
            MeshBuilder hand = Solids::Cuboid({0.035f, length, 0.015f}).Move({0, length / 2, 0});
            hand.Turn({0, 0, side * angle}).Move(middle + Vec3{0, 0, side * 0.11f}).Paint(Palette::kNavy);
            site.Mesh(hand, plain);
        }
    }
}

/// The forecourt: an avenue as wide as the gate between two lawns edged with flowers, lamps and benches, opening
/// into a paved square before the main doors with the clock and the flag.
Spots Forecourt(SceneObject& scenery) {
    Site site;
    Pave(site, {{kAvenueWest, kInside}, {kAvenueEast, kSquareSouth}}, kPaving, kForecourtPaving);
    Pave(site, {{kForecourt.min.x, kSquareSouth}, {kForecourt.max.x, kForecourt.max.y}}, kPaving, kForecourtPaving);
    Pave(site, {{kGateX - kGateWidth / 2, TownPlan::kLots[0].area.min.y + 0.02f}, {kGateX + kGateWidth / 2, kInside}},
         kPaving, kForecourtPaving);
    ClockPost(site, {70, kPaving, 76});
    // A path west to the bicycle shed and the garden, and east to the car park, across the lawns.
    Pave(site, {{kBicycleShed.max.x, 20}, {kAvenueWest, 23}}, kPaving, kPath);
    Pave(site, {{kAvenueEast, 20}, {kCarPark.min.x, 23}}, kPaving, kPath);
    Pave(site, {{kGarden.max.x, 58}, {kAvenueWest, 61}}, kPaving, kPath);
    site.Finish(scenery, "School forecourt");

    Spots spots;
    SceneObject& things = scenery.AddChild("School forecourt trees");
    SceneObject& trees = AddTreeGroup(things, "Forecourt trees");
    int seed = 60;
    for (int i = 0; i < 5; ++i) {
        const float z = 27 + 12.0f * static_cast<float>(i);
        Props::AddCherryTree(trees, {{kForecourt.min.x - 3, 0, z}, 0}, 40 + i);
        Props::AddCherryTree(trees, {{kForecourt.max.x + 3, 0, z + 6}, 0}, 50 + i);
    }
    // Long raised beds of flowers along both sides of the avenue, broken where the paths cross and the benches stand.
    Site beds;
    for (const auto& [from, to] : {std::pair{24.0f, 30.2f}, std::pair{33.0f, 43.4f}, std::pair{46.2f, 57.0f},
                                   std::pair{62.0f, kSquareSouth - 0.6f}}) {
        Planter(beds, {kAvenueWest - 1.1f, from}, {kAvenueWest - 0.3f, to}, seed++);
        Planter(beds, {kAvenueEast + 0.3f, from}, {kAvenueEast + 1.1f, to}, seed++);
    }
    // Benches facing the avenue between the beds, and lamps that light it after dark.
    for (const float z : {31.6f, 44.8f}) {
        const Props::Prop bench = Props::AddParkBench(things, {{kAvenueWest - 1.0f, kPaving, z}, 90});
        for (const std::string& seat : bench.spots.Names("Seat "))
            AddNumbered(spots, "Forecourt/Seat", bench.spots.At(seat));
    }
    for (float z = 26; z < kSquareSouth; z += 12) {
        YardLamp(things, {kAvenueWest - 0.5f, 0, z + 3});
        YardLamp(things, {kAvenueEast + 0.5f, 0, z + 3});
    }
    for (const float x : {kForecourt.min.x + 1.5f, kForecourt.max.x - 1.5f}) YardLamp(things, {x, kPaving, 75});
    // Low trees and beds along the square's edges, and benches under them facing the doors.
    for (const float x : {kForecourt.min.x + 2, kForecourt.max.x - 2}) {
        Props::AddBroadleafTree(trees, {{x, kPaving, 80.5f}, 0}, Props::Broadleaf::Round, seed++);
        const float bed = x < 80 ? x + 1.0f : x - 1.8f;
        for (const float dz : {-2.6f, 1.6f}) Planter(beds, {bed, 80.5f + dz}, {bed + 0.8f, 80.5f + dz + 1.0f}, seed++);
    }
    for (const float x : {kForecourt.min.x + 5.5f, kForecourt.max.x - 5.5f}) {
        const Props::Prop bench = Props::AddParkBench(things, {{x, kPaving, kSquareSouth + 1.2f}, 0});
        for (const std::string& seat : bench.spots.Names("Seat "))
            AddNumbered(spots, "Forecourt/Seat", bench.spots.At(seat));
    }
    DrawNear(beds.Finish(scenery, "School forecourt beds"), kBedDrawDistance);
    Props::AddFlagPole(things, {{88, kPaving, 78}, 180});
    DrawNear(things, 75);
    DrawFlowerBedsNear(things);
    // Where those who come early wait in small groups for the doors to open, loosely over the square east of the
    // way to the doors, each home's children at one of them.
    RandomSource scatter(77);
    for (int row = 0; row < kWaitRows; ++row)
        for (int column = 0; column < kWaitColumns; ++column) {
            const Vec3 at{kWaitWest + kWaitApart * static_cast<float>(column) + scatter.Float(-0.5f, 0.5f), kPaving,
                          kWaitSouth + kWaitApart * static_cast<float>(row) + scatter.Float(-0.5f, 0.5f)};
            AddNumbered(spots, "Forecourt/Wait", {at, scatter.Float(-60, 60)});
        }
    spots.Add("Flag pole", {{88, kPaving, 76.5f}, 0});
    spots.Add("Clock", {{70, kPaving, 74}, 0});
    spots.Add("Forecourt", {{kGateX, kPaving, 50}, 0});
    return spots;
}

/// The teachers' car park, off the main road through its own gateway.
Spots CarPark(SceneObject& scenery) {
    Site site;
    Pave(site, kCarPark, kPaving, kAsphalt);
    Pave(site,
         {{kCarGateX - kCarGateWidth / 2, TownPlan::kLots[0].area.min.y + 0.02f},
          {kCarGateX + kCarGateWidth / 2, kInside}},
         kPaving, kAsphalt);
    Spots spots;
    for (int bay = 0; bay <= kBays; ++bay) {
        const float z = kFirstBayZ + kBayWidth * static_cast<float>(bay);
        Strip(site, {kBayWest, z}, {kBayWest + kBayDepth, z}, 0.12f, kLines, kWhiteLine);
        if (bay < kBays)
            AddNumbered(spots, "Car park/Bay", {{kBayWest + kBayDepth / 2, kPaving, z + kBayWidth / 2}, -90});
    }
    Strip(site, {kBayWest + 0.06f, kFirstBayZ}, {kBayWest + 0.06f, kFirstBayZ + kBayWidth * kBays}, 0.12f, kLines,
          kWhiteLine);
    site.NameBoard({kCarPark.max.x - 0.3f, 1.2f, 30}, -90, {1.4f, 0.45f}, "Staff parking",
                   {.background = Palette::kBlue, .text = kWhite, .frame = kWhite});
    site.Block({{kCarPark.max.x - 0.3f, 0, 29.9f}, {kCarPark.max.x - 0.1f, 1.5f, 30.1f}}, Outdoor(Palette::kMetal));
    site.Finish(scenery, "School car park");
    spots.Add("Car park/Sedan", {{110.41f, kPaving, 23.94f}, -90});

    // A hedge between the car park and the forecourt's trees.
    Site hedge;
    hedge.Fence({{kCarPark.min.x - 1.2f, 0, 26}, {kCarPark.min.x - 1.2f, 0, 45}, {kCarPark.max.x, 0, 45}},
                FenceKind::Hedge, 1.1f, Palette::kHedge);
    // A hedge is all bumps: from across the grounds it is a green band that costs as much as it did near by.
    DrawNear(hedge.Finish(scenery, "School car park hedge"), kHedgeDrawDistance);
    return spots;
}

/// A long shelter under a sloping roof, with racks of bicycles.
Spots BicycleShed(SceneObject& scenery) {
    Site site;
    const Rect& s = kBicycleShed;
    Pave(site, s, kPaving, Outdoor(Palette::kConcrete, Pattern::Paving, 1.0f));
    const Surface steel = Outdoor(Color::Hex(0x7FA6C9));
    for (float x = s.min.x + 0.3f; x < s.max.x; x += 5.8f) {
        site.Pillar({x, kPaving, s.min.y + 0.3f}, 2.2f, 0.14f, steel);
        site.Pillar({x, kPaving, s.max.y - 0.3f}, 2.6f, 0.14f, steel);
    }
    RoofLook roof{.surface = Outdoor(Color::Hex(0x9CC3E0), Pattern::Planks), .overhang = 0.3f, .shedFalls = 180};
    site.Roof(s, 2.3f, RoofKind::Shed, roof);
    site.Finish(scenery, "Bicycle shed");

    Spots spots;
    SceneObject& racks = scenery.AddChild("Bicycle racks");
    int place = 0;
    for (const float x : {s.min.x + 1.2f, s.min.x + 12.6f}) {
        const Props::Prop rack = Props::AddBicycleRack(racks, {{x + 5.4f, kPaving, s.min.y + 2.4f}, 0}, 18);
        for (const std::string& name : rack.spots.Names("Bicycle ")) {
            const Spot at = rack.spots.At(name);
            AddNumbered(spots, "Bicycle shed/Rack", at);
            // About two in three places are taken on a school day.
            if (place++ % 3 != 1) Props::AddBicycle(racks, at);
        }
    }
    DrawNear(racks, 60);
    return spots;
}

/// Lawns crossed by paths, beds of flowers and benches under trees, west of the forecourt.
Spots Garden(SceneObject& scenery) {
    Site site;
    const Rect& g = kGarden;
    const float midX = (g.min.x + g.max.x) / 2, midZ = (g.min.y + g.max.y) / 2;
    Pave(site, {{g.min.x, midZ - 1.2f}, {g.max.x, midZ + 1.2f}}, kPaving, kPath);
    Pave(site, {{midX - 1.2f, g.min.y}, {midX + 1.2f, midZ - 1.2f}}, kPaving, kPath);
    Pave(site, {{midX - 1.2f, midZ + 1.2f}, {midX + 1.2f, g.max.y}}, kPaving, kPath);
    site.Finish(scenery, "School garden paths");

    Spots spots;
    SceneObject& things = scenery.AddChild("School garden");
    SceneObject& trees = AddTreeGroup(things, "School garden trees");
    const struct {
        Vec2 at;
        float yaw;
    } kBenches[] = {{{midX - 8, midZ + 2.2f}, 180},
                    {{midX + 8, midZ + 2.2f}, 180},
                    {{midX - 8, midZ - 2.2f}, 0},
                    {{midX + 8, midZ - 2.2f}, 0}};
    int seed = 80;
    for (const auto& [at, yaw] : kBenches) {
        const Props::Prop bench = Props::AddParkBench(things, {{at.x, kPaving, at.y}, yaw});
        for (const std::string& name : bench.spots.Names("Seat "))
            AddNumbered(spots, "Garden/Seat", bench.spots.At(name));
        Props::AddBroadleafTree(trees, {{at.x, 0, at.y + (yaw == 0 ? -3.5f : 3.5f)}, 0}, Props::Broadleaf::Spreading,
                                seed++);
    }
    for (int i = 0; i < 6; ++i) {
        const float z = g.min.y + 4 + 6.0f * static_cast<float>(i);
        if (std::abs(z - midZ) < 3) continue;
        Props::AddFlowerBed(things, {{midX - 2.6f, 0, z}, 90}, 90 + i);
        Props::AddFlowerBed(things, {{midX + 2.6f, 0, z}, 90}, 100 + i);
    }
    for (int i = 0; i < 5; ++i)
        Props::AddBush(things, {{g.min.x + 3 + 7.0f * static_cast<float>(i), 0, g.max.y - 2}, 0}, 110 + i);
    Props::AddRubbishBin(things, {{midX + 2, kPaving, midZ + 1.8f}, 0});
    DrawNear(things, 60);
    DrawFlowerBedsNear(things);
    spots.Add("Garden", {{midX, kPaving, midZ}, 0});
    return spots;
}

/// Trees along the lawn east of the car park and beside the drive to the ramp.
void Lawns(SceneObject& scenery) {
    SceneObject& trees = AddTreeGroup(scenery, "School lawn trees");
    int seed = 120;
    for (float z = 22; z < 86; z += 14) {
        Props::AddBroadleafTree(trees, {{140, 0, z}, 0}, Props::Broadleaf::Round, seed++);
        Props::AddCherryTree(trees, {{152, 0, z + 7}, 0}, seed++);
    }
    for (float x = 22; x < 60; x += 9) Props::AddBroadleafTree(trees, {{x, 0, 33}, 0}, Props::Broadleaf::Round, seed++);
    DrawNear(trees, 75);
}
}  // namespace

Spots BuildFrontYard(SceneObject& scenery) {
    Spots spots;
    spots.Merge(Forecourt(scenery));
    spots.Merge(CarPark(scenery));
    spots.Merge(BicycleShed(scenery));
    spots.Merge(Garden(scenery));
    Lawns(scenery);
    return spots;
}

}  // namespace kiramo::GroundsParts
