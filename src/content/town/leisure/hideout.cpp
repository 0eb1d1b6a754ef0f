#include <fmt/format.h>

#include "content/kits/building/house.h"
#include "content/kits/building/room.h"
#include "content/kits/solids.h"
#include "content/props/home.h"
#include "content/props/outdoors.h"
#include "content/props/school.h"
#include "content/props/shops.h"
#include "content/props/trees.h"
#include "content/town/leisure/joke_seats.h"
#include "content/town/leisure/leisure.h"
#include "content/town/leisure/leisure_parts.h"
#include "content/town/town.h"
#include "content/town/town_plan.h"
#include "platform/physics/collider.h"
#include "platform/render/model.h"
#include "platform/render/static_group.h"
#include "platform/scene/scene_object.h"

namespace kiramo::Leisure {

namespace {
using namespace Building;
using namespace Parts;
using Building::Surface;
using TownParts::ShopParts::DrawNearOnly;
using TownParts::ShopParts::Indoor;
using TownParts::ShopParts::Outdoor;
using TownParts::ShopParts::OuterFaces;

/// Its walls stand just outside the office box of the game and its lit box, on both floors.
constexpr Rect kWalls{{-44.4f, 163.3f}, {-4.5f, 176.75f}};
/// The upper floor stands a little over the office box's floor, which the game tests strictly, so that whoever stands
/// on it is inside.
constexpr float kGroundFloor = 0.15f, kUpperFloor = 4.25f, kSlab = 0.2f;
constexpr float kHallHeight = kUpperFloor - kSlab - kGroundFloor, kOfficeHeight = 3.3f;
constexpr float kDoorX = TownPlan::kWestRoadX;

const Color kDarkWall = Color::Hex(0x5B5F6B), kGold = Color::Hex(0xE0B450), kRed = Color::Hex(0xB8343F);

MaterialPtr FurnitureMaterial() {
    return Props::PropMaterial(Props::Setting::Indoors);
}

/// A piece of the gang's furniture standing free on a floor: its model and one solid box round it.
void AddPiece(SceneObject& parent, const std::string& name, const Spot& at, MeshBuilder mesh, const Box& solid) {
    SceneObject& piece = parent.AddChild(name, at.position, FromEuler(0, at.yaw, 0));
    piece.Add<Model>(mesh.Build(), FurnitureMaterial());
    SceneObject& body = piece.AddChild("Collider", solid.Center());
    body.Add<Collider>(BoxShape{solid.Size()});
}

const Color kSunYellow = Color::Hex(0xFFC93C), kSunBrown = Color::Hex(0x7A4A22), kCream = Color::Hex(0xFFF1C8);

/// The gang's sunflower at `middle`, facing -z: a ring of yellow petals round a brown heart.
MeshBuilder Sunflower(float radius) {
    MeshBuilder flower;
    constexpr int kPetals = 12;
    for (int petal = 0; petal < kPetals; ++petal) {
        const float angle = static_cast<float>(petal) * 6.2832f / kPetals;
        const Vec2 along{std::cos(angle), std::sin(angle)}, across{-along.y, along.x};
        const Vec2 base = along * (radius * 0.4f), tip = along * radius;
        const Vec2 side = across * (radius * 0.17f), middle = (base + tip) / 2.0f;
        flower.Append(Solids::Extrude({base, middle + side, tip, middle - side}, 0.02f).Paint(kSunYellow));
    }
    flower.Append(Solids::Cylinder(radius * 0.45f, 0.03f, 14).Turn({90, 0, 0}).Move({0, 0, -0.005f}).Paint(kSunBrown));
    return flower;
}

/// An arrow `length` long pointing along `direction` in x and y, facing -z, `depth` thick.
MeshBuilder Arrow(const Vec2& direction, float length, float width, const Color& color) {
    const Vec2 a = glm::normalize(direction), b{-a.y, a.x};
    const float shaft = length * 0.55f;
    const std::vector<Vec2> outline = {
        -a * (length / 2) + b * (width * 0.22f),    a * (shaft - length / 2) + b * (width * 0.22f),
        a * (shaft - length / 2) + b * (width / 2), a * (length / 2),
        a * (shaft - length / 2) - b * (width / 2), a * (shaft - length / 2) - b * (width * 0.22f),
        -a * (length / 2) - b * (width * 0.22f)};
    return Solids::Extrude(outline, 0.03f).Paint(color);
}

/// A gold cup on a step of a plinth, its foot at the origin.
MeshBuilder Trophy(float height, const Color& metal) {
    const float s = height / 0.4f;
    MeshBuilder cup =
        Solids::Cuboid({0.14f * s, 0.06f * s, 0.14f * s}).Paint(Palette::kWoodDark).Move({0, 0.03f * s, 0});
    cup.Append(Solids::Lathe({{0, 0},
                              {0.05f, 0},
                              {0.02f, 0.03f},
                              {0.018f, 0.14f},
                              {0.04f, 0.18f},
                              {0.085f, 0.24f},
                              {0.09f, 0.34f},
                              {0.075f, 0.34f},
                              {0, 0.26f}},
                             10)
                   .Scale({s, s, s})
                   .Move({0, 0.06f * s, 0})
                   .Paint(metal));
    for (const float x : {-1.0f, 1.0f})
        cup.Append(Solids::Cuboid({0.03f * s, 0.1f * s, 0.02f * s}).Move({x * 0.1f * s, 0.33f * s, 0}).Paint(metal));
    return cup;
}

MeshBuilder Beanbag(const Color& cover = Color::Hex(0xF29E4C)) {
    return Solids::Sphere(0.55f, 12, 8).Scale({1, 0.6f, 1}).Move({0, 0.3f, 0}).Paint(cover);
}
/// A table-tennis table 2.74 m by 1.525 m along x, its net across the middle, two bats and a ball on it.
MeshBuilder PingPongTable() {
    constexpr float kTop = 0.76f;
    MeshBuilder table =
        Solids::BevelledCuboid({2.74f, 0.04f, 1.525f}, 0.01f).Paint(Color::Hex(0x2F7FB8)).Move({0, kTop - 0.02f, 0});
    const Color line = kWhite;
    for (const float z : {-0.74f, 0.74f})
        table.Append(Solids::Cuboid({2.7f, 0.004f, 0.03f}).Paint(line).Move({0, kTop, z}));
    for (const float x : {-1.35f, 1.35f})
        table.Append(Solids::Cuboid({0.03f, 0.004f, 1.45f}).Paint(line).Move({x, kTop, 0}));
    table.Append(Solids::Cuboid({2.64f, 0.004f, 0.01f}).Paint(line).Move({0, kTop, 0}));
    table.Append(Solids::Cuboid({0.012f, 0.15f, 1.66f}).Paint(Color::Hex(0xF4F1EA)).Move({0, kTop + 0.077f, 0}));
    for (const float z : {-0.83f, 0.83f})
        table.Append(Solids::Cylinder(0.015f, 0.17f, 6).Paint(Palette::kMetal).Move({0, kTop - 0.02f, z}));
    for (const float x : {-1.2f, 1.2f})
        for (const float z : {-0.6f, 0.6f})
            table.Append(Solids::Cuboid({0.06f, kTop - 0.04f, 0.06f})
                             .Paint(Color::Hex(0x2A2A33))
                             .Move({x, (kTop - 0.04f) / 2, z}));
    // Two bats, red and black, and the ball between them.
    const struct {
        Vec3 at;
        Color rubber;
    } kBats[] = {{{-0.8f, kTop + 0.012f, 0.25f}, kRed}, {{0.75f, kTop + 0.012f, -0.3f}, Color::Hex(0x2A2A33)}};
    for (const auto& bat : kBats) {
        table.Append(Solids::Cylinder(0.08f, 0.012f, 12).Paint(bat.rubber).Move(bat.at + Vec3{0, -0.006f, 0}));
        table.Append(Solids::Cuboid({0.1f, 0.02f, 0.03f}).Paint(Palette::kWoodLight).Move(bat.at + Vec3{0.12f, 0, 0}));
    }
    table.Append(Solids::Sphere(0.02f, 8, 6).Paint(Color::Hex(0xFF9A3C)).Move({0.3f, kTop + 0.02f, 0.35f}));
    return table;
}
/// A gumball machine on a red stand: a glass globe of bright sweets over a coin box.
MeshBuilder GumballMachine() {
    MeshBuilder machine = Solids::Cylinder(0.18f, 0.05f, 12).Paint(kRed);
    machine.Append(Solids::Cylinder(0.05f, 0.75f, 8).Paint(kRed).Move({0, 0.05f, 0}));
    machine.Append(Solids::BevelledCuboid({0.3f, 0.26f, 0.3f}, 0.03f).Paint(kRed).Move({0, 0.93f, 0}));
    machine.Append(Solids::Cuboid({0.08f, 0.06f, 0.02f}).Paint(Palette::kMetal).Move({0, 0.9f, 0.155f}));
    machine.Append(Solids::Sphere(0.2f, 12, 8).Paint(Color::Hex(0xDFF3FA)).Move({0, 1.24f, 0}));
    const Color sweets[] = {Color::Hex(0xF2478A), kSunYellow, Color::Hex(0x3FAF7A), Color::Hex(0x4A8FE0)};
    for (int i = 0; i < 8; ++i) {
        const float angle = static_cast<float>(i) * 0.785f;
        machine.Append(
            Solids::Sphere(0.05f, 6, 4)
                .Paint(sweets[i % 4])
                .Move({std::cos(angle) * 0.16f, 1.18f + 0.05f * static_cast<float>(i % 3), std::sin(angle) * 0.16f}));
    }
    machine.Append(Solids::Cylinder(0.06f, 0.05f, 10).Paint(kRed).Move({0, 1.43f, 0}));
    return machine;
}
/// A toy crown of gold card with bright jewels, its rim at the origin.
MeshBuilder ToyCrown() {
    std::vector<Vec2> outline = {{-0.11f, 0}, {0.11f, 0}};
    for (int point = 4; point >= 0; --point) {
        const float x = -0.11f + 0.055f * static_cast<float>(point);
        outline.push_back({x, 0.12f});
        if (point > 0) outline.push_back({x - 0.0275f, 0.06f});
    }
    MeshBuilder crown;
    for (int side = 0; side < 4; ++side)
        crown.Append(Solids::Extrude(outline, 0.01f)
                         .Paint(kGold)
                         .Move({0, 0, 0.11f})
                         .Turn({0, 90.0f * static_cast<float>(side), 0}));
    crown.Append(Solids::Sphere(0.025f, 8, 6).Paint(kRed).Move({0, 0.05f, -0.125f}));
    crown.Append(Solids::Sphere(0.02f, 8, 6).Paint(Color::Hex(0x4A8FE0)).Move({0.125f, 0.05f, 0}));
    return crown;
}
/// A string of little cloth flags in the gang's colours from `from` to `to`, sagging `sag` in the middle, fixed
/// at both ends: to a wall, a fascia or the ceiling.
void AddBunting(Site& site, const Vec3& from, const Vec3& to, float sag) {
    const Color colors[] = {kRed, kSunYellow, Color::Hex(0x4A8FE0), Color::Hex(0x3FAF7A), Color::Hex(0xF2478A)};
    const float length = glm::length(to - from);
    const int flags = std::max(2, static_cast<int>(length / 0.32f));
    const Vec3 along = (to - from) / length;
    const float yaw = Degrees(std::atan2(along.x, along.z)) - 90;
    const auto at = [&](float t) { return from + (to - from) * t - kUp * (sag * 4 * t * (1 - t)); };
    MeshBuilder string;
    constexpr int kPieces = 8;
    for (int piece = 0; piece < kPieces; ++piece) {
        const Vec3 a = at(static_cast<float>(piece) / kPieces), b = at(static_cast<float>(piece + 1) / kPieces);
        const Vec3 middle = (a + b) / 2.0f, d = b - a;
        const float pitch = Degrees(std::atan2(d.y, glm::length(Vec2{d.x, d.z})));
        string.Append(Solids::Cuboid({glm::length(d) + 0.01f, 0.01f, 0.01f})
                          .Turn({0, 0, pitch})
                          .Turn({0, yaw, 0})
                          .Move(middle)
                          .Paint(kWhite));
    }
    for (int flag = 0; flag < flags; ++flag) {
        const Vec3 top = at((static_cast<float>(flag) + 0.5f) / static_cast<float>(flags));
        string.Append(Solids::Extrude({{-0.12f, 0}, {0.12f, 0}, {0, -0.22f}}, 0.008f)
                          .Paint(colors[flag % std::size(colors)])
                          .Turn({0, yaw, 0})
                          .Move(top - kUp * 0.005f));
    }
    // A pin at each end, back into what the string hangs on.
    for (const Vec3& end : {from, to})
        string.Append(Solids::Cuboid({0.03f, 0.03f, 0.12f})
                          .Turn({0, yaw, 0})
                          .Move(end + FromEuler(0, yaw, 0) * kForward * 0.05f)
                          .Paint(kGold));
    site.Mesh(string, MaterialFor(Indoor(kWhite)));
}

/// The stair to the office: one straight flight up the north wall of the hall, climbing west, each step a white
/// riser under a wooden tread with a nosing, on a dark string along its open side, and a handrail on balusters over
/// the treads' edge. The floor above is open over the whole flight, its edge trimmed and railed.
constexpr float kStairFootX = -35.5f, kStairSouth = 175.3f, kStairNorth = 176.6f;
constexpr int kStairSteps = 24;
constexpr float kStairRise = (kUpperFloor - kGroundFloor) / kStairSteps, kStairTread = 0.28f;
constexpr float kStairTopX = kStairFootX - kStairSteps * kStairTread;
constexpr float kTreadThickness = 0.04f, kNosing = 0.03f, kHandrail = 0.9f;
constexpr Rect kStairHole{{kStairTopX, kStairSouth - 0.05f}, {kStairFootX + 0.05f, 176.64f}};

Spots AddStair(Site& site) {
    const Surface riser = Indoor(Color::Hex(0xF4EEE2)), tread = Indoor(Palette::kWoodLight, Pattern::Planks, 0.6f);
    const Surface string = Indoor(Palette::kWoodDark), rail = Indoor(Color::Hex(0x7A4E30));
    for (int step = 0; step < kStairSteps; ++step) {
        const float east = kStairFootX - static_cast<float>(step) * kStairTread, west = east - kStairTread;
        const float top = kGroundFloor + static_cast<float>(step + 1) * kStairRise;
        site.Block({{west, kGroundFloor, kStairSouth}, {east, top - kTreadThickness, kStairNorth}}, riser);
        site.Block({{west, top - kTreadThickness, kStairSouth}, {east + kNosing, top, kStairNorth}}, tread);
    }
    // The string: a sloping board a little proud of the steps' open side, its top just over the nosings.
    const float slope = kStairRise / kStairTread, z = kStairSouth - 0.03f;
    const float under = kUpperFloor - 0.4f, groundX = kStairTopX + (under - kGroundFloor) / slope;
    const Vec3 lowTop{kStairFootX + kNosing, kGroundFloor + kStairRise + 0.08f, z};
    const Vec3 highTop{kStairTopX, kUpperFloor + 0.08f, z};
    site.FaceToward(
        {{kStairFootX + kNosing, kGroundFloor, z}, lowTop, highTop, {kStairTopX, under, z}, {groundX, kGroundFloor, z}},
        -kForward, string, kRight, kUp);
    site.FaceToward({lowTop, highTop, highTop + Vec3{0, 0, 0.03f}, lowTop + Vec3{0, 0, 0.03f}}, kUp, string, kRight,
                    kForward);
    // Balusters on every other tread near its open edge, a newel post at each end, and the handrail over them.
    const float railZ = kStairSouth + 0.06f;
    for (int step = 1; step < kStairSteps - 1; step += 2) {
        const float x = kStairFootX - (static_cast<float>(step) + 0.5f) * kStairTread;
        const float top = kGroundFloor + static_cast<float>(step + 1) * kStairRise;
        site.Block({{x - 0.02f, top, railZ - 0.02f}, {x + 0.02f, top + kHandrail - 0.03f, railZ + 0.02f}}, rail);
    }
    const float firstTop = kGroundFloor + kStairRise;
    site.Block({{kStairFootX - 0.2f, firstTop, railZ - 0.05f},
                {kStairFootX - 0.1f, firstTop + kHandrail + 0.15f, railZ + 0.05f}},
               rail);
    const float pitch = Degrees(std::atan2(kStairRise, kStairTread));
    const Vec3 from{kStairFootX - 0.15f, firstTop + kHandrail, railZ},
        to{kStairTopX + 0.14f, kUpperFloor + kHandrail, railZ};
    const float length = glm::length(to - from);
    const Quat tilt = FromEuler(0, -90, 0) * FromEuler(-pitch, 0, 0);
    const Vec3 middle = (from + to) / 2.0f;
    site.Mesh(Solids::BevelledCuboid({0.07f, 0.06f, length}, 0.015f).Paint(rail.color).Apply(Compose(middle, tilt)),
              MaterialFor(Indoor(kWhite)));
    site.Solid({{-0.04f, -0.5f, -length / 2}, {0.04f, 0.04f, length / 2}}, tilt, middle);
    // A plain round rail along the wall side.
    const Vec3 wallMiddle{middle.x, middle.y, kStairNorth - 0.02f};
    site.Mesh(Solids::Cylinder(0.025f, length, 6)
                  .Move({0, -length / 2, 0})
                  .Turn({90, 0, 0})
                  .Paint(Palette::kMetal)
                  .Apply(Compose(wallMiddle, tilt)),
              MaterialFor(Indoor(kWhite)));
    // The floor's edge round the opening: a thick wooden fascia with a gold stripe, hung with the gang's bunting
    // and standing as a low kerb over the floor above, railed over it.
    const float slabUnder = kUpperFloor - kSlab, fasciaBottom = slabUnder - 0.35f, kerbTop = kUpperFloor + 0.06f;
    const float front = kStairHole.min.y - 0.13f;
    site.Block({{kStairHole.min.x, fasciaBottom, front}, {kStairHole.max.x + 0.14f, kerbTop, kStairHole.min.y + 0.03f}},
               string);
    site.Block({{kStairHole.max.x - 0.02f, fasciaBottom, front}, {kStairHole.max.x + 0.14f, kerbTop, kStairHole.max.y}},
               string);
    site.Block({{kStairHole.min.x, fasciaBottom + 0.12f, front - 0.02f},
                {kStairHole.max.x + 0.14f, fasciaBottom + 0.2f, front}},
               Indoor(kGold));
    site.Fence({{kStairHole.min.x, kerbTop, kStairHole.min.y - 0.06f},
                {kStairHole.max.x + 0.06f, kerbTop, kStairHole.min.y - 0.06f},
                {kStairHole.max.x + 0.06f, kerbTop, kStairHole.max.y}},
               FenceKind::Railing, 0.95f, Color::Hex(0x7A4E30));
    AddBunting(site, {kStairHole.min.x + 0.1f, fasciaBottom, front - 0.025f},
               {kStairHole.max.x + 0.05f, fasciaBottom, front - 0.025f}, 0.12f);
    // On the flight's flank, under its high end, the way up to the gang's headquarters, lit after dark.
    const float flank = kStairSouth - 0.03f;
    site.NameBoard({-40.7f, kGroundFloor + 1.25f, flank}, 180, {2.1f, 0.75f}, "HQ UPSTAIRS",
                   {.background = kSunYellow, .text = Color::Hex(0x7A2E45), .frame = kRed, .lit = true});
    site.Mesh(Arrow({-1, slope}, 1.1f, 0.5f, kRed).Move({-40.9f, kGroundFloor + 2.2f, flank - 0.02f}),
              MaterialFor(Indoor(kWhite)));
    site.Solid({{-41.4f, kGroundFloor + 1.85f, flank - 0.035f}, {-40.4f, kGroundFloor + 2.55f, flank}});
    Spots spots;
    const float middleZ = (kStairSouth + kStairNorth) / 2;
    spots.Add("Foot", {{kStairFootX + 0.5f, kGroundFloor, middleZ}, -90});
    constexpr float kHalfWay = kStairSteps / 2;
    spots.Add("Landing",
              {{kStairFootX - (kHalfWay - 0.5f) * kStairTread, kGroundFloor + kHalfWay * kStairRise, middleZ}, -90});
    spots.Add("Top", {{kStairTopX - 0.5f, kUpperFloor, middleZ}, -90});
    return spots;
}

/// Upstairs, a wall with a wide opening parts the gang's lounge in the west from the boss's room in the east; the
/// opening stays wide so that one sees across the whole floor from corner to corner.
constexpr float kPartitionX = -21, kOpeningSouth = 167.4f, kOpeningNorth = 172.6f;

void AddLoungeWalls(Site& site) {
    const Surface wall = Indoor(Color::Hex(0xE8DCC0));
    const float south = kWalls.min.y + 0.1f, north = kWalls.max.y - 0.1f;
    site.Wall({kPartitionX, north}, {kPartitionX, south}, kUpperFloor, kOfficeHeight, 0.16f,
              {{.kind = Opening::Kind::Gap,
                .along = north - (kOpeningSouth + kOpeningNorth) / 2,
                .width = kOpeningNorth - kOpeningSouth,
                .height = 2.5f}},
              Indoor(Color::Hex(0xF2D7A0)), wall);
    // The gang's flag over the opening's south side, and its rules and heroes round the walls.
    site.NameBoard({kPartitionX - 0.09f, kUpperFloor + 2.5f, 165.4f}, -90, {3.7f, 1.4f}, "HIMAWARI-GUMI",
                   {.background = Color::Hex(0x1F2230), .text = kGold, .frame = kRed});
    site.NameBoard({kPartitionX - 0.09f, kUpperFloor + 2.6f, 174.6f}, -90, {3.6f, 1.1f}, "NO HOMEWORK!",
                   {.background = Color::Hex(0xF5D77A), .text = Color::Hex(0x7A2E45), .frame = kRed});
    site.NameBoard({-38, kUpperFloor + 1.8f, kWalls.min.y + 0.1f}, 0, {2.2f, 1.0f}, "SNACKS FIRST",
                   {.background = Color::Hex(0x9ED2E6), .text = Color::Hex(0x2E3A66), .frame = kGold});
    site.NameBoard({-33, kUpperFloor + 2.3f, kWalls.max.y - 0.1f}, 180, {2.6f, 0.8f}, "HALL OF FAME",
                   {.background = Color::Hex(0xF7C6D0), .text = Color::Hex(0x7A2E45), .frame = kGold});
    site.NameBoard({-22.7f, kUpperFloor + 2.2f, kWalls.max.y - 0.1f}, 180, {1.7f, 0.45f}, "SNACK BAR",
                   {.background = Color::Hex(0xF27BA5), .text = kWhite, .frame = kGold, .lit = true});
    // Comic posters either side of the boss's flag, over the shelves.
    site.NameBoard({-4.6f, kUpperFloor + 2.05f, 165.5f}, -90, {1.4f, 1.0f}, "POW!",
                   {.background = kSunYellow, .text = kRed, .frame = Color::Hex(0x2A2A33)});
    site.NameBoard({-4.6f, kUpperFloor + 2.05f, 174.5f}, -90, {1.4f, 1.0f}, "ZAP!",
                   {.background = Color::Hex(0x7FD1C4), .text = Color::Hex(0x5A3FA8), .frame = Color::Hex(0x2A2A33)});
    // The members' drawings pinned on the partition round the television: suns, hills and houses in crayon.
    MeshBuilder drawings;
    int drawing = 0;
    for (const float z : {163.95f, 164.55f, 166.05f, 166.65f}) {
        const float y = kUpperFloor + 1.52f + (drawing % 2 == 0 ? 0.0f : 0.1f);
        const Color sky[] = {Color::Hex(0xBFE6F5), Color::Hex(0xFFF1C8), Color::Hex(0xF7D6E0), Color::Hex(0xDDF2C8)};
        MeshBuilder paper = Solids::Cuboid({0.46f, 0.36f, 0.008f}).Paint(sky[drawing % 4]);
        paper.Append(
            Solids::Cylinder(0.06f, 0.004f, 10).Turn({90, 0, 0}).Paint(kSunYellow).Move({0.12f, 0.08f, -0.006f}));
        paper.Append(Solids::Cuboid({0.44f, 0.1f, 0.004f}).Paint(Color::Hex(0x6CC36A)).Move({0, -0.12f, -0.006f}));
        paper.Append(Solids::Cuboid({0.1f, 0.1f, 0.004f}).Paint(kRed).Move({-0.1f, -0.03f, -0.008f}));
        drawings.Append(paper.Turn({0, 90, 0}).Move({kPartitionX - 0.085f, y, z}));
        ++drawing;
    }
    site.Mesh(drawings, MaterialFor(Indoor(kWhite)));
    site.NameBoard({-4.6f, kUpperFloor + 1.95f, 170}, -90, {6.0f, 2.1f}, "HIMAWARI-GUMI",
                   {.background = kRed, .text = Color::Hex(0xFFF1C8), .frame = kGold});
    // A red rug before the boss's desk, and a rug in the lounge under the sofa and the table before the television.
    site.Block({{-12.2f, kUpperFloor, 167}, {-7.6f, kUpperFloor + 0.015f, 173}},
               Indoor(Color::Hex(0x9C3A48), Pattern::Tatami, 1.4f));
    site.Block({{-39.5f, kUpperFloor, 163.9f}, {-30.5f, kUpperFloor + 0.015f, 169.2f}},
               Indoor(Color::Hex(0x3F7A8C), Pattern::Tatami, 1.2f));
}

/// A dartboard on a wall at `middle`, facing `yaw`: rings of red, cream and green round a bull.
MeshBuilder Dartboard(const Vec3& middle, float yaw) {
    MeshBuilder board;
    const Color rings[] = {Color::Hex(0x2A2A33), Color::Hex(0xF2EBDD), kRed,
                           Color::Hex(0xF2EBDD), Color::Hex(0x3FAF7A), kRed};
    float radius = 0.24f, depth = 0.03f;
    for (const Color& ring : rings) {
        board.Append(Solids::Cylinder(radius, depth, 16)
                         .Move({0, -depth / 2, 0})
                         .Turn({90, 0, 0})
                         .Move({0, 0, depth / 2 + 0.01f})
                         .Paint(ring));
        radius -= 0.037f;
        depth += 0.006f;
    }
    board.Turn({0, yaw, 0}).Move(middle);
    return board;
}

/// The hall is the gang's hang-out: its banner over a sofa on the north wall, bright painted posters round the
/// walls and a notice board by the stair. The rows before the east and west walls stay clear for the members.
void DressTheHall(Site& site) {
    const float north = kWalls.max.y - 0.1f, west = kWalls.min.x + 0.1f;
    site.NameBoard({-27, kGroundFloor + 2.75f, north}, 180, {6.5f, 1.7f}, "HIMAWARI-GUMI",
                   {.background = kRed, .text = Color::Hex(0xFFF1C8), .frame = kGold});
    const struct {
        Vec3 at;
        float yaw;
        Vec2 size;
        const char* text;
        Color background, letters;
    } kPosters[] = {
        {{-17.75f, kGroundFloor + 1.9f, north},
         180,
         {2.2f, 1.2f},
         "CHILL!",
         Color::Hex(0x7FD1C4),
         Color::Hex(0xF2478A)},
        {{-13.25f, kGroundFloor + 1.9f, north},
         180,
         {2.2f, 1.2f},
         "GOOD VIBES",
         Color::Hex(0xF5D77A),
         Color::Hex(0x5A3FA8)},
        {{-8.75f, kGroundFloor + 1.9f, north},
         180,
         {2.2f, 1.2f},
         "SUN POWER",
         Color::Hex(0xB9A0E8),
         Color::Hex(0xFFF36B)},
        {{west, kGroundFloor + 2.3f, 170.5f},
         90,
         {6.5f, 1.8f},
         "STAY COOL",
         Color::Hex(0x3FAF7A),
         Color::Hex(0xFFF1C8)},
    };
    for (const auto& poster : kPosters)
        site.NameBoard(poster.at, poster.yaw, poster.size, poster.text,
                       {.background = poster.background, .text = poster.letters, .frame = Color::Hex(0x2A2A33)});
    // Over the middle of the north wall, the gang's flag: its sunflower on a sky-blue cloth hung from a rod.
    const Surface pole = Indoor(Palette::kWoodDark);
    site.Block({{-35.0f, kGroundFloor + 2.05f, north - 0.05f}, {-31.2f, kGroundFloor + 3.5f, north - 0.02f}},
               Indoor(Color::Hex(0x8FD3F0)));
    site.Block({{-35.0f, kGroundFloor + 2.05f, north - 0.06f}, {-31.2f, kGroundFloor + 2.15f, north - 0.05f}},
               Indoor(kSunYellow));
    site.Mesh(Sunflower(0.62f).Move({-33.1f, kGroundFloor + 2.8f, north - 0.075f}), MaterialFor(Indoor(kWhite)));
    site.Mesh(Solids::Cylinder(0.03f, 4.1f, 8)
                  .Move({0, -2.05f, 0})
                  .Turn({0, 0, 90})
                  .Move({-33.1f, kGroundFloor + 3.56f, north - 0.07f})
                  .Paint(pole.color),
              MaterialFor(Indoor(kWhite)));
    for (const float x : {-35.15f, -31.05f})
        site.Block({{x - 0.04f, kGroundFloor + 3.5f, north - 0.11f}, {x + 0.04f, kGroundFloor + 3.62f, north}},
                   Indoor(kGold));
    site.Solid({{-35.2f, kGroundFloor + 2.05f, north - 0.11f}, {-31.0f, kGroundFloor + 3.62f, north}});
    // Under it, the members' board: a cork board of snapshots, each a face on a bright ground in a white frame.
    const float boardLeft = -35.1f, boardRight = -32.5f, boardLow = kGroundFloor + 0.8f,
                boardHigh = kGroundFloor + 1.9f;
    site.Block({{boardLeft, boardLow, north - 0.06f}, {boardRight, boardHigh, north}}, Indoor(Palette::kWoodDark));
    site.Block(
        {{boardLeft + 0.06f, boardLow + 0.06f, north - 0.07f}, {boardRight - 0.06f, boardHigh - 0.22f, north - 0.06f}},
        Indoor(Color::Hex(0xC89B6A)));
    site.NameBoard({(boardLeft + boardRight) / 2, boardHigh - 0.11f, north - 0.06f}, 180, {2.5f, 0.2f}, "MEMBERS",
                   {.background = kCream, .text = kRed, .frame = Palette::kWoodDark});
    const Color grounds[] = {Color::Hex(0x9ED2E6), Color::Hex(0xF7C6D0), Color::Hex(0xF5D77A), Color::Hex(0xB9E4A8),
                             Color::Hex(0xC9B8F0)};
    const Color hair[] = {Color::Hex(0x2A2A33), Color::Hex(0x7A4A22), Color::Hex(0xE0A050), Color::Hex(0x3A2A22)};
    MeshBuilder photos;
    int shot = 0;
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 6; ++column, ++shot) {
            const float x = boardLeft + 0.28f + 0.4f * static_cast<float>(column) + (row == 1 ? 0.06f : 0.0f);
            const float y = boardLow + 0.3f + 0.42f * static_cast<float>(row);
            const float z = north - 0.08f;
            photos.Append(Solids::Cuboid({0.3f, 0.34f, 0.01f}).Paint(kWhite).Move({x, y, z}));
            photos.Append(
                Solids::Cuboid({0.24f, 0.24f, 0.004f}).Paint(grounds[shot % 5]).Move({x, y + 0.025f, z - 0.007f}));
            photos.Append(Solids::Cylinder(0.065f, 0.004f, 10)
                              .Turn({90, 0, 0})
                              .Paint(Color::Hex(0xF6D5BC))
                              .Move({x, y + 0.02f, z - 0.012f}));
            photos.Append(
                Solids::Cuboid({0.14f, 0.05f, 0.004f}).Paint(hair[shot % 4]).Move({x, y + 0.085f, z - 0.013f}));
        }
    site.Mesh(photos, MaterialFor(Indoor(kWhite)));
    // The gang's cups on a wall shelf beside it, won at table tennis, darts and the summer games.
    const float shelfY = kGroundFloor + 1.15f;
    site.Block({{-32.25f, shelfY - 0.04f, north - 0.28f}, {-30.75f, shelfY, north}}, Indoor(Palette::kWoodLight));
    for (const float x : {-32.05f, -30.95f})
        site.Block({{x - 0.02f, shelfY - 0.25f, north - 0.22f}, {x + 0.02f, shelfY - 0.04f, north}},
                   Indoor(Palette::kWoodDark));
    site.Solid({{-32.25f, shelfY - 0.25f, north - 0.28f}, {-30.75f, shelfY + 0.55f, north}});
    const struct {
        float x, height;
        Color metal;
    } kCups[] = {{-31.95f, 0.4f, Color::Hex(0xC9CED6)}, {-31.5f, 0.55f, kGold}, {-31.05f, 0.4f, Color::Hex(0xD98A4A)}};
    for (const auto& cup : kCups)
        site.Mesh(Trophy(cup.height, cup.metal).Move({cup.x, shelfY, north - 0.14f}), MaterialFor(Indoor(kWhite)));
    site.NameBoard({-31.5f, kGroundFloor + 1.9f, north}, 180, {1.5f, 0.28f}, "CHAMPIONS",
                   {.background = kRed, .text = kCream, .frame = kGold});
    // Bunting along the north wall under the ceiling, from the stair to the middle of the hall.
    const float high = kUpperFloor - kSlab - 0.12f;
    for (float x = -30.9f; x < -14; x += 3.3f)
        AddBunting(site, {x, high, north - 0.1f}, {x + 3.3f, high, north - 0.1f}, 0.2f);
    // A rug under the sofa and its table.
    site.Block({{-30.8f, kGroundFloor, 173.3f}, {-23.2f, kGroundFloor + 0.015f, 176.5f}},
               Indoor(Color::Hex(0x3F7A8C), Pattern::Tatami, 1.2f));
}

Spots BuildHouse(Site& site) {
    const Surface outside = Outdoor(kDarkWall, Pattern::Brick, 1.6f);
    Room& hall = site.AddRoom({.area = kWalls,
                               .floor = kGroundFloor,
                               .height = kHallHeight,
                               .floorSurface = Indoor(Color::Hex(0xB9A58A), Pattern::WoodFloor),
                               .wallSurface = Indoor(Color::Hex(0xE9E2D2)),
                               .outside = outside,
                               .hasCeiling = false,
                               .trim = {.baseBand = true}});
    const Spots door = hall.AddDoor(Wall::South, kDoorX - kWalls.min.x, 1.6f, 2.3f);
    hall.AddWindows(Wall::South, 6, 1.4f, 1.3f, 1.1f);
    hall.AddWindows(Wall::East, 3, 1.4f, 1.3f, 1.1f);
    // None behind the stair, nor behind the gang's banner over the sofa.
    for (const float x : {-20.0f, -15.5f, -11.0f, -6.5f})
        hall.AddOpening(
            Wall::North,
            {.kind = Opening::Kind::Window, .along = x - kWalls.min.x, .width = 1.4f, .height = 1.3f, .sill = 1.1f});
    Room& office = site.AddRoom({.area = kWalls,
                                 .floor = kUpperFloor,
                                 .height = kOfficeHeight,
                                 .floorSurface = Indoor(Color::Hex(0xB98A5E), Pattern::WoodFloor),
                                 .wallSurface = Indoor(Color::Hex(0xE8DCC0)),
                                 .ceilingSurface = Indoor(Color::Hex(0xB7A488), Pattern::Planks, 1.2f),
                                 .outside = outside,
                                 .hasFloor = false,
                                 .light = false});
    for (const Wall side : {Wall::South, Wall::North}) office.AddWindows(side, 7, 1.6f, 1.4f, 0.9f);
    // The east wall is the gang's flag's, behind the boss's desk.
    office.AddWindows(Wall::West, 3, 1.6f, 1.4f, 0.9f);
    const Spots stair = AddStair(site);
    const Rect inner{kWalls.min + Vec2{0.1f, 0.1f}, kWalls.max - Vec2{0.1f, 0.1f}};
    site.Slab(inner, kUpperFloor, kSlab, Indoor(Color::Hex(0xB98A5E), Pattern::WoodFloor), Indoor(Palette::kCeiling),
              {kStairHole});
    for (const float x : {-38.0f, -26.0f, -14.0f}) site.CeilingLight({x, kUpperFloor - kSlab, 169}, 9);
    // None right over where one stands in the lounge or before the boss's desk, to hang at the top of the view.
    for (const Vec2& at : {Vec2{-39, 170}, Vec2{-24.5f, 168.5f}, Vec2{-8.5f, 170}})
        site.CeilingLight({at.x, kUpperFloor + kOfficeHeight, at.y}, 7);
    AddLoungeWalls(site);
    DressTheHall(site);
    const Rect outer = OuterFaces(kWalls);
    site.Band(outer, kUpperFloor - kSlab, kSlab + 0.1f, Outdoor(Color::Hex(0x3E424C)));
    site.Roof(outer, kUpperFloor + kOfficeHeight + kSlab, RoofKind::Flat,
              {.surface = Outdoor(Palette::kConcrete, Pattern::Paving), .gables = outside});
    site.NameBoard({kDoorX, kGroundFloor + 2.9f, outer.min.y}, 180, {4.2f, 0.7f}, "HIMAWARI-GUMI",
                   {.background = Color::Hex(0x1F2230), .text = kGold, .frame = kGold});

    Spots spots;
    Spot outside_ = door.At("Outside");
    outside_.position.y = kPathRise;
    spots.Add("Door", outside_);
    spots.Add("Door inside", door.At("Inside"));
    spots.Merge(stair, "Stair/");
    // Rows of members in the hall: five from each point, two metres apart, toward the middle.
    spots.Add("Hall 1", {{-8, kGroundFloor, 166}, -90});
    spots.Add("Hall 2", {{-42, kGroundFloor, 166}, 90});
    spots.Add("Hall 3", {{-8, kGroundFloor, 170.5f}, -90});
    spots.Add("Hall 4", {{-42, kGroundFloor, 170.5f}, 90});
    spots.Add("Office", {{-27, kUpperFloor, 168.5f}, 90});
    // Before the boss's desk, facing it and the flag.
    spots.Add("Boss room", {{-11, kUpperFloor, 170}, 90});
    return spots;
}

/// The second gang's square before its tower: a wide lit entrance under the gang's big sign, painted murals on the
/// walls round it, a hoop, benches, crates and lamps.
void DressTheSquare(Site& site, SceneObject& scenery) {
    constexpr float kFront = 96, kDoorX = -171;
    const Color pink = Color::Hex(0xF27BA5), plum = Color::Hex(0x7A2E45), cream = Color::Hex(0xFFF1F6);
    // The entrance: wide double doors under a solid canopy on two posts, lit from under it at night.
    site.Block({{kDoorX - 1.4f, 0, kFront - 0.06f}, {kDoorX + 1.4f, 2.6f, kFront}}, Outdoor(Color::Hex(0xE9D2DA)));
    for (const float x : {kDoorX - 0.65f, kDoorX + 0.65f})
        site.Block({{x - 0.6f, 0.05f, kFront - 0.1f}, {x + 0.6f, 2.45f, kFront - 0.06f}},
                   Outdoor(Color::Hex(0x5C7FA6)));
    site.Block({{kDoorX - 0.03f, 0.05f, kFront - 0.12f}, {kDoorX + 0.03f, 2.45f, kFront - 0.06f}}, Outdoor(plum));
    site.Block({{kDoorX - 3, 3.0f, kFront - 3}, {kDoorX + 3, 3.3f, kFront}}, Outdoor(plum), 0.03f);
    for (const float x : {kDoorX - 2.7f, kDoorX + 2.7f})
        site.Pillar({x, 0, kFront - 2.7f}, 3.0f, 0.25f, Outdoor(cream));
    site.CeilingLight({kDoorX, 3.0f, kFront - 1.5f}, 9, Site::Hangs::Outdoors);
    site.NameBoard({kDoorX, 3.15f, kFront - 3.0f}, 180, {5.4f, 0.26f}, "ENTRANCE",
                   {.background = plum, .text = cream, .frame = plum, .lit = true});
    site.NameBoard({kDoorX, 5.0f, kFront - 0.01f}, 180, {13, 2.6f}, "MOMOGUMI HQ",
                   {.background = pink, .text = cream, .frame = plum, .lit = true});
    // Murals on a wall along the square's west side and on the low block to its east, bright and friendly.
    site.Block({{-189.8f, 0, 68}, {-189.4f, 3, 90}}, Outdoor(Palette::kConcrete, Pattern::Brick, 1.6f));
    const struct {
        Vec3 at;
        float yaw;
        Vec2 size;
        const char* text;
        Color background, letters;
    } kMurals[] = {
        {{-189.4f, 1.6f, 73.5f}, 90, {9, 2.4f}, "PEACH CREW", Color::Hex(0x7FD1C4), Color::Hex(0xF2478A)},
        {{-189.4f, 1.6f, 84.5f}, 90, {9, 2.4f}, "SMILE!", Color::Hex(0xF5D77A), Color::Hex(0x5A3FA8)},
        {{-146, 1.7f, 96}, -90, {9, 2.6f}, "MOMO STREET", Color::Hex(0xB9A0E8), Color::Hex(0xFFF36B)},
    };
    for (const auto& mural : kMurals)
        site.NameBoard(mural.at, mural.yaw, mural.size, mural.text,
                       {.background = mural.background, .text = mural.letters, .frame = Color::Hex(0x3E3A4A)});
    // A painted half court east of the way to the door, its hoop at the north end.
    const Surface line = Outdoor(kWhite);
    for (const float x : {-164.0f, -152.12f}) site.Block({{x, 0.03f, 74}, {x + 0.12f, 0.045f, 89}}, line);
    site.Block({{-163.88f, 0.03f, 74}, {-152.12f, 0.045f, 74.12f}}, line);
    site.Block({{-161, 0.03f, 82.5f}, {-155, 0.045f, 82.62f}}, line);
    Props::AddBasketballHoop(scenery, {{-158, kPathRise, 89.5f}, 180});
    for (const Spot& bench : {Spot{{-186.5f, kPathRise, 82}, 90}, Spot{{-178.5f, kPathRise, 92.5f}, 180},
                              Spot{{-166.2f, kPathRise, 82.5f}, 90}, Spot{{-180, kPathRise, 72}, 0}})
        Props::AddParkBench(scenery, bench);
    // The crates by the east block stand north of its mural, so as not to cover it from the way in.
    for (const Spot& crate : {Spot{{-188.3f, kPathRise, 66}, 0}, Spot{{-187.2f, kPathRise, 66.2f}, 15},
                              Spot{{-176.8f, kPathRise, 69.5f}, 20}, Spot{{-149, kPathRise, 101.4f}, 0},
                              Spot{{-150.2f, kPathRise, 101.5f}, -10}})
        Props::AddCrate(scenery, crate);
    Props::AddBarrel(scenery, {{-188.6f, kPathRise, 67.3f}, 0});
    for (const Vec3& lamp : {Vec3{-176.5f, kPathRise, 93.5f}, Vec3{-165.5f, kPathRise, 93.5f},
                             Vec3{-188.5f, kPathRise, 88}, Vec3{-147.5f, kPathRise, 70}, Vec3{-175, kPathRise, 78},
                             Vec3{-165, kPathRise, 78}, Vec3{-175, kPathRise, 87}, Vec3{-165, kPathRise, 87}})
        AddLampPost(scenery, lamp, 4);
    // Flower boxes either side of the way in from the lane.
    std::uint64_t seed = 91;
    for (const float x : {-176.5f, -163.5f}) Props::AddFlowerBed(scenery, {{x, kPathRise, 73}, 0}, seed++);
}

Spots Furnish(SceneObject& furniture) {
    Spots spots;
    // The boss's room in the east: the desk before the flag, shelves, a plant, and the beanbag.
    const Props::Prop desk = Props::AddOfficeDesk(furniture, {{-6.9f, kUpperFloor, 170}, -90});
    const Props::Prop chair = Props::AddOfficeChair(furniture, {desk.spots.At("Chair").position, -90});
    spots.Add("Boss seat", chair.spots.At("Seat"));
    // The plate on the front of the desk, toward whoever stands before it.
    Site plate;
    plate.NameBoard({0, 0.5f, 0.325f}, 0, {0.8f, 0.28f}, "BOSS",
                    {.background = kGold, .text = kRed, .frame = Palette::kWoodDark});
    plate.Finish(desk.object, "Boss's plate");
    // On the desk, the boss's toy crown and the gang's biggest cup; by the shelf, a gumball machine.
    SceneObject& crown = furniture.AddChild("Toy crown", {-7.15f, kUpperFloor + 0.72f, 169.45f}, FromEuler(0, 20, 0));
    crown.Add<Model>(ToyCrown().Build(), FurnitureMaterial());
    SceneObject& cup = furniture.AddChild("Desk trophy", {-6.65f, kUpperFloor + 0.72f, 170.5f});
    cup.Add<Model>(Trophy(0.36f, kGold).Build(), FurnitureMaterial());
    AddPiece(furniture, "Gumball machine", {{-5.3f, kUpperFloor, 167.7f}, -90}, GumballMachine(),
             {{-0.2f, 0, -0.2f}, {0.2f, 1.46f, 0.2f}});
    Props::AddShelf(furniture, {{-4.65f, kUpperFloor, 165.5f}, -90});
    Props::AddShelf(furniture, {{-4.65f, kUpperFloor, 174.5f}, -90});
    Props::AddHousePlant(furniture, {{-5.2f, kUpperFloor, 176.1f}, 0}, 3);
    Props::AddHousePlant(furniture, {{-20.4f, kUpperFloor, 164}, 0}, 5);
    // Two armchairs for visitors across the desk, and a drinks machine of the gang's own.
    for (const float z : {167.6f, 172.4f}) Props::AddSofa(furniture, {{-9.3f, kUpperFloor, z}, 90}, 1, 4);
    Props::AddVendingMachine(furniture, {{-19.8f, kUpperFloor, 176.6f}, 180});
    // The lounge in the west: the sofa facing the television over a low table, a fridge, a desk for homework.
    const Props::Prop sofa = Props::AddSofa(furniture, {{-35, kUpperFloor, 168.9f}, 180}, 3, 2);
    spots.Merge(sofa.spots, "Sofa/");
    Props::AddLowTable(furniture, {{-35, kUpperFloor, 166.4f}, 0});
    Props::AddTelevision(furniture, {{-35, kUpperFloor, 163.45f}, 0});
    Props::AddFridge(furniture, {{-44.25f, kUpperFloor, 166.2f}, 90});
    Props::AddOfficeDesk(furniture, {{-41.2f, kUpperFloor, 163.45f}, 0});
    Props::AddOfficeChair(furniture, {{-41.2f, kUpperFloor, 164.5f}, 180});
    // Before the partition, the game corner: a sofa and two beanbags round the television with its console, on a
    // rug; across the way, the snack bar of shelves and a drinks fridge beside the rocking horse.
    Props::AddRug(furniture, {{-23.4f, kUpperFloor, 165.3f}, 90}, {3.3f, 3.8f}, 2);
    Props::AddSofa(furniture, {{-25.7f, kUpperFloor, 165.3f}, 90}, 2, 3);
    const Spot screen{{-21.16f, kUpperFloor, 165.3f}, -90};
    Props::AddTelevision(furniture, screen);
    SceneObject& console = furniture.AddChild("Game console", screen.position, FromEuler(0, screen.yaw, 0));
    MeshBuilder game = Solids::BevelledCuboid({0.3f, 0.07f, 0.22f}, 0.015f).Paint(kWhite).Move({0.45f, 0.485f, 0.22f});
    for (const float x : {0.36f, 0.54f})
        game.Append(Solids::BevelledCuboid({0.12f, 0.03f, 0.07f}, 0.01f)
                        .Paint(x < 0.45f ? kRed : Color::Hex(0x4A8FE0))
                        .Move({x, 0.465f, 0.05f}));
    console.Add<Model>(game.Build(), FurnitureMaterial());
    const struct {
        Vec3 at;
        Color cover;
    } kBeanbags[] = {{{-22.95f, kUpperFloor, 164.25f}, Color::Hex(0xF2478A)},
                     {{-22.85f, kUpperFloor, 166.45f}, Color::Hex(0x3FAF7A)}};
    int bag = 1;
    for (const auto& beanbag : kBeanbags)
        AddPiece(furniture, fmt::format("Beanbag {}", bag++), {beanbag.at, 0}, Beanbag(beanbag.cover),
                 {{-0.5f, 0, -0.5f}, {0.5f, 0.35f, 0.5f}});
    Props::AddGoodsShelf(furniture, {{-21.16f, kUpperFloor, 175.6f}, -90}, 3);
    Props::AddDrinksFridge(furniture, {{-21.16f, kUpperFloor, 174.35f}, -90});
    Props::AddShelf(furniture, {{-44.25f, kUpperFloor, 171}, 90});
    Props::AddHousePlant(furniture, {{-43.7f, kUpperFloor, 164}, 0}, 4);
    SceneObject& darts = furniture.AddChild("Dartboard");
    darts.Add<Model>(Dartboard({-33, kUpperFloor + 1.7f, kWalls.min.y + 0.1f}, 0).Build(), FurnitureMaterial());
    // Downstairs: the sofa under the banner, a pool table in the middle, a bench, drinks, lockers and crates.
    const Props::Prop hallSofa = Props::AddSofa(furniture, {{-27, kGroundFloor, 176.05f}, 180}, 3, 1);
    spots.Merge(hallSofa.spots, "Hall sofa/");
    Props::AddLowTable(furniture, {{-27, kGroundFloor, 173.9f}, 0});
    Props::AddSofa(furniture, {{-30.1f, kGroundFloor, 174.1f}, 90}, 1, 3);
    Props::AddSofa(furniture, {{-23.9f, kGroundFloor, 174.1f}, -90}, 1, 3);
    const Props::Prop pool = Props::AddPoolTable(furniture, {{-24.5f, kGroundFloor, 168.4f}, 90});
    spots.Merge(pool.spots, "Pool table/");
    Props::AddWaitingBench(furniture, {{-14, kGroundFloor, 176.55f}, 180}, 5);
    // Before the gang's flag, the table-tennis table with crates to sit on, and the snacks by the drinks machine.
    AddPiece(furniture, "Table tennis", {{-33.1f, kGroundFloor, 172.9f}, 0}, PingPongTable(),
             {{-1.37f, 0, -0.77f}, {1.37f, 0.78f, 0.77f}});
    Props::AddCrate(furniture, {{-35.3f, kGroundFloor, 172.7f}, 10});
    Props::AddCrate(furniture, {{-30.95f, kGroundFloor, 172.2f}, -15});
    Props::AddGoodsShelf(furniture, {{-44.25f, kGroundFloor, 166.9f}, 90}, 5);
    Props::AddVendingMachine(furniture, {{-44.25f, kGroundFloor, 165}, 90});
    Props::AddLockers(furniture, {{-4.65f, kGroundFloor, 172}, -90}, 6);
    for (const Spot& crate : {Spot{{-5.4f, kGroundFloor, 175.95f}, 0}, Spot{{-6.1f, kGroundFloor, 176.0f}, 12},
                              Spot{{-5.45f, kGroundFloor, 175.3f}, -8}, Spot{{-43.7f, kGroundFloor, 175.9f}, 0},
                              Spot{{-43.75f, kGroundFloor, 175.2f}, 20}, Spot{{-5.3f, kGroundFloor, 164.1f}, 5}})
        Props::AddCrate(furniture, crate);
    Props::AddBarrel(furniture, {{-6.2f, kGroundFloor, 164.1f}, 0});
    spots.Merge(AddJokeSeats(furniture, kUpperFloor));
    return spots;
}
}  // namespace

void BuildHideout(Town& town) {
    Site site;
    Spots spots = BuildHouse(site);
    // Switched on and off as one by the game.
    SceneObject& furniture = town.root.AddChild("YakuzaBiruKagu");
    furniture.Add<StaticGroup>();
    spots.Merge(Furnish(furniture));
    DrawNearOnly(furniture);
    site.Finish(town.scenery, "Hideout");
    // The forecourt between the door and the end of the west road.
    Site forecourt;
    AddPath(forecourt, {{kDoorX - 3, 150}, {kDoorX + 3, OuterFaces(kWalls).min.y}}, 0,
            Outdoor(Palette::kPavement, Pattern::Paving));
    forecourt.Finish(town.scenery, "Hideout forecourt");
    town.spots.Merge(spots, "Hideout/");
}

void BuildSecondGangsTower(Town& town) {
    Site site;
    // A tower block over a yard, lower blocks round it, and a lane from the west road.
    constexpr Rect kTower{{-184, 96}, {-158, 116}};
    HouseStyle tower = HouseStyle::Flats(17);
    tower.walls = Outdoor(Color::Hex(0xF1D6DC), Pattern::Tiles, 1.2f);
    tower.trim = Color::Hex(0xD9778E);
    Spots spots;
    const Spots made = AddBuilding(site,
                                   {.area = kTower,
                                    .floors = 10,
                                    .floorHeight = 3.1f,
                                    .windowsFront = 6,
                                    .windowsSide = 4,
                                    .windowsBack = 6,
                                    .name = {}},  // Its big sign is painted over the entrance.
                                   tower);
    spots.Add("Tower door", made.At("Door"));
    spots.Add("Tower top", made.At("Roof"));
    const struct {
        Rect area;
        int floors;
        Wall front;
        std::uint64_t seed;
    } kBlocks[] = {
        {{{-218, 92}, {-200, 104}}, 3, Wall::East, 21},   {{{-218, 118}, {-202, 132}}, 4, Wall::East, 22},
        {{{-150, 120}, {-132, 134}}, 3, Wall::South, 23}, {{{-146, 90}, {-128, 102}}, 2, Wall::West, 24},
        {{{-200, 140}, {-180, 154}}, 2, Wall::South, 25},
    };
    int number = 1;
    for (const auto& block : kBlocks) {
        const Spots door = AddBuilding(site,
                                       {.area = block.area,
                                        .floors = block.floors,
                                        .floorHeight = 3,
                                        .front = block.front,
                                        .windowsFront = 3,
                                        .windowsSide = 2,
                                        .windowsBack = 3},
                                       HouseStyle::Flats(block.seed));
        spots.Add(fmt::format("Block {} door", number), door.At("Door"));
        if (door.Has("Roof")) spots.Add(fmt::format("Block {} roof", number), door.At("Roof"));
        ++number;
    }
    const Surface paving = Outdoor(Color::Hex(0xD8D2C8), Pattern::Paving, 1.5f);
    AddPath(site, {{-190, 64}, {-146, 94}}, 0, paving);  // The yard.
    for (float x = -186; x < -146; x += 13) AddLampPost(town.scenery, {x, kPathRise, 64.6f}, 4);
    // Planted boxes and a few trees break up the yard.
    for (const float x : {-184.0f, -152.0f})
        for (const float z : {76.0f, 88.0f}) {
            site.Block({{x - 1.6f, 0, z - 1.6f}, {x + 1.6f, 0.5f, z + 1.6f}}, Outdoor(Palette::kConcrete), 0.05f);
            site.Block({{x - 1.4f, 0.5f, z - 1.4f}, {x + 1.4f, 0.6f, z + 1.4f}}, Outdoor(Palette::kSoil));
        }
    SceneObject& things = town.scenery.AddChild("Second gang's square");
    DressTheSquare(site, things);
    DrawWithin(things, kOutdoorDrawDistance);
    SceneObject& object = site.Finish(town.scenery, "Second gang's tower");
    // Trees in three boxes; the north-east one holds flowers, low, so as not to hide the mural behind it.
    std::uint64_t seed = 77;
    SceneObject& trees = AddTreeGroup(town.scenery, "Second gang's trees");
    for (const float x : {-184.0f, -152.0f})
        for (const float z : {76.0f, 88.0f}) {
            if (x > -160 && z > 80)
                Props::AddFlowerBed(town.scenery, {{x, 0.6f, z}, 90}, seed++);
            else
                Props::AddBroadleafTree(trees, {{x, 0.6f, z}, 0}, Props::Broadleaf::Slender, seed++);
        }
    DrawWithin(object, 160);  // Tall enough to show to the end of the haze.
    Site lane;
    AddPath(lane, {{-140, 67}, {TownPlan::kWestRoadX - 6, 73}}, 0, paving);
    lane.Finish(town.scenery, "Second gang's lane");
    town.spots.Merge(spots, "Second gang/");
}

}  // namespace kiramo::Leisure
