#include <fmt/format.h>

#include "content/kits/building/house.h"
#include "content/kits/building/room.h"
#include "content/props/outdoors.h"
#include "content/props/shops.h"
#include "content/props/trees.h"
#include "content/town/leisure/leisure.h"
#include "content/town/leisure/leisure_parts.h"
#include "content/town/town.h"
#include "content/town/town_plan.h"
#include "platform/render/static_group.h"
#include "platform/scene/scene_object.h"

namespace kiramo::Leisure {

namespace {
using namespace Building;
using namespace Parts;
using TownParts::ShopParts::AddBox;
using TownParts::ShopParts::DrawNearOnly;
using TownParts::ShopParts::Indoor;
using TownParts::ShopParts::Outdoor;
using TownParts::ShopParts::OuterFaces;

constexpr Rect kGrounds{{-275.5f, -234.5f}, {-61.5f, -7}};
/// The way in from the park lane, and the main path west from it to the spine that runs south.
constexpr float kEntranceZ = -30, kMainHalf = 4;
constexpr float kSpineX = -128, kSpineHalf = 4, kSpineSouth = -166;
constexpr float kCrossZ = -170;
/// The hall of the bear show, its doors toward the spine.
constexpr Rect kShowHall{{-119.6f, -87.6f}, {-87.4f, -46.4f}};
constexpr float kShowFloor = 0.15f, kShowHeight = 6.5f;
/// The swan-boat pond, raised in a stone kerb.
constexpr Rect kPond{{-226, -140}, {-180, -86}};
constexpr float kPondKerb = 0.55f, kPondWater = 0.42f;
/// Level pads where the rides will stand.
constexpr Rect kWheelPad{{-148, -152}, {-137, -85}};
constexpr Rect kCupsPad{{-120, -161}, {-102, -145}};
constexpr Rect kFreeFallPad{{-240, -191}, {-108, -179}};

const Color kPathColor = Color::Hex(0xF0DDC0), kPadColor = Color::Hex(0xD7DCE2), kFence = Color::Hex(0x7FB8A4);

void AddPaths(Site& site) {
    const Surface path = Outdoor(kPathColor, Pattern::Paving, 1.5f), pad = Outdoor(kPadColor, Pattern::Paving, 2);
    AddPath(site, {{kSpineX - kSpineHalf, kEntranceZ - kMainHalf}, {kGrounds.max.x + 0.5f, kEntranceZ + kMainHalf}}, 0,
            path);
    AddPath(site, {{kSpineX - kSpineHalf, kSpineSouth}, {kSpineX + kSpineHalf, kEntranceZ - kMainHalf}}, 0, path);
    AddPath(site, {{-240, kCrossZ - 4}, {-100, kSpineSouth}}, 0, path);
    AddPath(site, {{-100, kEntranceZ + kMainHalf}, {-66, -16}}, 0, path);  // The plaza inside the gate.
    AddPath(site, {{-100, -44}, {-66, kEntranceZ - kMainHalf}}, 0, path);
    AddPath(site, {{kSpineX + kSpineHalf, -76}, {kShowHall.min.x - 0.1f, -58}}, 0, path);  // Before the hall's doors.
    for (const Rect& area : {kWheelPad, kCupsPad, kFreeFallPad}) AddPath(site, area, 0, pad);
    // The coaster's loop in the north-west, and the swans' pond, reached along the main path's west end.
    AddPath(site, {{-262, kEntranceZ - kMainHalf}, {kSpineX - kSpineHalf, kEntranceZ + kMainHalf}}, 0, path);
    AddPath(site, {{-206, kPond.max.y}, {-198, kEntranceZ - kMainHalf}}, 0, path);
}

void AddFenceAndGate(Site& site) {
    const float w = kGrounds.min.x, e = kGrounds.max.x, s = kGrounds.min.y, n = kGrounds.max.y;
    const float gate = kMainHalf + 0.5f;
    // A painted board fence all round, capped in white.
    const Surface boards = Outdoor(kFence, Pattern::Planks, 1.5f), white = Outdoor(kWhite);
    constexpr float kHigh = 1.8f, kThick = 0.2f;
    const Box sides[] = {
        {{e - kThick, 0, kEntranceZ + gate}, {e, kHigh, n}},   {{e - kThick, 0, s}, {e, kHigh, kEntranceZ - gate}},
        {{w, 0, n - kThick}, {e - kThick, kHigh, n}},          {{w, 0, s}, {e - kThick, kHigh, s + kThick}},
        {{w, 0, s + kThick}, {w + kThick, kHigh, n - kThick}},
    };
    for (const Box& side : sides) {
        site.Block(side, boards);
        site.Block(
            {{side.min.x - 0.03f, kHigh, side.min.z - 0.03f}, {side.max.x + 0.03f, kHigh + 0.1f, side.max.z + 0.03f}},
            white);
    }
    // An arch over the way in, with the fair's name on it.
    const Surface pink = Outdoor(Color::Hex(0xF4A6C0));
    for (const float z : {kEntranceZ - gate - 0.6f, kEntranceZ + gate})
        site.Block({{e - 0.6f, 0, z}, {e, 5.2f, z + 0.6f}}, pink, 0.05f);
    site.Block({{e - 0.7f, 5.2f, kEntranceZ - gate - 0.8f}, {e + 0.1f, 6.0f, kEntranceZ + gate + 0.8f}}, white, 0.05f);
    site.NameBoard({e + 0.1f, 5.6f, kEntranceZ}, 90, {6.5f, 0.7f}, "KIRAMO LAND",
                   {.background = Color::Hex(0xFFF1F6), .text = Color::Hex(0xD2487A), .frame = Color::Hex(0xF4A6C0)});
    // Ticket booths either side inside the gate.
    for (const float z : {kEntranceZ - 9, kEntranceZ + 7}) {
        HouseStyle booth;
        booth.walls = Outdoor(Color::Hex(0xFFF4E0));
        booth.roof = {.surface = Outdoor(Color::Hex(0xE8566C), Pattern::RoofTiles), .pitch = 30};
        booth.roofKind = RoofKind::Hip;
        AddBuilding(site,
                    {.area = {{-70, z}, {-67, z + 3}},
                     .floors = 1,
                     .floorHeight = 2.6f,
                     .front = Wall::East,
                     .windowsFront = 0,
                     .windowsSide = 1,
                     .windowsBack = 0,
                     .name = "TICKETS"},
                    booth);
    }
}

Spots AddKiosks(SceneObject& scenery) {
    Spots spots;
    const struct {
        Rect area;
        Wall front;
        const char* name;
        Color color;
    } kKiosks[] = {
        {{{-92, -20}, {-86, -15}}, Wall::South, "CREPES", Color::Hex(0xF7C6D0)},
        {{{-110, -20}, {-104, -15}}, Wall::South, "POPCORN", Color::Hex(0xF5D77A)},
        {{{-144, -60}, {-139, -54}}, Wall::East, "DRINKS", Color::Hex(0x9ED2E6)},
        {{{-160, -120}, {-155, -114}}, Wall::East, "BALLOONS", Color::Hex(0xB9E0A5)},
        {{{-98, -180}, {-92, -175}}, Wall::North, "ICE CREAM", Color::Hex(0xF2A7A7)},
    };
    int number = 1;
    for (const auto& kiosk : kKiosks) {
        HouseStyle style;
        style.walls = Outdoor(kiosk.color, Pattern::Siding);
        style.roof = {.surface = Outdoor(kWhite, Pattern::RoofTiles), .pitch = 20};
        Site site;
        const Spots made = AddBuilding(site,
                                       {.area = kiosk.area,
                                        .floors = 1,
                                        .floorHeight = 2.8f,
                                        .front = kiosk.front,
                                        .windowsFront = 1,
                                        .windowsSide = 1,
                                        .windowsBack = 0,
                                        .name = kiosk.name},
                                       style);
        site.Finish(scenery, fmt::format("Kiosk {}", number));
        spots.Add(fmt::format("Kiosk {}", number++), made.At("Door"));
    }
    return spots;
}

Spots AddShowHall(Site& site, SceneObject& furniture) {
    Room& hall = site.AddRoom({.area = kShowHall,
                               .floor = kShowFloor,
                               .height = kShowHeight,
                               .floorSurface = Indoor(Palette::kWoodFloor, Pattern::WoodFloor),
                               .wallSurface = Indoor(Color::Hex(0xF3E3C8)),
                               .outside = Outdoor(Color::Hex(0xF6D2A8), Pattern::Siding, 1.4f),
                               .light = false,
                               .trim = {.baseBand = true}});
    const float across = kShowHall.max.y - kShowHall.min.y;
    const Spots left = hall.AddDoor(Wall::West, across / 2 - 4, 1.6f, 2.4f);
    const Spots right = hall.AddDoor(Wall::West, across / 2 + 4, 1.6f, 2.4f);
    hall.AddWindows(Wall::North, 5, 1.4f, 1.2f, 2.2f);
    hall.AddWindows(Wall::South, 5, 1.4f, 1.2f, 2.2f);
    const Rect outer = OuterFaces(kShowHall);
    site.Roof(outer, kShowFloor + kShowHeight + 0.2f, RoofKind::Gable,
              {.surface = Outdoor(Color::Hex(0xC9564F), Pattern::RoofTiles),
               .gables = Outdoor(Color::Hex(0xF6D2A8)),
               .pitch = 22});
    site.NameBoard({outer.min.x, kShowFloor + 3.4f, (kShowHall.min.y + kShowHall.max.y) / 2}, -90, {6, 0.9f},
                   "BEAR THEATRE",
                   {.background = Color::Hex(0x7A4A2E), .text = Color::Hex(0xFFE7A8), .frame = Color::Hex(0xE0B450)});
    // The stage across the east end, with a curtain behind it.
    const float stageWest = kShowHall.max.x - 8;
    AddBox(site,
           {{stageWest, kShowFloor, kShowHall.min.y + 0.1f},
            {kShowHall.max.x - 0.1f, kShowFloor + 0.9f, kShowHall.max.y - 0.1f}},
           Indoor(Palette::kWoodLight, Pattern::Planks), Indoor(Color::Hex(0x8C3B3B)));
    site.Block({{kShowHall.max.x - 0.4f, kShowFloor + 0.9f, kShowHall.min.y + 1},
                {kShowHall.max.x - 0.15f, kShowFloor + 5.5f, kShowHall.max.y - 1}},
               Indoor(Color::Hex(0xB8343F)));
    site.Stair({stageWest - 5 * 0.3f, kShowFloor, kShowHall.min.y + 2}, 90, 1.4f, 5, 0.18f, 0.3f,
               Indoor(Palette::kWoodDark));
    for (float z = kShowHall.min.y + 6; z < kShowHall.max.y - 3; z += 9) {
        site.CeilingLight({kShowHall.min.x + 8, kShowFloor + kShowHeight, z}, 10);
        site.CeilingLight({stageWest - 2, kShowFloor + kShowHeight, z}, 10);
    }
    Spots spots;
    // They come in by the two doors, from the paving before them.
    for (const auto& [name, door] :
         {std::pair{"Bear show/Begin point L", left}, std::pair{"Bear show/Begin point R", right}}) {
        Spot outside = door.At("Outside");
        outside.position.y = kPathRise;
        spots.Add(name, outside);
    }
    spots.Add("Bear show/Stage", {{stageWest + 4, kShowFloor + 0.9f, (kShowHall.min.y + kShowHall.max.y) / 2}, -90});
    // Benches in rows facing the stage, either side of a middle aisle.
    int seat = 1;
    for (float x = kShowHall.min.x + 6; x < stageWest - 4; x += 2.2f)
        for (const float z : {-76.0f, -70.0f, -62.0f, -56.0f}) {
            const Props::Prop bench = Props::AddWaitingBench(furniture, {{x, kShowFloor, z}, 90}, 3);
            for (const std::string& name : bench.spots.Names("Seat"))
                spots.Add(fmt::format("Bear show/Seat {:02}", seat++), bench.spots.At(name));
        }
    return spots;
}

void AddPond(Site& site) {
    const Surface stone = Outdoor(Color::Hex(0xCFC8BB), Pattern::Paving, 0.8f);
    const Rect p = kPond;
    constexpr float kKerb = 0.6f;
    AddRaisedPond(site, p, kKerb, kPondKerb, kPondWater, stone, Color::Hex(0x62BFE3));
    // The landing stage where the swans will be boarded.
    site.Slab({{-204.5f, p.max.y - 4}, {-199.5f, p.max.y - kKerb}}, kPondKerb, 0.2f,
              Outdoor(Palette::kWoodLight, Pattern::Planks), Outdoor(Palette::kWoodDark));
    site.Steps({-202, kPondKerb, p.max.y}, 0, 3, 3, stone, (kPondKerb - kPathRise) / 3);
}

void AddGreenery(SceneObject& props, SceneObject& lamps) {
    std::uint64_t seed = 1201;
    const Vec2 groves[] = {{-268, -228}, {-268, -150}, {-268, -100}, {-250, -215}, {-160, -228}, {-70, -228},
                           {-70, -120},  {-70, -90},   {-80, -60},   {-240, -16},  {-150, -16},  {-100, -120}};
    for (const Vec2& at : groves) AddGrove(props, at, 0, 5, seed++);
    for (float x = -120; x < -66; x += 12) {
        AddLampPost(lamps, {x, kPathRise, kEntranceZ - kMainHalf + 0.5f});
        AddLampPost(lamps, {x + 6, kPathRise, kEntranceZ + kMainHalf - 0.5f});
    }
    for (float z = -50; z > kSpineSouth; z -= 20) AddLampPost(lamps, {kSpineX + kSpineHalf - 0.5f, kPathRise, z});
    for (float x = -124; x < -66; x += 14) Props::AddParkBench(props, {{x, 0, -44.8f}, 0});
    for (float z = -40; z > -160; z -= 30) Props::AddParkBench(props, {{kSpineX - kSpineHalf - 0.8f, 0, z}, 90});
}
}  // namespace

void BuildFairground(Town& town) {
    Site site;
    AddPaths(site);
    AddFenceAndGate(site);
    Spots spots = AddKiosks(town.scenery);
    // Switched on and off as one by the game.
    SceneObject& furniture = town.root.AddChild("YuenchiShowNaka");
    furniture.Add<StaticGroup>();
    Site hall;
    spots.Merge(AddShowHall(hall, furniture));
    hall.Finish(town.scenery, "Bear theatre");
    DrawNearOnly(furniture);
    Site pond;
    AddPond(pond);
    pond.Finish(town.scenery, "Swan pond");
    SceneObject& props = town.scenery.AddChild("Fairground furniture");
    AddGreenery(props, town.scenery);
    DrawWithin(props, kSmallDrawDistance);
    spots.Add("Gate", {{kGrounds.max.x - 2, kPathRise, kEntranceZ}, -90});
    spots.Add("Big wheel", {{kWheelPad.Center().x, kPathRise, kWheelPad.Center().y}, 90});
    spots.Add("Swan pond", {{-202, kPondKerb, kPond.max.y - 2.2f}, 180});
    spots.Add("Coffee cups", {{kCupsPad.Center().x, kPathRise, kCupsPad.Center().y}, 0});
    spots.Add("Free fall", {{-174, kPathRise, kFreeFallPad.Center().y}, 0});
    spots.Add("Roller coaster", {{-210, 0, -40}, 90});
    site.Finish(town.scenery, "Fairground");
    town.spots.Merge(spots, "Fairground/");
}

}  // namespace kiramo::Leisure
