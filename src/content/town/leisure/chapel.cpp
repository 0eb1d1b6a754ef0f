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
/// The chapel's hall: its walls stand just outside the lit box of the game, so that it is lit as one room after
/// dark from the door to the altar. Its door faces north.
constexpr Rect kHallWalls{{275.8f, -203.64f}, {285.39f, -185.92f}};
constexpr float kHallFloor = kChapelFloor + 0.15f, kHallHeight = 6.8f;
constexpr float kAisleX = (kHallWalls.min.x + kHallWalls.max.x) / 2;
constexpr float kDoorWidth = 2.0f, kDoorHeight = 2.8f;
/// Windows along the long walls, from their south ends.
constexpr float kWindowsAlong[] = {3.4f, 7.1f, 10.8f, 14.5f};
constexpr float kWindowWidth = 1.1f, kWindowHeight = 3.0f, kWindowSill = 1.4f;
/// The nave's pews: rows either side of an aisle, from the front row back toward the door.
constexpr int kPewRows = 6;
constexpr float kPewLength = 3.2f, kAisleHalf = 1.0f, kRowSpacing = 1.45f, kSeat = 0.44f;
constexpr float kSanctuaryDepth = 3.2f, kSanctuaryStep = 0.3f;
constexpr float kFrontPew = kHallWalls.min.y + 0.1f + kSanctuaryDepth + 1.3f;
/// Up from the avenue: a ramp along the west side, gentle enough for a wheelchair, from the lot's north end.
constexpr float kRampX = kHill.min.x + 2.2f, kRampWidth = 3.6f, kRampRun = 62;
/// Up from the works road: a stair that climbs west to the hill's east edge.
constexpr int kSteps = 43;
constexpr float kStairRise = kChapelFloor / kSteps, kStairTread = 0.3f, kStairZ = -160;

const Color kWhiteWall = Color::Hex(0xFBFAF6), kStoneWall = Color::Hex(0xD5CFC4), kPew = Color::Hex(0xA86F48);
const Color kCarpet = Color::Hex(0xC8424F), kRoofSlate = Color::Hex(0x7C8CA8);
const Color kGilt = Color::Hex(0xE8C56A), kTrimGold = Color::Hex(0xD9C58A), kBronze = Color::Hex(0xB7833A);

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
    const Surface wood = Indoor(kPew), dark = Indoor(kPew.Shaded(0.8f));
    int men = 0, women = 0;
    for (int row = 0; row < kPewRows; ++row) {
        const float z = kFrontPew + kRowSpacing * static_cast<float>(row);
        for (const float side : {-1.0f, 1.0f}) {
            const float inner = kAisleX + side * kAisleHalf, outer = inner + side * kPewLength;
            const float x0 = std::min(inner, outer), x1 = std::max(inner, outer);
            AddBox(site, {{x0, kHallFloor, z - 0.25f}, {x1, kHallFloor + kSeat, z + 0.25f}}, wood, dark);
            AddBox(site, {{x0, kHallFloor + kSeat, z + 0.25f}, {x1, kHallFloor + 0.95f, z + 0.33f}}, wood, wood);
            // Carved ends, a little higher than the back, on the aisle side and the wall side.
            for (const float x : {x0 - 0.06f, x1})
                AddBox(site, {{x, kHallFloor, z - 0.27f}, {x + 0.06f, kHallFloor + 1.02f, z + 0.35f}}, dark, dark);
            // The men sit on the west side, the women on the east, three to a pew, from the front.
            for (const float along : {0.2f, 0.5f, 0.8f}) {
                const Vec3 seat{x0 + (x1 - x0) * along, kHallFloor + kSeat, z};
                if (side < 0 && men < 8) spots.Add(fmt::format("Guest man {}", ++men), {seat, 180});
                if (side > 0 && women < 10) spots.Add(fmt::format("Guest woman {}", ++women), {seat, 180});
            }
        }
    }
}

/// A round head over a window or door: a frame-coloured half ring and a pane inside it, laid on the wall's face at
/// `middle` (the middle of the frame's top edge), facing `out`. The pane glows at night as the window below it does.
void AddArchHead(Site& site, const Vec3& middle, const Vec3& out, float radius, const Color& frame,
                 const MaterialPtr& glass, float proud) {
    const Vec3 across = glm::normalize(glm::cross(kUp, out));
    constexpr int kSegments = 8;
    MeshBuilder rim, pane;
    for (int i = 0; i < kSegments; ++i) {
        const float a0 = kPi * static_cast<float>(i) / kSegments, a1 = kPi * static_cast<float>(i + 1) / kSegments;
        const auto at = [&](float angle, float r, float lift) {
            return middle + across * (std::cos(angle) * r) + kUp * (std::sin(angle) * r) + out * lift;
        };
        const float inner = radius - 0.08f;
        // Round from `across` toward the top, wound clockwise as seen from outside.
        rim.AddFace({at(a1, radius, proud), at(a1, inner, proud), at(a0, inner, proud), at(a0, radius, proud)});
        pane.AddFace({at(a1, inner, proud - 0.01f), middle + out * (proud - 0.01f), at(a0, inner, proud - 0.01f)});
    }
    site.Mesh(rim.Paint(frame), MaterialFor(Outdoor(kWhite)));
    site.Mesh(pane.Paint(Palette::kGlass), glass);
}

/// A round window laid on a wall's face, with its glazing bars: the rose over the door.
void AddRoseWindow(Site& site, const Vec3& middle, const Vec3& out, float radius, const MaterialPtr& glass,
                   float proud) {
    const Vec3 across = glm::normalize(glm::cross(kUp, out));
    constexpr int kSegments = 16;
    MeshBuilder rim, pane;
    const auto at = [&](int i, float r, float lift) {
        const float angle = 2 * kPi * static_cast<float>(i) / kSegments;
        return middle + across * (std::cos(angle) * r) + kUp * (std::sin(angle) * r) + out * lift;
    };
    for (int i = 0; i < kSegments; ++i) {
        rim.AddFace({at(i + 1, radius, proud), at(i + 1, radius - 0.12f, proud), at(i, radius - 0.12f, proud),
                     at(i, radius, proud)});
        pane.AddFace({at(i + 1, radius - 0.12f, proud - 0.01f), middle + out * (proud - 0.01f),
                      at(i, radius - 0.12f, proud - 0.01f)});
    }
    // Four bars through the middle, as petals of a rose.
    for (int bar = 0; bar < 4; ++bar) {
        const float angle = kPi * static_cast<float>(bar) / 4;
        const Vec3 along = across * std::cos(angle) + kUp * std::sin(angle);
        const Vec3 side = glm::cross(out, along) * 0.035f;
        const Vec3 a = middle + along * (radius - 0.1f) + out * (proud + 0.005f),
                   b = middle - along * (radius - 0.1f) + out * (proud + 0.005f);
        rim.AddFace({b + side, b - side, a - side, a + side});
    }
    site.Mesh(rim.Paint(kGilt), MaterialFor(Outdoor(kWhite)));
    site.Mesh(pane.Paint(Color::Hex(0xC9B8E8)), glass);
}

/// The bell tower against the front's east corner: a shaft with slit windows, an open belfry with its bell, and a
/// spire with a gilt cross.
void AddTower(Site& site, const Rect& outer) {
    const Surface white = Outdoor(kWhiteWall, Pattern::None);
    const Rect tower{{outer.max.x, outer.max.y - 4.2f}, {outer.max.x + 3.6f, outer.max.y + 0.4f}};
    const float belfry = kChapelFloor + 9.6f, towerTop = belfry + 3.2f;
    site.Block({{tower.min.x, kChapelFloor, tower.min.y}, {tower.max.x, belfry, tower.max.y}}, white);
    const Vec2 mid = tower.Center();
    // A plinth, a string course under the belfry, and two tall slits in the front with round heads.
    site.Band(tower, kChapelFloor, 0.6f, Outdoor(kStoneWall, Pattern::Brick, 2.4f), 0.05f);
    site.Band(tower, belfry - 0.3f, 0.3f, Outdoor(kTrimGold), 0.06f);
    for (const float y : {kChapelFloor + 3.5f, kChapelFloor + 7.2f}) {
        MeshBuilder slit;
        const float z = tower.max.y + 0.01f;
        slit.AddFace({{mid.x + 0.25f, y - 0.9f, z},
                      {mid.x + 0.25f, y + 0.9f, z},
                      {mid.x - 0.25f, y + 0.9f, z},
                      {mid.x - 0.25f, y - 0.9f, z}});
        site.Mesh(slit.Paint(Palette::kGlass), OutsideGlass());
        AddArchHead(site, {mid.x, y + 0.9f, tower.max.y}, kForward, 0.25f, kTrimGold, OutsideGlass(), 0.02f);
    }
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
    const Surface gilt = Outdoor(kGilt);
    site.Block({{mid.x - 0.09f, apex - 0.4f, mid.y - 0.09f}, {mid.x + 0.09f, apex + 1.8f, mid.y + 0.09f}}, gilt);
    site.Block({{mid.x - 0.55f, apex + 0.9f, mid.y - 0.09f}, {mid.x + 0.55f, apex + 1.08f, mid.y + 0.09f}}, gilt);
    // The bell hangs from a beam across the belfry: a flared bronze bell with a rim and a clapper under it.
    site.Block(
        {{tower.min.x + 0.4f, towerTop - 0.45f, mid.y - 0.12f}, {tower.max.x - 0.4f, towerTop - 0.2f, mid.y + 0.12f}},
        Outdoor(Palette::kWoodDark));
    MeshBuilder bell = Solids::Lathe({{0, 0},
                                      {0.95f, 0},
                                      {0.98f, 0.1f},
                                      {0.82f, 0.25f},
                                      {0.62f, 0.7f},
                                      {0.55f, 1.3f},
                                      {0.4f, 1.6f},
                                      {0.12f, 1.72f},
                                      {0, 1.72f}},
                                     16, 35);
    bell.Paint([](const Vec3& p) { return p.y < 0.28f ? kBronze.Shaded(0.8f) : kBronze; });
    bell.Append(Solids::Sphere(0.16f, 8, 5).Paint(Palette::kMetal).Move({0, -0.1f, 0}));
    site.Mesh(bell.Move({mid.x, towerTop - 2.2f, mid.y}), MaterialFor(Outdoor(kWhite)));
}

Spots AddChapel(Site& site, Site& inside) {
    const Surface white = Outdoor(kWhiteWall, Pattern::None);
    Room& hall = site.AddRoom({.area = kHallWalls,
                               .floor = kHallFloor,
                               .height = kHallHeight,
                               .floorSurface = Indoor(Color::Hex(0xE8DCC8), Pattern::Tiles, 0.8f),
                               .wallSurface = Indoor(Color::Hex(0xFBF3E4)),
                               .ceilingSurface = Indoor(Color::Hex(0xF4EEE2)),
                               .outside = white,
                               .light = false,
                               .trim = {.baseBand = true,
                                        .skirtingColor = Color::Hex(0x8A5A3C),
                                        .baseColor = kStoneWall,
                                        .frameColor = kTrimGold,
                                        .doorColor = Color::Hex(0x7A4A30)}});
    const Spots door = hall.AddDoor(Wall::North, kAisleX - kHallWalls.min.x, kDoorWidth, kDoorHeight);
    // Tall windows down both long sides, each under a round head.
    for (const Wall side : {Wall::East, Wall::West})
        for (const float along : kWindowsAlong)
            hall.AddOpening(side, {.kind = Opening::Kind::Window,
                                   .along = along,
                                   .width = kWindowWidth,
                                   .height = kWindowHeight,
                                   .sill = kWindowSill});
    const Rect outer = OuterFaces(kHallWalls);
    const Rect inner{kHallWalls.min + Vec2{0.1f}, kHallWalls.max - Vec2{0.1f}};
    const float headY = kHallFloor + kWindowSill + kWindowHeight + 0.12f, headR = kWindowWidth / 2 + 0.06f;
    for (const float along : kWindowsAlong) {
        const float z = kHallWalls.min.y + along;
        AddArchHead(site, {outer.max.x, headY, z}, kRight, headR, kTrimGold, OutsideGlass(), 0.02f);
        AddArchHead(site, {outer.min.x, headY, z}, -kRight, headR, kTrimGold, OutsideGlass(), 0.02f);
        AddArchHead(site, {inner.max.x, headY, z}, -kRight, headR, kTrimGold, InsideGlass(), 0.02f);
        AddArchHead(site, {inner.min.x, headY, z}, kRight, headR, kTrimGold, InsideGlass(), 0.02f);
    }
    // Over the door, an arched head of wood, and the rose window in the gable wall, seen from outside and in.
    AddArchHead(site, {kAisleX, kHallFloor + kDoorHeight + 0.06f, outer.max.y}, kForward, kDoorWidth / 2 + 0.06f,
                Color::Hex(0x7A4A30), OutsideGlass(), 0.03f);
    const float roseY = kHallFloor + 5.7f;
    AddRoseWindow(site, {kAisleX, roseY, outer.max.y}, kForward, 0.9f, OutsideGlass(), 0.03f);
    AddRoseWindow(site, {kAisleX, roseY, inner.max.y}, -kForward, 0.9f, InsideGlass(), 0.03f);
    // Its two leaves stand open against the doorway's sides, swung inward.
    const Surface leaf = Indoor(Color::Hex(0x8A5232), Pattern::Planks, 0.5f);
    for (const float side : {-1.0f, 1.0f}) {
        const float x = kAisleX + side * (kDoorWidth / 2 + 0.04f);
        AddBox(site,
               {{x - 0.03f, kHallFloor, inner.max.y - kDoorWidth / 2},
                {x + 0.03f, kHallFloor + kDoorHeight, inner.max.y - 0.02f}},
               leaf, leaf);
    }

    RoofLook roof{.surface = Outdoor(kRoofSlate, Pattern::RoofTiles), .gables = white, .pitch = 40, .overhang = 0.5f};
    site.Roof(outer, kHallFloor + kHallHeight + 0.2f, RoofKind::Gable, roof);
    // Buttresses between the windows, stepping in as they rise.
    for (std::size_t i = 0; i + 1 < std::size(kWindowsAlong); ++i) {
        const float z = kHallWalls.min.y + (kWindowsAlong[i] + kWindowsAlong[i + 1]) / 2;
        for (const float side : {-1.0f, 1.0f}) {
            const float face = side > 0 ? outer.max.x : outer.min.x;
            site.Block({{std::min(face, face + side * 0.6f), kChapelFloor, z - 0.3f},
                        {std::max(face, face + side * 0.6f), kHallFloor + 2.6f, z + 0.3f}},
                       Outdoor(kStoneWall));
            site.Block({{std::min(face, face + side * 0.35f), kHallFloor + 2.6f, z - 0.25f},
                        {std::max(face, face + side * 0.35f), kHallFloor + 5.4f, z + 0.25f}},
                       white);
        }
    }
    site.Steps({kAisleX, kHallFloor, outer.max.y + 0.05f}, 0, 3.2f, 1, Outdoor(kStoneWall), 0.15f);
    AddTower(site, outer);
    // The name across the front between the door's arch and the rose, as wide as the gable allows.
    const BoardColors board{
        .background = Color::Hex(0xFFF8E8), .text = Color::Hex(0x2E3C78), .frame = kTrimGold, .lit = true};
    site.NameBoard({kAisleX, kHallFloor + 4.38f, outer.max.y}, 0, {8.4f, 0.86f}, "KIRAMO CHAPEL", board);

    // Lights down the nave, and beams of dark wood under the ceiling.
    for (float z = kHallWalls.min.y + 3.5f; z < kHallWalls.max.y - 2; z += 4.5f) {
        inside.CeilingLight({kAisleX - 3, kHallFloor + kHallHeight - 0.45f, z}, 8);
        inside.CeilingLight({kAisleX + 3, kHallFloor + kHallHeight - 0.45f, z}, 8);
        inside.Faces({{inner.min.x, kHallFloor + kHallHeight - 0.45f, z - 0.15f},
                      {inner.max.x, kHallFloor + kHallHeight, z + 0.15f}},
                     {Indoor(Palette::kWoodDark), Indoor(Palette::kWoodDark), Indoor(Palette::kWoodDark),
                      Indoor(Palette::kWoodDark), Indoor(Palette::kWoodDark), Indoor(Palette::kWoodDark)},
                     {}, 0, 0b0111);
    }
    // The sanctuary at the south end: a step carpeted in red, the altar on it, the cross on the wall behind.
    Spots spots;
    const float south = inner.min.y;
    const float step = kHallFloor + kSanctuaryStep;
    AddBox(inside, {{kAisleX - 4.5f, kHallFloor, south}, {kAisleX + 4.5f, step, south + kSanctuaryDepth}},
           Indoor(kCarpet), Indoor(Color::Hex(0xE6D7BE)));
    AddBox(inside, {{kAisleX - 1.5f, step, south + 1.0f}, {kAisleX + 1.5f, step + 1.0f, south + 1.9f}},
           Indoor(Color::Hex(0xF3E9C9)), Indoor(kWhiteWall));
    inside.Faces({{kAisleX - 1.55f, step + 0.55f, south + 1.85f}, {kAisleX + 1.55f, step + 1.01f, south + 1.95f}},
                 {Indoor(kGilt), Indoor(kGilt), Indoor(kGilt), Indoor(kGilt), Indoor(kGilt), Indoor(kGilt)});
    // A rail before the step, open in the middle.
    for (const float side : {-1.0f, 1.0f}) {
        const float x0 = kAisleX + side * 1.2f, x1 = kAisleX + side * 4.4f;
        const float rz = south + kSanctuaryDepth - 0.2f;
        AddBox(inside, {{std::min(x0, x1), step + 0.8f, rz - 0.06f}, {std::max(x0, x1), step + 0.9f, rz + 0.06f}},
               Indoor(kPew), Indoor(kPew));
        for (int post = 0; post <= 4; ++post) {
            const float x = x0 + (x1 - x0) * static_cast<float>(post) / 4;
            inside.Block({{x - 0.04f, step, rz - 0.04f}, {x + 0.04f, step + 0.8f, rz + 0.04f}}, Indoor(kPew));
        }
    }
    inside.Block({{kAisleX - 0.15f, step + 1.6f, south}, {kAisleX + 0.15f, step + 5.2f, south + 0.12f}}, Indoor(kGilt));
    inside.Block({{kAisleX - 1.0f, step + 3.9f, south}, {kAisleX + 1.0f, step + 4.2f, south + 0.12f}}, Indoor(kGilt));
    // Candlesticks either side of the altar, their flames lit.
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 foot{kAisleX + side * 2.4f, step, south + 1.4f};
        inside.Block(Box::Around(foot + kUp * 0.6f, {0.08f, 1.2f, 0.08f}), Indoor(kGilt));
        inside.Block(Box::Around(foot + kUp * 0.03f, {0.36f, 0.06f, 0.36f}), Indoor(kGilt));
        MeshBuilder flame = Solids::Sphere(0.05f, 6, 4).Scale({1, 1.8f, 1}).Paint(Color::Hex(0xFFE08A));
        inside.Mesh(flame.Move(foot + kUp * 1.3f), LightFitting());
    }
    inside.Faces(
        {{kAisleX - 0.9f, kHallFloor, south + kSanctuaryDepth}, {kAisleX + 0.9f, kHallFloor + 0.01f, inner.max.y}},
        {Indoor(kCarpet), Indoor(kCarpet), Indoor(kCarpet), Indoor(kCarpet), Indoor(kCarpet), Indoor(kCarpet)});
    spots.Add("Altar", {{kAisleX, step, south + 2.6f}, 0});
    spots.Add("Bride", {{kAisleX, kHallFloor, inner.max.y - 2.0f}, 180});
    AddPews(inside, spots);
    Spot outside = door.At("Outside");
    outside.position.y = kChapelFloor + kPathRise;
    spots.Add("Door", outside);
    spots.Add("Doorway inside", door.At("Inside"));
    // Well inside, so that the camera behind one who stands here is in the nave, not in the front wall.
    spots.Add("Door inside", {{kAisleX, kHallFloor, inner.max.y - 4.1f}, 180});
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
    // Lamps either side of the path up to the door, by turns, that light the way after dark.
    for (int lamp = 0; lamp < 4; ++lamp) {
        const float side = lamp % 2 ? 1.0f : -1.0f;
        AddLampPost(props, {kAisleX + side * 3.1f, top, kHallWalls.max.y + 4 + 10 * static_cast<float>(lamp)}, 3.2f);
    }
    return spots;
}
}  // namespace

void BuildChapel(Town& town) {
    // The hill is too wide to be merged by cell, so the chapel and its furnishings are sites of their own: what is
    // inside is left out of the picture from afar.
    Site site, chapel, inside;
    Spots spots = AddHill(site);
    spots.Merge(AddChapel(chapel, inside));
    chapel.Finish(town.scenery, "Chapel building");
    DrawWithin(inside.Finish(town.scenery, "Chapel inside"), kSmallDrawDistance);
    SceneObject& props = town.scenery.AddChild("Chapel garden");
    spots.Merge(AddGarden(props, AddTreeGroup(props, "Chapel garden trees")));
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
