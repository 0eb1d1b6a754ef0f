#include <fmt/format.h>

#include "content/kits/building/house.h"
#include "content/kits/solids.h"
#include "content/props/outdoors.h"
#include "content/props/shops.h"
#include "content/props/trees.h"
#include "content/town/leisure/leisure.h"
#include "content/town/leisure/leisure_parts.h"
#include "content/town/town.h"
#include "content/town/town_plan.h"
#include "platform/character/water.h"
#include "platform/physics/collider.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"

namespace kiramo::Leisure {

namespace {
using namespace Building;
using namespace Parts;
using Building::Surface;
using TownParts::ShopParts::AddBox;
using TownParts::ShopParts::Indoor;
using TownParts::ShopParts::Outdoor;
using TownParts::ShopParts::OuterFaces;
using TownPlan::kSeaLevel;

/// The quay: a deck of concrete half a metre up, from the harbour road down to its edge over the sea, with a gentle
/// slope up onto it along its whole north side.
constexpr float kQuayTop = 0.5f, kQuayWest = 196, kQuayEast = 444;
constexpr float kQuayNorth = TownPlan::kBeach.max.y, kSlopeRun = 3.6f;
constexpr float kQuayEdge = -274;
/// The harbour's basin, between the quay and the open sea: its water meets the sea's.
constexpr float kSeaWaterNorth = TownPlan::kShoreline + 12;
constexpr float kBasinWest = kQuayWest - 2.5f, kBasinEast = 460;
constexpr float kPierX = 300, kPierHalf = 2, kPierEnd = -300;
constexpr float kBoatZ = -292;
constexpr Rect kHutWalls{{212, -263}, {220, -256}};
constexpr float kHutFloor = kQuayTop + 0.12f;

const Color kQuayGrey = Color::Hex(0xC4C8CC), kEdgeYellow = Color::Hex(0xE8C547), kHutBlue = Color::Hex(0x6C9CC9);

void AddQuay(Site& site) {
    const Surface concrete = Outdoor(kQuayGrey, Pattern::Paving, 3), side = Outdoor(Color::Hex(0xAEB4BA));
    const float slopeEnd = kQuayNorth - kSlopeRun;
    site.Ramp({(kQuayWest + kQuayEast) / 2, 0, kQuayNorth}, 180, kQuayEast - kQuayWest, kSlopeRun, kQuayTop, concrete,
              Guard::None);
    const Box deck{{kQuayWest, -2.6f, kQuayEdge}, {kQuayEast, kQuayTop, slopeEnd}};
    site.Faces(deck, {side, side, concrete, side, side, side});
    site.Solid(deck);
    // A yellow line along the edge, and bollards on it.
    site.Faces({{kQuayWest, kQuayTop, kQuayEdge + 0.6f}, {kQuayEast, kQuayTop + 0.01f, kQuayEdge + 0.8f}},
               {Outdoor(kEdgeYellow), Outdoor(kEdgeYellow), Outdoor(kEdgeYellow), Outdoor(kEdgeYellow),
                Outdoor(kEdgeYellow), Outdoor(kEdgeYellow)});
    // The pier, planked, on posts.
    const Surface planks = Outdoor(Palette::kWoodLight, Pattern::Planks, 1.2f);
    site.Slab({{kPierX - kPierHalf, kPierEnd}, {kPierX + kPierHalf, kQuayEdge}}, kQuayTop, 0.3f, planks,
              Outdoor(Palette::kWoodDark));
    for (float z = kQuayEdge - 3; z > kPierEnd; z -= 4)
        for (const float x : {kPierX - kPierHalf + 0.2f, kPierX + kPierHalf - 0.2f})
            site.Pillar({x, -3.4f, z}, 3.6f, 0.25f, Outdoor(Palette::kWoodDark), true);
    site.Fence({{kPierX - kPierHalf + 0.1f, kQuayTop, kQuayEdge - 0.2f},
                {kPierX - kPierHalf + 0.1f, kQuayTop, kPierEnd},
                {kPierX + kPierHalf - 0.1f, kQuayTop, kPierEnd}},
               FenceKind::Railing, 1.0f, kWhite);
    // A breakwater of stone along the basin's west side, out to the open water.
    site.Block({{kBasinWest, -2.6f, kSeaWaterNorth - 14}, {kQuayWest, kQuayTop + 0.3f, kQuayEdge}},
               Outdoor(Color::Hex(0xB8B2A6), Pattern::Brick, 1.2f), 0.1f);
}

/// The basin's water, the same as the sea's, from the quay's edge to where the sea's own begins.
void AddBasin(SceneObject& root) {
    MeshBuilder surface;
    surface.AddFace({{kBasinWest, kSeaLevel, kSeaWaterNorth},
                     {kBasinWest, kSeaLevel, kQuayEdge},
                     {kBasinEast, kSeaLevel, kQuayEdge},
                     {kBasinEast, kSeaLevel, kSeaWaterNorth}});
    surface.Paint(Palette::kSea);
    SceneObject& basin = root.AddChild("Harbour basin");
    basin
        .Add<Model>(surface.Build(),
                    Materials::Named("Sea", {.color = kWhite.WithAlpha(0.85f), .blend = Material::Blend::Transparent}))
        .SetCastsShadow(false);
    const Box volume{{kBasinWest, -4, kSeaWaterNorth}, {kBasinEast, kSeaLevel, kQuayEdge}};
    SceneObject& water = basin.AddChild("Harbour water", volume.Center());
    water.Add<Collider>(BoxShape{volume.Size()}).SetTrigger(true);
    water.Add<Water>();
}

/// Shipping containers stacked two high by the warehouse: ribbed steel boxes in the shipping lines' colours.
void AddContainers(Site& site) {
    constexpr Vec3 kSize{6.1f, 2.6f, 2.45f};
    const Color colours[] = {Color::Hex(0xD9634F), Color::Hex(0x4F86C6), Color::Hex(0x5FA77A), Color::Hex(0xE8B44F)};
    int index = 0;
    for (int row = 0; row < 3; ++row)
        for (int tier = 0; tier < (row == 1 ? 2 : 1) + 1; ++tier) {
            const float x = 352 + 6.6f * static_cast<float>(row), z = -262;
            const Vec3 base{x, kQuayTop + kSize.y * static_cast<float>(tier), z};
            site.Block({base - Vec3{kSize.x / 2, 0, kSize.z / 2}, base + Vec3{kSize.x / 2, kSize.y, kSize.z / 2}},
                       Outdoor(colours[index++ % 4], Pattern::Siding, 0.5f));
        }
}

/// The weapon shop's hut by the quay: a counter inside, its clerk behind it.
Spots AddHut(Site& site, SceneObject& furniture) {
    Room& hut = site.AddRoom({.area = kHutWalls,
                              .floor = kHutFloor,
                              .height = 2.8f,
                              .floorSurface = Indoor(Palette::kWoodFloor, Pattern::Planks),
                              .wallSurface = Indoor(Color::Hex(0xEDE6D8)),
                              .outside = Outdoor(kHutBlue, Pattern::Siding),
                              .trim = {.baseBand = true}});
    const Spots door = hut.AddDoor(Wall::North, 4, 1.2f, 2.1f);
    hut.AddWindows(Wall::East, 1);
    hut.AddWindows(Wall::West, 1);
    const Rect outer = OuterFaces(kHutWalls);
    site.Roof(
        outer, kHutFloor + 3.0f, RoofKind::Shed,
        {.surface = Outdoor(Palette::kRoofGrey, Pattern::RoofTiles), .gables = Outdoor(kHutBlue), .shedFalls = 0});
    site.NameBoard({216, kHutFloor + 2.45f, outer.max.y}, 0, {2.6f, 0.45f}, "HIMAWARI",
                   {.background = Color::Hex(0xF2C14E), .text = Color::Hex(0x5A3A1A), .frame = Palette::kWoodDark});
    const Props::Prop counter = Props::AddShopCounter(furniture, {{216, kHutFloor, -260.5f}, 0});
    Props::AddCrate(furniture, {{213, kHutFloor, -262.4f}, 0});
    Props::AddCrate(furniture, {{213.7f, kHutFloor, -262.4f}, 20});
    Props::AddBarrel(furniture, {{219, kHutFloor, -262.3f}, 0});
    Spots spots;
    spots.Add("Weapon shop/Clerk", counter.spots.At("Clerk"));
    spots.Add("Weapon shop/Customer", counter.spots.At("Customer"));
    Spot outside = door.At("Outside");
    outside.position.y = kQuayTop;
    spots.Add("Weapon shop/Door", outside);
    return spots;
}

Spots AddWarehouse(Site& site) {
    HouseStyle style;
    style.walls = Outdoor(Color::Hex(0xD9DEE3), Pattern::Siding, 1.5f);
    style.roofKind = RoofKind::Gable;
    style.roof = {.surface = Outdoor(Color::Hex(0x6F8FB8), Pattern::RoofTiles), .pitch = 14};
    const Spots made = AddBuilding(site,
                                   {.area = {{392, -271}, {430, -254}},
                                    .floors = 2,
                                    .floorHeight = 4,
                                    .front = Wall::West,
                                    .windowsFront = 3,
                                    .windowsSide = 4,
                                    .windowsBack = 3,
                                    .name = "KIRAMO PORT WAREHOUSE 2",
                                    .board = {.background = kWhite, .text = Color::Hex(0x2E4A7A)}},
                                   style);
    Spots spots;
    Spot door = made.At("Door");
    door.position.y = kQuayTop;
    spots.Add("Warehouse/Door", door);
    return spots;
}

Spots AddHarbourThings(SceneObject& props) {
    Spots spots;
    for (float x = kQuayWest + 6; x < kQuayEast; x += 12)
        Props::AddBollard(props, {{x, kQuayTop, kQuayEdge + 0.4f}, 0});
    const Props::Prop boat = Props::AddBoat(props, {{kPierX + kPierHalf + 1.6f, kSeaLevel, kBoatZ}, 180});
    spots.Add("Boat", boat.spots.At("Use"));
    spots.Add("Boat/Wheel", boat.spots.At("Seat"));
    Props::AddBoat(props, {{kPierX - kPierHalf - 1.6f, kSeaLevel, kBoatZ + 1.5f}, 0});
    for (const Vec2& at : {Vec2{330, -298}, Vec2{270, -300}, Vec2{360, -292}})
        Props::AddBuoy(props, {{at.x, kSeaLevel, at.y}, 0});
    for (int i = 0; i < 6; ++i) {
        const float x = 380 + 1.2f * static_cast<float>(i % 3);
        Props::AddCrate(props, {{x, kQuayTop, -268.f + 0.8f * static_cast<float>(i / 3)}, 0});
    }
    for (const float x : {386.0f, 386.8f, 387.6f}) Props::AddBarrel(props, {{x, kQuayTop, -269.5f}, 0});
    return spots;
}
}  // namespace

void BuildHarbour(Town& town) {
    Site site;
    AddQuay(site);
    AddBasin(town.root);
    SceneObject& furniture = town.scenery.AddChild("Harbour things");
    Spots spots = AddHut(site, furniture);
    spots.Merge(AddWarehouse(site));
    AddContainers(site);
    spots.Merge(AddHarbourThings(furniture));
    for (float x = kQuayWest + 10; x < kQuayEast; x += 16) AddLampPost(town.scenery, {x, kQuayTop, kQuayNorth - 9}, 5);
    // Along the water's edge, lamps and benches that look out to sea, and lamps down the pier.
    int bench = 1;
    for (float x = kQuayWest + 14; x < kQuayEast - 6; x += 24) {
        if (std::abs(x - kPierX) < 8) continue;
        AddLampPost(town.scenery, {x, kQuayTop, kQuayEdge + 2.2f}, 4.5f);
        spots.Merge(Props::AddParkBench(furniture, {{x + 4, kQuayTop, kQuayEdge + 2.4f}, 180}).spots,
                    fmt::format("Quay bench {}/", bench++));
    }
    for (float z = kQuayEdge - 6; z > kPierEnd + 2; z -= 9)
        AddLampPost(town.scenery, {kPierX + kPierHalf - 0.4f, kQuayTop, z}, 4);
    DrawWithin(furniture, kSmallDrawDistance);
    spots.Add("Pier end", {{kPierX, kQuayTop, kPierEnd + 1}, 180});
    site.Finish(town.scenery, "Harbour");
    town.spots.Merge(spots, "Harbour/");
}

namespace {
/// A small barbecue grill on legs, its spot where its cook stands.
void AddGrill(Site& site, const Vec3& foot) {
    const Surface black = Outdoor(Color::Hex(0x3A3D42)), steel = Outdoor(Palette::kMetal);
    for (const float x : {-0.4f, 0.35f})
        for (const float z : {-0.2f, 0.15f})
            site.Block({foot + Vec3{x, -0.3f, z}, foot + Vec3{x + 0.05f, 0.7f, z + 0.05f}}, steel);
    site.Block({foot + Vec3{-0.45f, 0.7f, -0.25f}, foot + Vec3{0.45f, 0.85f, 0.25f}}, black);
    site.Block({foot + Vec3{-0.42f, 0.85f, -0.22f}, foot + Vec3{0.42f, 0.87f, 0.22f}}, steel);
    site.Solid({foot + Vec3{-0.45f, -0.3f, -0.25f}, foot + Vec3{0.45f, 0.87f, 0.25f}});
}
}  // namespace

void BuildBeach(Town& town) {
    Site site;
    SceneObject& props = town.scenery.AddChild("Beach things");
    Spots spots;
    std::uint64_t seed = 901;
    // Parasols in loose rows on the dry sand, with a lifeguard's chair looking out to sea.
    for (float x = -260; x < 160; x += 26) {
        const float z = -262 - static_cast<float>(static_cast<int>(x) % 3 == 0 ? 6 : 0);
        Props::AddBeachParasol(props, {{x, SandHeight(z), z}, 0}, seed++);
        Props::AddBeachParasol(props, {{x + 9, SandHeight(z - 11), z - 11}, 0}, seed++);
    }
    const Props::Prop chair = Props::AddLifeguardChair(props, {{-40, SandHeight(-270), -270}, 180});
    spots.Merge(chair.spots, "Lifeguard chair/");
    for (const float x : {-280.0f, -220.0f, -130.0f, 20.0f, 120.0f, 170.0f})
        Props::AddPalmTree(props, {{x, SandHeight(-252), -252}, 0}, seed++);
    // Huts for changing and for ice cream along the back of the sand, each on a deck of boards.
    const Color huts[] = {Color::Hex(0xF2A7A7), Color::Hex(0x9ED2E6), Color::Hex(0xF5D77A), Color::Hex(0xB9E0A5)};
    int number = 0;
    for (const float x : {-190.0f, -150.0f, -80.0f, 60.0f, 100.0f}) {
        const Rect area{{x, -254}, {x + 4.5f, -249.5f}};
        site.Block({{area.min.x - 0.6f, -0.6f, area.min.y - 1.4f}, {area.max.x + 0.6f, 0.1f, area.max.y + 0.3f}},
                   Outdoor(Palette::kWoodLight, Pattern::Planks, 1.2f));
        HouseStyle style;
        style.walls = Outdoor(huts[number % 4], Pattern::Siding);
        style.roof = {.surface = Outdoor(kWhite, Pattern::RoofTiles), .pitch = 24};
        const Spots made = AddBuilding(site,
                                       {.area = area,
                                        .floors = 1,
                                        .floorHeight = 2.6f,
                                        .windowsFront = 0,
                                        .windowsSide = 1,
                                        .windowsBack = 0,
                                        .name = number % 2 == 0 ? "CHANGING" : "ICE CREAM"},
                                       style);
        Spot door = made.At("Door");
        door.position.y = 0.1f;
        spots.Add(fmt::format("Hut {}", ++number), door);
    }
    // The barbecue: grills a little apart, each the middle of a party's set.
    int grill = 0;
    for (const float x : {-230.0f, -110.0f, 30.0f, 140.0f}) {
        const float z = -258;
        AddGrill(site, {x, SandHeight(z), z});
        spots.Add(fmt::format("Barbecue {}", ++grill), {{x, SandHeight(z + 0.9f), z + 0.9f}, 180});
    }
    DrawWithin(props, kOutdoorDrawDistance);
    site.Finish(town.scenery, "Beach");
    town.spots.Merge(spots, "Beach/");
}

}  // namespace kiramo::Leisure
