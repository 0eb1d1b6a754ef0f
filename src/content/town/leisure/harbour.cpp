#include <fmt/format.h>

#include "characters/controller/underwater_effect.h"
#include "content/kits/building/house.h"
#include "content/kits/solids.h"
#include "content/props/outdoors.h"
#include "content/props/prop_maker.h"
#include "content/props/school.h"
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
#include "vehicles/cars/car_manager.h"

namespace kiramo::Leisure {

namespace {
using namespace Building;
using namespace Parts;
using Building::Surface;
using TownParts::ShopParts::AddBox;
using TownParts::ShopParts::AddParkingBays;
using TownParts::ShopParts::Indoor;
using TownParts::ShopParts::Outdoor;
using TownParts::ShopParts::OuterFaces;
using TownPlan::kSeaLevel;

/// The quay: a deck of concrete half a metre up, from the harbour road down to its edge over the sea, with a gentle
/// slope up onto it along its whole north side.
constexpr float kQuayTop = 0.5f, kQuayWest = TownPlan::kHarbourWest, kQuayEast = 444;
constexpr float kQuayNorth = TownPlan::kBeach.max.y, kSlopeRun = 3.6f;
constexpr float kQuayEdge = -274;
/// The harbour's basin, between the quay and the open sea: its water meets the sea's.
constexpr float kSeaWaterNorth = TownPlan::kShoreline + 1.5f;
using TownPlan::kBreakwaterSouth;
constexpr float kBasinWest = kQuayWest - 2.5f, kBasinEast = 460;
constexpr float kPierX = 300, kPierHalf = 2, kPierEnd = -300;
constexpr float kBoatZ = -292;
constexpr Rect kHutWalls{{206, -268}, {220, -256}};
constexpr float kHutFloor = kQuayTop + 0.12f, kHutHeight = 3.2f;
/// The weapon shop's counter runs across the room; the clerk stands behind it, before the racks on the back wall.
constexpr Vec2 kCounter{213, -264};
/// The way from the harbour road down to the pier, paved apart from the rest of the quay.
constexpr float kWalkwayHalf = 3;
/// The name arch stands over the pier's head.
constexpr float kArchZ = kQuayEdge + 0.6f, kArchHeight = 3.6f;
/// The fish market's stalls, the ferry's shelter and ticket booth, and the harbour master's office.
constexpr Rect kMarket{{262, -262}, {288, -259.5f}};
constexpr Rect kShelter{{306, -270.5f}, {316, -267}};
constexpr Rect kTicketBooth{{318, -270.5f}, {321.5f, -267}};
constexpr Rect kMasterOffice{{326, -266}, {334, -259}};

const Color kQuayGrey = Color::Hex(0xC4C8CC), kEdgeYellow = Color::Hex(0xE8C547), kHutBlue = Color::Hex(0x6C9CC9);
const Color kSetts = Color::Hex(0xA9A49C), kWalkway = Color::Hex(0xD9B59A), kRailBlue = Color::Hex(0x3F6E9E);

void AddQuay(Site& site) {
    const Surface concrete = Outdoor(kQuayGrey, Pattern::Paving, 0.9f), side = Outdoor(Color::Hex(0xAEB4BA));
    const Surface setts = Outdoor(kSetts, Pattern::Brick, 0.5f), walkway = Outdoor(kWalkway, Pattern::Paving, 0.6f);
    const float slopeEnd = kQuayNorth - kSlopeRun;
    site.Ramp({(kQuayWest + kQuayEast) / 2, 0, kQuayNorth}, 180, kQuayEast - kQuayWest, kSlopeRun, kQuayTop, concrete,
              Guard::None);
    // The deck is one solid; its top is laid in strips: setts along the edge, a warm walkway down to the pier.
    const Box deck{{kQuayWest, -2.6f, kQuayEdge}, {kQuayEast, kQuayTop, slopeEnd}};
    site.Faces(deck, {side, side, concrete, side, side, side}, {}, 0, 1u << 2);
    site.Solid(deck);
    const auto top = [&](float west, float east, float south, float north, const Surface& surface) {
        site.FaceToward(
            {{west, kQuayTop, south}, {west, kQuayTop, north}, {east, kQuayTop, north}, {east, kQuayTop, south}}, kUp,
            surface, {1, 0, 0}, {0, 0, 1});
    };
    constexpr float kSettsNorth = kQuayEdge + 2.4f;
    const float walkWest = kPierX - kWalkwayHalf, walkEast = kPierX + kWalkwayHalf;
    top(kQuayWest, kQuayEast, kQuayEdge, kSettsNorth, setts);
    top(kQuayWest, walkWest, kSettsNorth, slopeEnd, concrete);
    top(walkEast, kQuayEast, kSettsNorth, slopeEnd, concrete);
    top(walkWest, walkEast, kSettsNorth, slopeEnd, walkway);
    // A yellow line along the edge.
    const Surface yellow = Outdoor(kEdgeYellow);
    site.Faces({{kQuayWest, kQuayTop, kQuayEdge + 0.6f}, {kQuayEast, kQuayTop + 0.01f, kQuayEdge + 0.8f}},
               {yellow, yellow, yellow, yellow, yellow, yellow});
    // The pier, planked, on posts, railed along both sides but where the boat is boarded.
    const Surface planks = Outdoor(Palette::kWoodLight, Pattern::Planks, 1.2f);
    site.Slab({{kPierX - kPierHalf, kPierEnd}, {kPierX + kPierHalf, kQuayEdge}}, kQuayTop, 0.3f, planks,
              Outdoor(Palette::kWoodDark));
    for (float z = kQuayEdge - 3; z > kPierEnd; z -= 4)
        for (const float x : {kPierX - kPierHalf + 0.2f, kPierX + kPierHalf - 0.2f})
            site.Pillar({x, -3.4f, z}, 3.6f, 0.25f, Outdoor(Palette::kWoodDark), true);
    const float west = kPierX - kPierHalf + 0.1f, east = kPierX + kPierHalf - 0.1f;
    site.Fence({{west, kQuayTop, kQuayEdge - 0.2f},
                {west, kQuayTop, kPierEnd + 0.1f},
                {east, kQuayTop, kPierEnd + 0.1f},
                {east, kQuayTop, kBoatZ + 0.6f}},
               FenceKind::Railing, 1.0f, kWhite);
    site.Fence({{east, kQuayTop, kBoatZ + 3.8f}, {east, kQuayTop, kQuayEdge - 0.2f}}, FenceKind::Railing, 1.0f, kWhite);
    // A step half way down to the boat's deck in the gap, so that one who went aboard can climb back.
    site.Block({{kPierX + kPierHalf, kSeaLevel - 0.4f, kBoatZ + 1.0f},
                {kPierX + kPierHalf + 0.45f, kQuayTop - 0.28f, kBoatZ + 3.4f}},
               planks);
    // A breakwater of stone along the basin's west side, out to the open water.
    site.Block({{kBasinWest, -2.6f, kBreakwaterSouth}, {kQuayWest, kQuayTop + 0.3f, kQuayEdge}},
               Outdoor(Color::Hex(0xB8B2A6), Pattern::Brick, 1.2f), 0.1f);
    // White bays for the lorries that load at the warehouse.
    AddParkingBays(site, {372, -258}, 4, 3.2f, -6, kQuayTop);
}

/// The harbour's name on an arch over the pier's head, lit after dark.
void AddArch(Site& site) {
    const Surface post = Outdoor(kRailBlue);
    for (const float x : {kPierX - kPierHalf - 0.35f, kPierX + kPierHalf + 0.05f})
        site.Block({{x, kQuayTop, kArchZ - 0.15f}, {x + 0.3f, kQuayTop + kArchHeight + 0.5f, kArchZ + 0.15f}}, post,
                   0.03f);
    site.Block({{kPierX - kPierHalf - 0.5f, kQuayTop + kArchHeight + 0.5f, kArchZ - 0.2f},
                {kPierX + kPierHalf + 0.5f, kQuayTop + kArchHeight + 0.65f, kArchZ + 0.2f}},
               post, 0.03f);
    const BoardColors colors{.background = kWhite, .text = Color::Hex(0x2E5A8A), .frame = kRailBlue, .lit = true};
    site.NameBoard({kPierX, kQuayTop + kArchHeight - 0.05f, kArchZ + 0.15f}, 0, {4.0f, 0.8f}, "KIRAMO PORT", colors);
    site.NameBoard({kPierX, kQuayTop + kArchHeight - 0.05f, kArchZ - 0.15f}, 180, {4.0f, 0.8f}, "KIRAMO PORT", colors);
}

/// Open stalls under striped awnings against a long back wall, their tables set with boxes of fish.
void AddFishMarket(Site& site, SceneObject& things) {
    const Surface timber = Outdoor(Color::Hex(0xF1E4CC), Pattern::Siding, 0.8f), dark = Outdoor(Palette::kWoodDark);
    const Rect& m = kMarket;
    site.Block({{m.min.x, kQuayTop, m.max.y - 0.2f}, {m.max.x, kQuayTop + 3.0f, m.max.y}}, timber);
    const Color stripes[] = {Palette::kBlue, Palette::kRed, Color::Hex(0x5FA77A), Palette::kOrange};
    constexpr float kStall = 6.5f;
    for (int stall = 0; stall < 4; ++stall) {
        const float middle = m.min.x + kStall * (static_cast<float>(stall) + 0.5f);
        site.Awning({middle, kQuayTop + 2.9f, m.max.y - 0.2f}, 180, kStall - 0.3f, 2.6f, stripes[stall]);
        for (const float x : {middle - kStall / 2 + 0.3f, middle + kStall / 2 - 0.4f})
            site.Pillar({x, kQuayTop, m.max.y - 2.7f}, 2.3f, 0.1f, dark);
        const Box table{{middle - 2.2f, kQuayTop, m.min.y - 0.4f}, {middle + 2.2f, kQuayTop + 0.8f, m.min.y + 0.5f}};
        site.Block(table, Outdoor(Palette::kWoodLight, Pattern::Planks, 0.8f));
        site.Solid(table);
        for (int box = 0; box < 6; ++box)
            Props::AddFishBox(things, {{middle - 1.9f + 0.76f * static_cast<float>(box), table.max.y, m.min.y + 0.05f},
                                       box % 2 == 0 ? 0.0f : 180.0f});
    }
    site.NameBoard({(m.min.x + m.max.x) / 2, kQuayTop + 3.45f, m.max.y - 0.2f}, 180, {6.0f, 0.8f}, "FISH MARKET",
                   {.background = Color::Hex(0x2F5D7A), .text = kWhite, .frame = Palette::kWoodDark});
    site.Block({{(m.min.x + m.max.x) / 2 - 3.2f, kQuayTop + 3.0f, m.max.y - 0.15f},
                {(m.min.x + m.max.x) / 2 + 3.2f, kQuayTop + 3.9f, m.max.y - 0.05f}},
               dark);
}

/// The ferry's roofed waiting place with its benches, and the ticket booth beside it.
Spots AddFerry(Site& site, SceneObject& things) {
    const Surface white = Outdoor(kWhite), roof = Outdoor(Color::Hex(0x4F86C6));
    const Rect& s = kShelter;
    for (const float x : {s.min.x + 0.2f, s.max.x - 0.3f})
        for (const float z : {s.min.y + 0.2f, s.max.y - 0.3f}) site.Pillar({x, kQuayTop, z}, 2.6f, 0.12f, white);
    site.Block({{s.min.x - 0.3f, kQuayTop + 2.6f, s.min.y - 0.4f}, {s.max.x + 0.3f, kQuayTop + 2.8f, s.max.y + 0.2f}},
               roof, 0.04f);
    site.Block({{s.min.x + 0.3f, kQuayTop + 0.9f, s.max.y - 0.25f}, {s.max.x - 0.3f, kQuayTop + 2.2f, s.max.y - 0.2f}},
               Outdoor(Palette::kGlass));
    site.NameBoard({(s.min.x + s.max.x) / 2, kQuayTop + 2.7f, s.min.y - 0.4f}, 180, {3.6f, 0.35f}, "FERRY",
                   {.background = Color::Hex(0x4F86C6), .text = kWhite, .frame = kWhite, .lit = true});
    Spots spots;
    int bench = 1;
    for (const float x : {s.min.x + 2.4f, s.max.x - 2.4f})
        spots.Merge(Props::AddParkBench(things, {{x, kQuayTop, s.max.y - 0.9f}, 180}).spots,
                    fmt::format("Ferry bench {}/", bench++));
    Props::AddNoticeBoard(things, {{s.min.x - 0.8f, kQuayTop, s.max.y - 0.3f}, 180});
    // The booth: a small blue room with a window to the quay, lit inside.
    Room& booth = site.AddRoom({.area = kTicketBooth,
                                .floor = kQuayTop + 0.05f,
                                .height = 2.4f,
                                .floorSurface = Indoor(Palette::kLinoleum, Pattern::Lino),
                                .wallSurface = Indoor(Palette::kPlaster),
                                .outside = Outdoor(Color::Hex(0x9ED2E6), Pattern::Siding),
                                .trim = {.baseBand = true}});
    booth.AddDoor(Wall::East, 1.75f);
    booth.AddWindows(Wall::South, 1, 1.6f, 1.0f, 1.0f);
    booth.AddWindows(Wall::North, 1);
    const Rect outer = OuterFaces(kTicketBooth);
    site.Roof(outer, kQuayTop + 2.65f, RoofKind::Flat, {.surface = Outdoor(Palette::kConcrete)});
    site.NameBoard({(outer.min.x + outer.max.x) / 2, kQuayTop + 2.35f, outer.min.y}, 180, {2.8f, 0.35f}, "TICKETS",
                   {.background = Palette::kYellow, .text = Palette::kNavy, .frame = kWhite, .lit = true});
    return spots;
}

/// The harbour master's office, with its flag and a life ring by the door.
Spots AddMasterOffice(Site& site, SceneObject& things) {
    HouseStyle style;
    style.walls = Outdoor(kWhite, Pattern::Siding, 1.2f);
    style.roofKind = RoofKind::Hip;
    style.roof = {.surface = Outdoor(Palette::kRoofRed, Pattern::RoofTiles), .pitch = 24};
    style.trim = kRailBlue;
    const Spots made = AddBuilding(site,
                                   {.area = kMasterOffice,
                                    .floors = 1,
                                    .floorHeight = 3,
                                    .front = Wall::South,
                                    .windowsFront = 2,
                                    .windowsSide = 2,
                                    .windowsBack = 2,
                                    .name = "HARBOUR MASTER",
                                    .board = {.background = kRailBlue, .text = kWhite, .frame = kWhite, .lit = true}},
                                   style);
    Props::AddFlagPole(things, {{kMasterOffice.max.x + 1.5f, kQuayTop, kMasterOffice.min.y - 1}, 0});
    Props::AddLifebuoyStand(things, {{kMasterOffice.min.x - 1.2f, kQuayTop, kMasterOffice.min.y - 0.6f}, 180});
    Spots spots;
    Spot door = made.At("Door");
    door.position.y = kQuayTop;
    spots.Add("Harbour master/Door", door);
    return spots;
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
    Water& harbourWater = water.Add<Water>();
    // The sea's own, as it opens onto it.
    harbourWater.FogHeight = kSeaLevel;
    harbourWater.FogDistance = 9;
    water.Add<WaterEntry>();
    water.Add<CarWaterTrigger>();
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

/// The weapon shop, "Himawari", by the quay: racks of the shop's goods on its walls, boxes of rounds, and a long
/// counter across the room with the clerk behind it, facing the customer who comes in at the door.
Spots AddWeaponShop(Site& site, SceneObject& furniture) {
    Room& shop = site.AddRoom({.area = kHutWalls,
                               .floor = kHutFloor,
                               .height = kHutHeight,
                               .floorSurface = Indoor(Palette::kWoodFloor, Pattern::Planks, 1.0f),
                               .wallSurface = Indoor(Color::Hex(0xE9DFC9)),
                               .ceilingSurface = Indoor(Color::Hex(0xD9CFBC)),
                               .outside = Outdoor(kHutBlue, Pattern::Siding),
                               .light = false,
                               .trim = {.baseBand = true}});
    const float middle = (kHutWalls.min.x + kHutWalls.max.x) / 2;
    const Spots door = shop.AddDoor(Wall::North, kCounter.x - kHutWalls.min.x, 1.2f, 2.1f);
    shop.AddWindows(Wall::North, 0);
    shop.AddWindows(Wall::East, 2);
    const Rect outer = OuterFaces(kHutWalls);
    site.Roof(
        outer, kHutFloor + kHutHeight + 0.2f, RoofKind::Shed,
        {.surface = Outdoor(Palette::kRoofGrey, Pattern::RoofTiles), .gables = Outdoor(kHutBlue), .shedFalls = 0});
    site.NameBoard(
        {middle, kHutFloor + 2.75f, outer.max.y}, 0, {4.4f, 0.6f}, "HIMAWARI ARMS",
        {.background = Color::Hex(0xF2C14E), .text = Color::Hex(0x5A3A1A), .frame = Palette::kWoodDark, .lit = true});
    site.Awning({kCounter.x, kHutFloor + 2.35f, outer.max.y}, 0, 2.4f, 1.2f, Palette::kOrange);
    // Two lights over the counter and the racks, and one by the door.
    for (const Vec2& at : {Vec2{kCounter.x - 2.5f, -265.2f}, Vec2{kCounter.x + 2.5f, -265.2f}, Vec2{middle, -259}})
        site.CeilingLight({at.x, kHutFloor + kHutHeight, at.y}, 6);
    // The counter: the till in the middle and glass-topped cases either side, open at both ends for the clerk.
    const Props::Prop counter = Props::AddShopCounter(furniture, {{kCounter.x, kHutFloor, kCounter.y}, 0});
    const Surface wood = Indoor(Palette::kWoodDark), glass = Indoor(Palette::kGlass);
    for (const float side : {-1.0f, 1.0f}) {
        const float near = kCounter.x + side * 0.83f, far = kCounter.x + side * 2.6f;
        const Box cabinet{{std::min(near, far), kHutFloor, kCounter.y - 0.3f},
                          {std::max(near, far), kHutFloor + 0.75f, kCounter.y + 0.33f}};
        AddBox(site, cabinet, wood, wood);
        const Box top{{cabinet.min.x, cabinet.max.y, cabinet.min.z}, {cabinet.max.x, kHutFloor + 0.95f, cabinet.max.z}};
        site.Faces(top, {glass, glass, glass, glass, glass, glass}, {}, 0, 1u << 3);
        site.Solid(top);
        Props::AddAmmoBox(furniture, {{(near + far) / 2 - side * 0.3f, kHutFloor + 0.95f, kCounter.y}, side * 20});
    }
    // Racks along the back wall behind the clerk, and down the west wall; the shop's name over them.
    const float back = kHutWalls.min.y + 0.1f, west = kHutWalls.min.x + 0.1f;
    for (const float x : {kCounter.x - 3.6f, kCounter.x - 1.8f, kCounter.x, kCounter.x + 1.8f, kCounter.x + 3.6f})
        Props::AddGunRack(furniture, {{x, kHutFloor, back}, 0});
    for (const float z : {-262.0f, -260.0f}) Props::AddGunRack(furniture, {{west, kHutFloor, z}, 90});
    site.NameBoard({kCounter.x, kHutFloor + 2.75f, back}, 0, {3.6f, 0.55f}, "HIMAWARI ARMS",
                   {.background = Color::Hex(0xF2C14E), .text = Color::Hex(0x5A3A1A), .frame = Palette::kWoodDark});
    // Boxes of rounds stacked by the east wall, a target board and a barrel of practice swords.
    const float east = kHutWalls.max.x - 0.1f;
    const Box table{{east - 0.9f, kHutFloor, -264.5f}, {east, kHutFloor + 0.75f, -262.5f}};
    AddBox(site, table, Indoor(Palette::kWoodLight), wood);
    for (int i = 0; i < 3; ++i)
        Props::AddAmmoBox(furniture, {{east - 0.45f, table.max.y, -264.1f + 0.62f * static_cast<float>(i)}, 90});
    Props::AddCrate(furniture, {{east - 0.45f, kHutFloor, -265.7f}, 0});
    Props::AddCrate(furniture, {{east - 0.45f, kHutFloor + 0.6f, -265.7f}, 0});
    Props::AddCrate(furniture, {{east - 1.1f, kHutFloor, -265.7f}, 0});
    site.NameBoard({east, kHutFloor + 1.6f, -258.5f}, -90, {1.2f, 0.9f}, "(+)",
                   {.background = kWhite, .text = Palette::kRed, .frame = Palette::kRed});
    Props::AddBarrel(furniture, {{kHutWalls.min.x + 0.6f, kHutFloor, -257.0f}, 0});
    Spots spots;
    spots.Add("Weapon shop/Clerk", counter.spots.At("Clerk"));
    // The customer stands back a little from the till, so that the clerk's place is seen over the counter.
    Spot customer = counter.spots.At("Customer");
    customer.position.z += 0.6f;
    spots.Add("Weapon shop/Customer", customer);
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

/// A boat's lights: a white lamp on a short mast over its cabin, red to port and green to starboard, on the glowing
/// material that lights up after dark. `boat` is where the boat floats, its bow toward `yaw`.
void AddBoatLights(Site& site, const Spot& boat) {
    const Quat turn = FromEuler(0, boat.yaw, 0);
    const auto at = [&](const Vec3& local) { return boat.position + turn * local; };
    constexpr float kRoof = 2.51f;
    site.Mesh(Props::Rod(at({0, kRoof, 0.2f}), at({0, kRoof + 0.9f, 0.2f}), 0.025f, 5).Paint(kWhite),
              MaterialFor(Outdoor(kWhite)));
    MeshBuilder lights;
    lights.Append(Solids::Sphere(0.07f, 6, 4).Paint(Color::Hex(0xFFF4D6)).Move(at({0, kRoof + 0.95f, 0.2f})));
    lights.Append(Solids::Sphere(0.05f, 6, 4).Paint(Palette::kRed).Move(at({-0.86f, kRoof - 0.02f, 0.95f})));
    lights.Append(Solids::Sphere(0.05f, 6, 4).Paint(Color::Hex(0x5FD27A)).Move(at({0.86f, kRoof - 0.02f, 0.95f})));
    site.Mesh(lights, Props::GlowMaterial(Props::Setting::Outdoors));
}

/// A rope slung from a bollard's top down to a point on a boat, sagging a little between.
void AddMooringRope(Site& site, const Vec3& from, const Vec3& to) {
    const Vec3 middle = (from + to) / 2.0f - kUp * 0.25f;
    MeshBuilder rope = Props::Rod(from, middle, 0.025f, 4);
    rope.Append(Props::Rod(middle, to, 0.025f, 4));
    site.Mesh(rope.Paint(Palette::kCream.Shaded(0.85f)), MaterialFor(Outdoor(kWhite)));
}

Spots AddHarbourThings(Site& site, SceneObject& props) {
    Spots spots;
    // Bollards along the edge, every other one with its rope coiled by it.
    int bollard = 0;
    for (float x = kQuayWest + 6; x < kQuayEast; x += 12) {
        if (std::abs(x - kPierX) < kPierHalf + 1) continue;
        Props::AddBollard(props, {{x, kQuayTop, kQuayEdge + 0.4f}, 0});
        if (bollard++ % 2 == 0) Props::AddRopeCoil(props, {{x + 0.9f, kQuayTop, kQuayEdge + 1.2f}, 0});
    }
    // The small boat is moored at the pier's east side, the other across from it; bollards on the pier hold them.
    const Spot boatAt{{kPierX + kPierHalf + 1.6f, kSeaLevel, kBoatZ}, 180};
    const Props::Prop boat = Props::AddBoat(props, boatAt);
    spots.Add("Boat", boat.spots.At("Use"));
    spots.Add("Boat/Wheel", boat.spots.At("Seat"));
    const Spot otherAt{{kPierX - kPierHalf - 1.6f, kSeaLevel, kBoatZ + 1.5f}, 0};
    Props::AddBoat(props, otherAt);
    AddBoatLights(site, boatAt);
    AddBoatLights(site, otherAt);
    for (const float z : {kBoatZ + 4.6f, kBoatZ - 3.6f}) {
        const Vec3 post{kPierX + kPierHalf - 0.35f, kQuayTop, z};
        Props::AddBollard(props, {post, 0});
        AddMooringRope(site, post + kUp * 0.7f, {boatAt.position.x, kSeaLevel + 0.7f, z + (z > kBoatZ ? -1.8f : 1.2f)});
    }
    for (const float z : {kBoatZ + 4.5f, kBoatZ - 2.0f}) {
        const Vec3 post{kPierX - kPierHalf + 0.35f, kQuayTop, z};
        Props::AddBollard(props, {post, 0});
        AddMooringRope(site, post + kUp * 0.7f,
                       {otherAt.position.x, kSeaLevel + 0.7f, z + (z > kBoatZ ? -1.0f : 1.4f)});
    }
    // The small boat's secret way: a green ring glowing on its deck, day and night.
    MeshBuilder ring = Solids::Lathe({{0.32f, 0}, {0.45f, 0}, {0.45f, 0.01f}, {0.32f, 0.01f}, {0.32f, 0}}, 20, 80);
    ring.Append(Solids::Cylinder(0.2f, 0.01f, 12));
    const Vec3 deck = boat.spots.At("Use").position;
    site.Mesh(ring.Paint(Color::Hex(0x4CE07A)).Move(deck + kUp * 0.01f), LightFitting());
    for (const Vec2& at : {Vec2{330, -298}, Vec2{270, -300}, Vec2{360, -292}})
        Props::AddBuoy(props, {{at.x, kSeaLevel, at.y}, 0});
    // Cargo by the warehouse and nets drying by the market, crates at the pier's head.
    for (int i = 0; i < 6; ++i) {
        const float x = 380 + 1.2f * static_cast<float>(i % 3);
        Props::AddCrate(props, {{x, kQuayTop, -268.f + 0.8f * static_cast<float>(i / 3)}, 0});
    }
    for (const float x : {386.0f, 386.8f, 387.6f}) Props::AddBarrel(props, {{x, kQuayTop, -269.5f}, 0});
    for (const Vec3& at :
         {Vec3{292, kQuayTop, -270.5f}, Vec3{292.7f, kQuayTop, -270.5f}, Vec3{292.35f, kQuayTop + 0.6f, -270.5f},
          Vec3{293.3f, kQuayTop, -269.7f}, Vec3{307.5f, kQuayTop, -272.2f}, Vec3{308.2f, kQuayTop, -272.2f}})
        Props::AddCrate(props, {at, 0});
    for (const Vec2& at : {Vec2{272, -266.5f}, Vec2{281, -267.2f}, Vec2{288.5f, -271.6f}})
        Props::AddNetPile(props, {{at.x, kQuayTop, at.y}, 15});
    Props::AddBarrel(props, {{294.5f, kQuayTop, -271.0f}, 0});
    for (const float x : {kPierX - kPierHalf - 1.2f, kPierX + kPierHalf + 1.2f})
        Props::AddLifebuoyStand(props, {{x, kQuayTop, kQuayEdge + 1.0f}, 180});
    Props::AddRubbishBin(props, {{kPierX + kWalkwayHalf + 0.8f, kQuayTop, -262}, 0});
    return spots;
}
}  // namespace

void BuildHarbour(Town& town) {
    Site site;
    AddQuay(site);
    AddArch(site);
    AddBasin(town.root);
    SceneObject& furniture = town.scenery.AddChild("Harbour things");
    Spots spots = AddWeaponShop(site, furniture);
    spots.Merge(AddWarehouse(site));
    AddContainers(site);
    AddFishMarket(site, furniture);
    spots.Merge(AddFerry(site, furniture));
    spots.Merge(AddMasterOffice(site, furniture));
    spots.Merge(AddHarbourThings(site, furniture));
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
    SceneObject& palms = AddTreeGroup(props, "Palms");
    for (const float x : {-280.0f, -220.0f, -130.0f, 20.0f, 120.0f, 170.0f})
        Props::AddPalmTree(palms, {{x, SandHeight(-252), -252}, 0}, seed++);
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
