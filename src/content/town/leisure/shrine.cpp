#include <fmt/format.h>

#include "content/props/outdoors.h"
#include "content/props/trees.h"
#include "content/town/leisure/leisure.h"
#include "content/town/leisure/leisure_parts.h"
#include "content/town/town.h"
#include "content/town/town_plan.h"
#include "platform/scene/scene_object.h"

namespace kiramo::Leisure {

namespace {
using namespace Building;
using namespace Parts;
using TownParts::ShopParts::Outdoor;
using TownPlan::kTerraceEdge;
using TownPlan::kTerraceHeight;

/// The stone stair climbs north up the face of the terrace wall to a landing that reaches over its coping.
constexpr float kStairX = -52, kStairWidth = 3.2f;
constexpr int kSteps = 40;
constexpr float kRise = 0.2f, kTread = 0.3f;
constexpr float kLanding = kSteps * kRise;  ///< A step above the terrace, over the wall's coping.
constexpr float kStairFoot = kTerraceEdge - 2 - kSteps * kTread;
constexpr float kLandingNorth = kTerraceEdge + 2.5f;
/// From the end of the west road, west of the hideout and north to the foot of the stair.
constexpr float kPathWest = kStairX - 2, kPathEast = kStairX + 2;
constexpr float kRoadEnd = 150, kRoadWestEdge = TownPlan::kWestRoadX - 6;

/// The approach runs west along this line to the hall, which faces east.
constexpr float kApproachZ = 360;
constexpr float kHallEast = -84, kHallWest = -97;
constexpr Rect kHall{{kHallWest, kApproachZ - 6.5f}, {kHallEast, kApproachZ + 6.5f}};
constexpr float kBaseTop = kTerraceHeight + 0.9f;
constexpr float kPrayX = -79.2f;

const Color kStone = Color::Hex(0xC8C4BC), kGravel = Color::Hex(0xEDE6D6), kVermilion = Color::Hex(0xD9553F);
const Color kHallWood = Color::Hex(0xB5643F), kRoofCopper = Color::Hex(0x5E8C7E);

Spots AddStairAndPaths(Site& site) {
    const Surface stone = Outdoor(kStone, Pattern::Paving, 0.9f);
    Spots spots;
    spots.Merge(
        site.Stair({kStairX, 0, kStairFoot}, 0, kStairWidth, kSteps, kRise, kTread, stone, Guard::Rail, Guard::Rail),
        "Stair/");
    // The landing stands on a pier of stone against the wall, and reaches over the wall onto the terrace.
    const float landingSouth = kStairFoot + kSteps * kTread;
    site.Block({{kStairX - kStairWidth / 2 - 0.3f, 0, landingSouth},
                {kStairX + kStairWidth / 2 + 0.3f, kLanding, kLandingNorth}},
               stone);
    // Beaten earth from the road's end to the stair's foot.
    const Surface earth = Outdoor(Palette::kSoil, Pattern::Paving, 2);
    AddPath(site, {{kPathWest, kRoadEnd - 4}, {kPathEast, kStairFoot}}, 0, earth);
    AddPath(site, {{kPathEast, kRoadEnd - 4}, {kRoadWestEdge, kRoadEnd}}, 0, earth);
    // Gravel on the terrace, north from the landing and west along the approach to the hall's steps.
    const Surface gravel = Outdoor(kGravel, Pattern::Paving, 1.2f);
    AddPath(site, {{kPathWest, kLandingNorth}, {kPathEast, kApproachZ - 2}}, kTerraceHeight, gravel);
    AddPath(site, {{kHallEast + 2.2f, kApproachZ - 2}, {kPathEast, kApproachZ + 2}}, kTerraceHeight, gravel);
    return spots;
}

/// A hall of dark red timber on a stone base, under a broad copper roof, its steps and offering box toward the east.
Spots AddHall(Site& site) {
    const Surface stone = Outdoor(kStone, Pattern::Brick, 1.6f);
    site.Block({{kHall.min.x - 0.6f, kTerraceHeight - 0.2f, kHall.min.y - 0.6f},
                {kHall.max.x + 0.6f, kBaseTop, kHall.max.y + 0.6f}},
               stone);
    const float wallTop = kBaseTop + 3.6f;
    const Surface wood = Outdoor(kHallWood, Pattern::Planks, 1.4f), white = Outdoor(Palette::kPlaster);
    const float w = kHall.min.x, e = kHall.max.x, s = kHall.min.y, n = kHall.max.y;
    const float across = n - s;
    site.Wall({e, n}, {e, s}, kBaseTop, 3.6f, 0.25f,
              {{.kind = Opening::Kind::Door, .along = across / 2, .width = 3.2f, .height = 2.6f},
               {.kind = Opening::Kind::Window, .along = 2.2f, .width = 1.6f, .height = 1.2f, .sill = 1.2f},
               {.kind = Opening::Kind::Window, .along = across - 2.2f, .width = 1.6f, .height = 1.2f, .sill = 1.2f}},
              white, wood, {.skirting = false, .frameColor = Palette::kWoodDark, .doorColor = Color::Hex(0x8C4A2F)});
    site.Wall({e, s}, {w, s}, kBaseTop, 3.6f, 0.25f, {}, white, wood, {.skirting = false});
    site.Wall({w, s}, {w, n}, kBaseTop, 3.6f, 0.25f, {}, white, wood, {.skirting = false});
    site.Wall({w, n}, {e, n}, kBaseTop, 3.6f, 0.25f, {}, white, wood, {.skirting = false});
    for (const float z : {s - 0.3f, n + 0.3f})
        for (const float x : {e + 1.1f, e - 4.5f, w + 4.5f}) site.Pillar({x, kBaseTop, z}, 3.6f, 0.3f, wood, true);
    site.Pillar({e + 1.1f, kBaseTop, kApproachZ - 2.2f}, 3.6f, 0.3f, wood, true);
    site.Pillar({e + 1.1f, kBaseTop, kApproachZ + 2.2f}, 3.6f, 0.3f, wood, true);
    RoofLook roof{.surface = Outdoor(kRoofCopper, Pattern::RoofTiles),
                  .gables = Outdoor(kHallWood),
                  .pitch = 32,
                  .overhang = 1.6f};
    site.Roof({{w, s - 0.4f}, {e + 1.3f, n + 0.4f}}, wallTop, RoofKind::Gable, roof);
    // A veranda before the doors, and steps down from it to the gravel.
    site.Slab({{e, kApproachZ - 3}, {e + 1.3f, kApproachZ + 3}}, kBaseTop, 0.2f, Outdoor(kHallWood, Pattern::Planks),
              Outdoor(kHallWood));
    Spots spots;
    spots.Merge(site.Steps({e + 1.3f, kBaseTop, kApproachZ}, 90, 3.2f, 6, Outdoor(kStone, Pattern::Paving)), "Hall/");
    site.NameBoard({e + 0.15f, kBaseTop + 2.9f, kApproachZ}, 90, {1.1f, 0.45f}, "KIRAMO",
                   {.background = Color::Hex(0x3A2A22), .text = Color::Hex(0xF2D27A), .frame = Palette::kWoodDark});
    return spots;
}

Spots AddGrounds(SceneObject& props, SceneObject& trees) {
    Spots spots;
    // The offering box stands before the hall's steps; one prays from the east of it, facing west.
    const Props::Prop box = Props::AddOfferingBox(props, {{kPrayX - 1.4f, kTerraceHeight + kPathRise, kApproachZ}, 90});
    spots.Merge(box.spots, "Offering box/");
    spots.Add("Pray", {{kPrayX, kTerraceHeight + kPathRise, kApproachZ}, -90});
    Props::AddToriiGate(props, {{-66, kTerraceHeight + kPathRise, kApproachZ}, 90});
    Props::AddToriiGate(props, {{kStairX, kTerraceHeight + kPathRise, kLandingNorth + 3}, 0});
    for (const float x : {-72.0f, -62.0f})
        for (const float side : {-1.0f, 1.0f})
            Props::AddStoneLantern(props, {{x, kTerraceHeight, kApproachZ + side * 3.2f}, side > 0 ? 180.0f : 0.0f});
    std::uint64_t seed = 71;
    const Vec2 pines[] = {{-96, 352}, {-96, 372}, {-90, 378}, {-78, 380}, {-70, 354}, {-44, 355},
                          {-40, 372}, {-58, 384}, {-86, 390}, {-34, 390}, {-64, 392}};
    for (const Vec2& at : pines) Props::AddPineTree(trees, {{at.x, kTerraceHeight, at.y}, 0}, seed++);
    for (const Vec2& at : {Vec2{-74, 368}, Vec2{-74, 351}, Vec2{-46, 364}})
        Props::AddCherryTree(trees, {{at.x, kTerraceHeight, at.y}, 0}, seed++);
    return spots;
}
}  // namespace

void BuildShrine(Town& town) {
    Site stair;
    Spots spots = AddStairAndPaths(stair);
    stair.Finish(town.scenery, "Shrine stair");
    Site site;
    spots.Merge(AddHall(site));
    SceneObject& props = town.scenery.AddChild("Shrine grounds");
    spots.Merge(AddGrounds(props, props));
    DrawWithin(props, kOutdoorDrawDistance);
    site.Finish(town.scenery, "Shrine");
    town.spots.Merge(spots, "Shrine/");
}

}  // namespace kiramo::Leisure
