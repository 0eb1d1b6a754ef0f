#include <cmath>

#include <fmt/format.h>

#include "content/kits/building/room.h"
#include "content/kits/solids.h"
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
using TownParts::ShopParts::AddBox;
using TownParts::ShopParts::Indoor;
using TownParts::ShopParts::Outdoor;
using TownParts::ShopParts::OuterFaces;
using TownPlan::kChapelFloor;

/// The hill: a platform walled in stone with lawns on top, the chapel at its south end and a forecourt before it.
constexpr Rect kHill{{262, -214}, {306, -128}};
/// The chapel's hall takes in the lit box of the game with room to spare; its door faces north.
constexpr Rect kHallWalls{{274.6f, -205.4f}, {286.6f, -184.4f}};
constexpr float kHallFloor = kChapelFloor + 0.15f, kHallHeight = 6.2f;
constexpr float kAisleX = (kHallWalls.min.x + kHallWalls.max.x) / 2;
/// Up from the avenue: a ramp along the west side, gentle enough for a wheelchair, from the lot's north end.
constexpr float kRampX = kHill.min.x + 2.2f, kRampWidth = 3.6f, kRampRun = 62;
/// Up from the works road: a stair that climbs west to the hill's east edge.
constexpr int kSteps = 43;
constexpr float kStairRise = kChapelFloor / kSteps, kStairTread = 0.3f, kStairZ = -160;

const Color kWhiteWall = Color::Hex(0xFBFAF6), kStoneWall = Color::Hex(0xD5CFC4), kPew = Color::Hex(0xA86F48);
const Color kCarpet = Color::Hex(0xC8424F), kRoofSlate = Color::Hex(0x7C8CA8);

Spots AddHill(Site& site) {
    const Surface stone = Outdoor(kStoneWall, Pattern::Brick, 2.4f);
    const Surface lawn = Outdoor(Palette::kGrass);
    site.Faces({{kHill.min.x, 0, kHill.min.y}, {kHill.max.x, kChapelFloor, kHill.max.y}},
               {stone, stone, lawn, stone, stone, stone});
    site.Solid({{kHill.min.x, 0, kHill.min.y}, {kHill.max.x, kChapelFloor, kHill.max.y}});
    // A railing round the edge, open where the ramp and the stair arrive.
    const float y = kChapelFloor, in = 0.3f;
    const float w = kHill.min.x + in, e = kHill.max.x - in, s = kHill.min.y + in, n = kHill.max.y - in;
    const float rampEast = kRampX + kRampWidth / 2 + 0.3f, stairHalf = 1.8f;
    site.Fence({{rampEast, y, n}, {e, y, n}, {e, y, kStairZ + stairHalf}}, FenceKind::Railing, 1.0f, kWhiteWall);
    site.Fence({{e, y, kStairZ - stairHalf}, {e, y, s}, {w, y, s}, {w, y, n}}, FenceKind::Railing, 1.0f, kWhiteWall);

    Spots spots;
    const Surface paving = Outdoor(Color::Hex(0xE9E2D4), Pattern::Paving, 1);
    spots.Merge(
        site.Ramp({kRampX, 0, kHill.max.y + kRampRun}, 180, kRampWidth, kRampRun, kChapelFloor, paving, Guard::Rail),
        "Ramp/");
    spots.Merge(site.Stair({kHill.max.x + kSteps * kStairTread, 0, kStairZ}, -90, 3.2f, kSteps, kStairRise, kStairTread,
                           Outdoor(kStoneWall, Pattern::Paving), Guard::Rail, Guard::Rail),
                "Stair/");
    // Paths across the lawn: from the ramp's top round to the forecourt, from the stair's top, and to the door.
    const float top = kChapelFloor;
    AddPath(site, {{kHill.min.x + 0.5f, kHill.max.y - 12}, {kHill.min.x + 5, kHill.max.y - 0.5f}}, top, paving);
    AddPath(site, {{kHill.min.x + 5, kHill.max.y - 12}, {kHill.max.x - 0.5f, kHill.max.y - 8}}, top, paving);
    AddPath(site, {{kAisleX - 2.5f, kHallWalls.max.y + 0.3f}, {kAisleX + 2.5f, kHill.max.y - 12}}, top, paving);
    AddPath(site, {{kAisleX + 2.5f, kStairZ - 1.8f}, {kHill.max.x - 0.5f, kStairZ + 1.8f}}, top, paving);
    // From the avenue's pavement to the ramp's foot.
    AddPath(site, {{255.2f, kHill.max.y + kRampRun}, {kRampX + kRampWidth / 2, -60.5f}}, 0, paving);
    return spots;
}

/// Pews in rows either side of the aisle, facing the altar at the south end.
void AddPews(Site& site, Spots& spots) {
    const Surface wood = Indoor(kPew);
    constexpr float kPewLength = 3.6f, kRowSpacing = 1.6f, kSeat = 0.44f;
    int men = 0, women = 0;
    for (int row = 0; row < 5; ++row) {
        const float z = -194.5f + kRowSpacing * static_cast<float>(row);
        for (const float side : {-1.0f, 1.0f}) {
            const float inner = kAisleX + side * 1.0f, outer = inner + side * kPewLength;
            const float x0 = std::min(inner, outer), x1 = std::max(inner, outer);
            AddBox(site, {{x0, kHallFloor, z - 0.25f}, {x1, kHallFloor + kSeat, z + 0.25f}}, wood, wood);
            AddBox(site, {{x0, kHallFloor + kSeat, z + 0.25f}, {x1, kHallFloor + 0.95f, z + 0.33f}}, wood, wood);
            // The men sit on the west side, the women on the east, two to a pew.
            for (const float along : {0.3f, 0.7f}) {
                const Vec3 seat{x0 + (x1 - x0) * along, kHallFloor + kSeat, z};
                if (side < 0 && men < 8) spots.Add(fmt::format("Guest man {}", ++men), {seat, 180});
                if (side > 0 && women < 10) spots.Add(fmt::format("Guest woman {}", ++women), {seat, 180});
            }
        }
    }
    // The last row of the west side seats no one: four rows of men, five of women.
}

Spots AddChapel(Site& site) {
    const Surface white = Outdoor(kWhiteWall, Pattern::None);
    Room& hall = site.AddRoom({.area = kHallWalls,
                               .floor = kHallFloor,
                               .height = kHallHeight,
                               .floorSurface = Indoor(Color::Hex(0xE8DCC8), Pattern::Tiles, 0.8f),
                               .wallSurface = Indoor(Color::Hex(0xFBF7EE)),
                               .outside = white,
                               .light = false,
                               .trim = {.baseBand = true, .frameColor = Color::Hex(0xD9C58A)}});
    const Spots door = hall.AddDoor(Wall::North, kAisleX - kHallWalls.min.x, 1.8f, 2.6f);
    for (const Wall side : {Wall::East, Wall::West}) hall.AddWindows(side, 5, 1.0f, 3.0f, 1.6f);
    const Rect outer = OuterFaces(kHallWalls);
    RoofLook roof{.surface = Outdoor(kRoofSlate, Pattern::RoofTiles), .gables = white, .pitch = 40, .overhang = 0.5f};
    site.Roof(outer, kHallFloor + kHallHeight + 0.2f, RoofKind::Gable, roof);
    for (const float z : {-201.0f, -195.5f, -190.0f}) site.CeilingLight({kAisleX, kHallFloor + kHallHeight, z}, 9);
    site.Steps({kAisleX, kHallFloor, outer.max.y + 0.05f}, 0, 2.4f, 1, Outdoor(kStoneWall), 0.15f);

    // The bell tower stands against the front's east corner, its belfry open on four sides.
    const Rect tower{{outer.max.x, outer.max.y - 4.2f}, {outer.max.x + 3.6f, outer.max.y + 0.4f}};
    const float belfry = kChapelFloor + 11, towerTop = belfry + 3.2f;
    site.Block({{tower.min.x, kChapelFloor, tower.min.y}, {tower.max.x, belfry, tower.max.y}}, white);
    for (const float x : {tower.min.x, tower.max.x - 0.4f})
        for (const float z : {tower.min.y, tower.max.y - 0.4f})
            site.Block({{x, belfry, z}, {x + 0.4f, towerTop, z + 0.4f}}, white);
    site.Block(
        {{tower.min.x - 0.1f, towerTop, tower.min.y - 0.1f}, {tower.max.x + 0.1f, towerTop + 0.3f, tower.max.y + 0.1f}},
        white);
    site.Roof({{tower.min.x - 0.1f, tower.min.y - 0.1f}, {tower.max.x + 0.1f, tower.max.y + 0.1f}}, towerTop + 0.3f,
              RoofKind::Hip, {.surface = Outdoor(kRoofSlate, Pattern::RoofTiles), .pitch = 60, .overhang = 0.2f});
    // A gilt cross on the spire's point, seen from across the town.
    const float apex = towerTop + 0.3f + (tower.Size().x / 2 + 0.1f) * std::tan(Radians(60.0f));
    const Vec2 mid = tower.Center();
    const Surface gilt = Outdoor(Color::Hex(0xF0D27A));
    site.Block({{mid.x - 0.09f, apex - 0.4f, mid.y - 0.09f}, {mid.x + 0.09f, apex + 1.8f, mid.y + 0.09f}}, gilt);
    site.Block({{mid.x - 0.55f, apex + 0.9f, mid.y - 0.09f}, {mid.x + 0.55f, apex + 1.08f, mid.y + 0.09f}}, gilt);
    MeshBuilder bell = Solids::Lathe({{0, 0}, {0.75f, 0}, {0.62f, 0.3f}, {0.42f, 1.1f}, {0.12f, 1.3f}, {0, 1.3f}}, 12);
    site.Mesh(bell.Paint(Color::Hex(0xE0B450)).Move({tower.Center().x, belfry + 1.2f, tower.Center().y}),
              MaterialFor(Outdoor(kWhite)));
    site.NameBoard({kAisleX, kHallFloor + 3.2f, outer.max.y}, 0, {3.2f, 0.5f}, "KIRAMO CHAPEL",
                   {.background = kWhiteWall, .text = Color::Hex(0x5A6C9A), .frame = Color::Hex(0xD9C58A)});

    // The altar and its rail at the south end, the carpet down the aisle.
    Spots spots;
    const float south = kHallWalls.min.y + 0.1f;
    AddBox(site, {{kAisleX - 3.5f, kHallFloor, south}, {kAisleX + 3.5f, kHallFloor + 0.3f, south + 3.2f}},
           Indoor(Color::Hex(0xC8424F)), Indoor(Color::Hex(0xE6D7BE)));
    AddBox(site, {{kAisleX - 1.2f, kHallFloor + 0.3f, south + 0.6f}, {kAisleX + 1.2f, kHallFloor + 1.3f, south + 1.5f}},
           Indoor(kWhiteWall), Indoor(Color::Hex(0xE9D9A6)));
    site.Block({{kAisleX - 0.12f, kHallFloor + 2.2f, south}, {kAisleX + 0.12f, kHallFloor + 4.6f, south + 0.1f}},
               Indoor(Color::Hex(0xE0B450)));
    site.Block({{kAisleX - 0.8f, kHallFloor + 3.7f, south}, {kAisleX + 0.8f, kHallFloor + 3.94f, south + 0.1f}},
               Indoor(Color::Hex(0xE0B450)));
    site.Faces({{kAisleX - 0.9f, kHallFloor, -204}, {kAisleX + 0.9f, kHallFloor + 0.01f, kHallWalls.max.y - 0.1f}},
               {Indoor(kCarpet), Indoor(kCarpet), Indoor(kCarpet), Indoor(kCarpet), Indoor(kCarpet), Indoor(kCarpet)});
    spots.Add("Altar", {{kAisleX, kHallFloor + 0.3f, south + 2.4f}, 0});
    spots.Add("Bride", {{kAisleX, kHallFloor, kHallWalls.max.y - 1.5f}, 180});
    AddPews(site, spots);
    Spot outside = door.At("Outside");
    outside.position.y = kChapelFloor + kPathRise;
    spots.Add("Door", outside);
    spots.Add("Door inside", door.At("Inside"));
    return spots;
}

Spots AddGarden(SceneObject& props, SceneObject& trees) {
    Spots spots;
    const float top = kChapelFloor;
    spots.Merge(Props::AddChapelBell(props, {{296, top, -176}, -90}).spots, "Bell/");
    Props::AddChapelCross(props, {{268, top, -150}, 90});
    for (const Vec2& at : {Vec2{272, -150}, Vec2{296, -150}, Vec2{270, -166}, Vec2{298, -140}}) {
        const Props::Prop bench = Props::AddParkBench(props, {{at.x, top, at.y}, at.x < 285 ? 90.0f : -90.0f});
        (void)bench;
    }
    std::uint64_t seed = 811;
    const Vec2 round[] = {{266, -135}, {300, -135}, {266, -180}, {302, -195}, {266, -208}, {300, -210}, {290, -168}};
    for (const Vec2& at : round)
        Props::AddBroadleafTree(trees, {{at.x, top, at.y}, 0}, Props::Broadleaf::Round, seed++);
    for (const Vec2& at : {Vec2{270, -190}, Vec2{299, -186}, Vec2{282, -210}})
        Props::AddFlowerBed(props, {{at.x, top, at.y}, 0}, seed++);
    return spots;
}
}  // namespace

void BuildChapel(Town& town) {
    Site site;
    Spots spots = AddHill(site);
    spots.Merge(AddChapel(site));
    SceneObject& props = town.scenery.AddChild("Chapel garden");
    spots.Merge(AddGarden(props, props));
    DrawWithin(props, kOutdoorDrawDistance);
    // Woods on the lawn below the hill, and a hedge along its wall's foot.
    std::uint64_t seed = 841;
    for (const Vec2& at : {Vec2{282, -88}, Vec2{302, -76}, Vec2{300, -108}, Vec2{276, -112}, Vec2{313, -200},
                           Vec2{313, -140}, Vec2{285, -219}})
        AddGrove(town.scenery, at, 0, 3, seed++);
    AddHedge(site, {kRampX + kRampWidth / 2 + 1.2f, kHill.max.y + 0.8f}, {kHill.max.x - 0.5f, kHill.max.y + 0.8f}, 0,
             1.1f);
    site.Finish(town.scenery, "Chapel");
    town.spots.Merge(spots, "Chapel/");
}

}  // namespace kiramo::Leisure
