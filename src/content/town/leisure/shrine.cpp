#include <array>
#include <cmath>

#include <fmt/format.h>

#include "content/kits/solids.h"
#include "content/props/outdoors.h"
#include "content/props/shops.h"
#include "content/props/trees.h"
#include "content/town/leisure/leisure.h"
#include "content/town/leisure/leisure_parts.h"
#include "content/town/town.h"
#include "content/town/town_plan.h"
#include "platform/render/lamp.h"
#include "platform/scene/scene_object.h"

namespace kiramo::Leisure {

namespace {
using namespace Building;
using namespace Parts;
using TownParts::ShopParts::Indoor;
using TownParts::ShopParts::Outdoor;
using TownParts::ShopParts::OuterFaces;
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
/// Where the charms are sold: north of the approach, between the gate and the hall.
constexpr float kCharmCounterX = -70, kCharmCounterZ = kApproachZ + 4.5f;

const Color kStone = Color::Hex(0xC8C4BC), kGravel = Color::Hex(0xEDE6D6), kVermilion = Color::Hex(0xD9553F);
const Color kHallWood = Color::Hex(0x9C6A46), kRoofCopper = Color::Hex(0x5E8C7E);
constexpr float kWallHeight = 3.6f, kDoorHeight = 2.7f;
/// The eaves reach far out over the veranda and the steps, to where the bell hangs over the offering box.
constexpr float kEaves = 2.2f;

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

/// A lattice door laid on a wall's face: paper that glows softly at night behind a grid of vermilion bars.
void AddLatticeDoor(Site& site, float x, float zFrom, float zTo, float bottom, float top) {
    MeshBuilder paper;
    // Facing east, wound clockwise as seen from there.
    paper.AddFace(
        {{x + 0.01f, bottom, zFrom}, {x + 0.01f, top, zFrom}, {x + 0.01f, top, zTo}, {x + 0.01f, bottom, zTo}});
    site.Mesh(paper.Paint(Color::Hex(0xFFF6E4)), OutsideGlass());
    const Surface bar = Outdoor(kVermilion.Shaded(0.82f));
    const std::array<Surface, 6> bars = {bar, bar, bar, bar, bar, bar};
    constexpr int kColumns = 4, kRows = 7;
    for (int c = 0; c <= kColumns; ++c) {
        const float z = zFrom + (zTo - zFrom) * static_cast<float>(c) / kColumns;
        const float w = (c == 0 || c == kColumns) ? 0.07f : 0.035f;
        site.Faces({{x, bottom, z - w}, {x + 0.05f, top, z + w}}, bars, {}, 0, 0b0010);
    }
    for (int r = 0; r <= kRows; ++r) {
        const float y = bottom + (top - bottom) * static_cast<float>(r) / kRows;
        const float h = (r == 0 || r == kRows) ? 0.07f : 0.03f;
        site.Faces({{x + 0.005f, y - h, zFrom}, {x + 0.045f, y + h, zTo}}, bars, {}, 0, 0b0010);
    }
}

/// A hall of white plaster between upright vermilion posts on a stone base, under a deep copper roof, its lattice
/// doors, steps and offering box toward the east.
Spots AddHall(Site& site) {
    const Surface stone = Outdoor(kStone, Pattern::Paving, 0.9f);
    site.Block({{kHall.min.x - 0.6f, kTerraceHeight - 0.2f, kHall.min.y - 0.6f},
                {kHall.max.x + 0.6f, kBaseTop, kHall.max.y + 0.6f}},
               stone);
    const float wallTop = kBaseTop + kWallHeight;
    const Surface white = Outdoor(Palette::kPlaster), inside = Indoor(Palette::kPlaster);
    const Surface vermilion = Outdoor(kVermilion), wood = Outdoor(kHallWood, Pattern::Planks, 1.4f);
    const float w = kHall.min.x, e = kHall.max.x, s = kHall.min.y, n = kHall.max.y;
    const WallTrim plain{.skirting = false};
    site.Wall({e, n}, {e, s}, kBaseTop, kWallHeight, 0.25f, {}, inside, white, plain);
    site.Wall({e, s}, {w, s}, kBaseTop, kWallHeight, 0.25f, {}, inside, white, plain);
    site.Wall({w, s}, {w, n}, kBaseTop, kWallHeight, 0.25f, {}, inside, white, plain);
    site.Wall({w, n}, {e, n}, kBaseTop, kWallHeight, 0.25f, {}, inside, white, plain);
    const Rect outer = OuterFaces(kHall, 0.25f);
    // A plank skirting at the foot, and tie beams round the hall at the lintels and under the eaves.
    site.Band(outer, kBaseTop, 0.45f, wood, 0.04f);
    site.Band(outer, kBaseTop + kDoorHeight, 0.24f, vermilion, 0.1f);
    site.Band(outer, wallTop - 0.32f, 0.3f, vermilion, 0.1f);
    // Square posts at the corners and along the walls, standing straight up through the beams.
    constexpr float kPost = 0.3f;
    for (const float x : {w, w + 4.3f, e - 4.3f, e})
        for (const float z : {s, n}) site.Pillar({x, kBaseTop, z}, kWallHeight, kPost, vermilion);
    for (const float z : {s + 4.3f, n - 4.3f})
        for (const float x : {w, e}) site.Pillar({x, kBaseTop, z}, kWallHeight, kPost, vermilion);
    // Four lattice doors across the front, between the posts.
    const float doorBottom = kBaseTop + 0.45f, doorTop = kBaseTop + kDoorHeight;
    const float x = outer.max.x;
    AddLatticeDoor(site, x, kApproachZ - 4.1f, kApproachZ - 2.1f, doorBottom, doorTop);
    AddLatticeDoor(site, x, kApproachZ - 2.0f, kApproachZ - 0.02f, doorBottom, doorTop);
    AddLatticeDoor(site, x, kApproachZ + 0.02f, kApproachZ + 2.0f, doorBottom, doorTop);
    AddLatticeDoor(site, x, kApproachZ + 2.1f, kApproachZ + 4.1f, doorBottom, doorTop);
    // The round posts of the veranda under the deep eaves.
    for (const float z : {s + 0.4f, kApproachZ - 2.6f, kApproachZ + 2.6f, n - 0.4f})
        site.Pillar({e + 1.1f, kBaseTop, z}, kWallHeight, 0.32f, vermilion, true);
    site.Block({{e + 0.95f, wallTop - 0.32f, s + 0.2f}, {e + 1.25f, wallTop, n - 0.2f}}, vermilion);
    RoofLook roof{.surface = Outdoor(kRoofCopper, Pattern::RoofTiles),
                  .gables = Outdoor(kHallWood, Pattern::Planks, 1.4f),
                  .pitch = 30,
                  .overhang = kEaves};
    site.Roof({{w, s - 0.4f}, {e + 1.3f, n + 0.4f}}, wallTop, RoofKind::Gable, roof);
    // A veranda before the doors, and steps down from it to the gravel.
    site.Slab({{outer.max.x + 0.06f, kApproachZ - 3}, {e + 1.3f, kApproachZ + 3}}, kBaseTop, 0.2f,
              Outdoor(kHallWood, Pattern::Planks), Outdoor(kHallWood));
    Spots spots;
    spots.Merge(site.Steps({e + 1.3f, kBaseTop, kApproachZ}, 90, 3.2f, 6, Outdoor(kStone, Pattern::Paving)), "Hall/");
    site.NameBoard({outer.max.x + 0.1f, kBaseTop + kDoorHeight + 0.7f, kApproachZ}, 90, {1.6f, 0.55f}, "KIRAMO JINJA",
                   {.background = Color::Hex(0x2A1E18), .text = Color::Hex(0xF2D27A), .frame = kVermilion});
    // The bell over the offering box, hung from under the eaves, and its striped rope.
    const float bellX = kPrayX - 1.7f, bellY = wallTop - 1.6f;
    site.Block(Box::Around({bellX, bellY + 0.45f, kApproachZ}, {0.12f, 0.5f, 0.12f}), vermilion);
    MeshBuilder bell = Solids::Sphere(0.22f, 10, 6).Paint(Color::Hex(0xE8C048));
    bell.Append(Solids::Cylinder(0.05f, bellY - 0.15f - (kTerraceHeight + 1.35f), 6)
                    .Move({0, kTerraceHeight + 1.35f - bellY, 0})
                    .Paint([](const Vec3& p) {
                        return static_cast<int>(std::floor(p.y * 5)) % 2 ? kVermilion : Color::Hex(0xF8F2E6);
                    }));
    for (const float side : {-1.0f, 1.0f})
        bell.Append(Solids::Cuboid({0.02f, 0.7f, 0.08f})
                        .Paint(side > 0 ? kVermilion : Color::Hex(0xF8F2E6))
                        .Move({0, kTerraceHeight + 1.15f - bellY, side * 0.07f}));
    site.Mesh(bell.Move({bellX, bellY, kApproachZ}), MaterialFor(Outdoor(kWhite)));
    return spots;
}

/// A painted plaque over a torii's lower beam, facing `yaw` from the gate's middle at `foot`.
void AddToriiPlaque(Site& site, const Vec3& foot, float yaw) {
    const Vec3 front = FromEuler(0, yaw, 0) * kForward;
    site.NameBoard(foot + kUp * 3.45f + front * 0.13f, yaw, {0.6f, 0.44f}, "神社",
                   {.background = Color::Hex(0x1E1A1A), .text = Color::Hex(0xF2D27A), .frame = Color::Hex(0xC9A24A)});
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
        for (const float side : {-1.0f, 1.0f}) {
            const Props::Prop lantern = Props::AddStoneLantern(
                props, {{x, kTerraceHeight, kApproachZ + side * 3.2f}, side > 0 ? 180.0f : 0.0f});
            // A little warm light from its window after dark.
            Lamp& flame = lantern.object.AddChild("Light", {0, 1.1f, 0}).Add<Lamp>();
            flame.range = 4;
            flame.intensity = 0.9f;
            flame.haloRadius = 0.25f;
        }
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
    spots.Merge(AddGrounds(props, AddTreeGroup(props, "Shrine trees")));
    // The charm counter beside the approach, its keeper on the north side facing whoever comes up the path.
    const Props::Prop charms = Props::AddShopCounter(props, {{kCharmCounterX, kTerraceHeight, kCharmCounterZ}, 180});
    spots.Add("Charm clerk", charms.spots.At("Clerk"));
    spots.Add("Charm customer", charms.spots.At("Customer"));
    DrawWithin(props, kOutdoorDrawDistance);
    AddToriiPlaque(site, {-66, kTerraceHeight + kPathRise, kApproachZ}, 90);
    AddToriiPlaque(site, {kStairX, kTerraceHeight + kPathRise, kLandingNorth + 3}, 0);
    site.Finish(town.scenery, "Shrine");
    town.spots.Merge(spots, "Shrine/");
}

}  // namespace kiramo::Leisure
