#include <fmt/format.h>

#include "content/kits/building/house.h"
#include "content/kits/building/room.h"
#include "content/kits/solids.h"
#include "content/props/home.h"
#include "content/props/outdoors.h"
#include "content/props/school.h"
#include "content/props/shops.h"
#include "content/props/trees.h"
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
constexpr float kGroundFloor = 0.15f, kUpperFloor = 4.23f, kSlab = 0.2f;
constexpr float kHallHeight = kUpperFloor - kSlab - kGroundFloor, kOfficeHeight = 3.3f;
constexpr float kDoorX = TownPlan::kWestRoadX;

const Color kDarkWall = Color::Hex(0x5B5F6B), kGold = Color::Hex(0xE0B450), kRed = Color::Hex(0xB8343F);

MaterialPtr FurnitureMaterial() {
    return Props::PropMaterial(Props::Setting::Indoors);
}

/// A joke seat of the office, named as the game looks for it, its seat spot `seatHeight` up.
Spots AddJokeSeat(SceneObject& parent, const std::string& name, const Spot& at, MeshBuilder mesh, const Box& solid,
                  float seatHeight) {
    SceneObject& seat = parent.AddChild(name, at.position, FromEuler(0, at.yaw, 0));
    seat.Add<Model>(mesh.Build(), FurnitureMaterial());
    SceneObject& body = seat.AddChild("Collider", solid.Center());
    body.Add<Collider>(BoxShape{solid.Size()});
    Spots spots;
    spots.Add(name, {at.position + kUp * seatHeight, at.yaw});
    return spots;
}

MeshBuilder RockingHorse() {
    MeshBuilder horse;
    for (const float x : {-0.22f, 0.22f})
        horse.Append(Solids::Cuboid({0.05f, 0.08f, 1.3f}).Paint(Palette::kWoodDark).Move({x, 0.04f, 0}));
    for (const float x : {-0.2f, 0.2f})
        for (const float z : {-0.35f, 0.35f})
            horse.Append(Solids::Cuboid({0.06f, 0.4f, 0.06f}).Paint(Palette::kWoodLight).Move({x, 0.28f, z}));
    horse.Append(Solids::BevelledCuboid({0.36f, 0.3f, 0.9f}, 0.08f).Paint(Color::Hex(0xF2EBDD)).Move({0, 0.6f, 0}));
    horse.Append(
        Solids::BevelledCuboid({0.22f, 0.45f, 0.22f}, 0.06f).Paint(Color::Hex(0xF2EBDD)).Move({0, 0.9f, 0.42f}));
    horse.Append(Solids::BevelledCuboid({0.2f, 0.2f, 0.34f}, 0.06f).Paint(Color::Hex(0xF2EBDD)).Move({0, 1.12f, 0.6f}));
    horse.Append(Solids::Cuboid({0.06f, 0.3f, 0.3f}).Paint(kRed).Move({0, 1.12f, 0.38f}));  // Its mane.
    horse.Append(Solids::Cuboid({0.38f, 0.04f, 0.36f}).Paint(kRed).Move({0, 0.77f, 0}));    // Its saddle.
    return horse;
}
MeshBuilder Beanbag() {
    return Solids::Sphere(0.55f, 12, 8).Scale({1, 0.6f, 1}).Move({0, 0.3f, 0}).Paint(Color::Hex(0xF29E4C));
}
MeshBuilder CutOutBoard() {
    // A painted hero in a cape, with a round hole where one puts one's face for a photo.
    MeshBuilder board = Solids::Cuboid({1.1f, 1.9f, 0.05f}).Paint(Color::Hex(0x7FB8E8)).Move({0, 0.95f + 0.1f, 0});
    board.Append(Solids::Cuboid({0.7f, 0.8f, 0.02f}).Paint(kRed).Move({0, 0.9f, 0.035f}));
    board.Append(
        Solids::Cylinder(0.14f, 0.02f, 14).Turn({90, 0, 0}).Paint(Color::Hex(0x2A2A33)).Move({0, 1.55f, 0.05f}));
    board.Append(Solids::Cuboid({0.6f, 0.06f, 0.4f}).Paint(Palette::kWoodDark).Move({0, 0.03f, -0.1f}));
    board.Append(
        Solids::Cuboid({0.05f, 1.0f, 0.05f}).Turn({-20, 0, 0}).Paint(Palette::kWoodDark).Move({0, 0.5f, -0.22f}));
    return board;
}
MeshBuilder MassageChair() {
    const Color padding = Color::Hex(0x6A4A3A);
    MeshBuilder chair = Solids::BevelledCuboid({0.8f, 0.44f, 0.75f}, 0.06f).Paint(padding).Move({0, 0.22f, 0});
    chair.Append(
        Solids::BevelledCuboid({0.8f, 0.9f, 0.25f}, 0.08f).Paint(padding).Turn({-12, 0, 0}).Move({0, 0.85f, -0.33f}));
    for (const float x : {-0.36f, 0.36f})
        chair.Append(Solids::BevelledCuboid({0.12f, 0.3f, 0.7f}, 0.04f).Paint(Color::Hex(0x8A6A5A)).Move({x, 0.6f, 0}));
    chair.Append(Solids::BevelledCuboid({0.6f, 0.3f, 0.35f}, 0.05f).Paint(padding).Move({0, 0.15f, 0.52f}));
    return chair;
}

Spots AddJokeSeats(SceneObject& office) {
    Spots spots;
    spots.Merge(AddJokeSeat(office, "GoumonSankakuMokuba", {{-23, kUpperFloor, 174.4f}, 180}, RockingHorse(),
                            {{-0.25f, 0, -0.65f}, {0.25f, 0.8f, 0.65f}}, 0.79f));
    spots.Merge(AddJokeSeat(office, "GoumonKousoku", {{-12.91f, kUpperFloor, 171.2f}, 135.4f}, Beanbag(),
                            {{-0.5f, 0, -0.5f}, {0.5f, 0.35f, 0.5f}}, 0.35f));
    spots.Merge(AddJokeSeat(office, "GoumonHarituke", {{-26, kUpperFloor, 175.6f}, 180}, CutOutBoard(),
                            {{-0.55f, 0, -0.3f}, {0.55f, 2.0f, 0.05f}}, 0));
    spots.Merge(AddJokeSeat(office, "GoumonDenkiIsu", {{-30, kUpperFloor, 175.8f}, 180}, MassageChair(),
                            {{-0.4f, 0, -0.45f}, {0.4f, 0.44f, 0.7f}}, 0.44f));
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
    site.NameBoard({kPartitionX - 0.09f, kUpperFloor + 1.9f, 165.3f}, -90, {3.4f, 1.4f}, "HIMAWARI-GUMI",
                   {.background = Color::Hex(0x1F2230), .text = kGold, .frame = kRed});
    site.NameBoard({kPartitionX - 0.09f, kUpperFloor + 1.6f, 174.6f}, -90, {2.2f, 0.9f}, "NO HOMEWORK ZONE",
                   {.background = Color::Hex(0xF5D77A), .text = Color::Hex(0x7A2E45), .frame = kRed});
    site.NameBoard({-38, kUpperFloor + 1.8f, kWalls.min.y + 0.1f}, 0, {2.2f, 1.0f}, "SNACKS FIRST",
                   {.background = Color::Hex(0x9ED2E6), .text = Color::Hex(0x2E3A66), .frame = kGold});
    site.NameBoard({-33, kUpperFloor + 2.3f, kWalls.max.y - 0.1f}, 180, {2.6f, 0.8f}, "HALL OF FAME",
                   {.background = Color::Hex(0xF7C6D0), .text = Color::Hex(0x7A2E45), .frame = kGold});
    site.NameBoard({-4.6f, kUpperFloor + 2.0f, 170}, -90, {3.8f, 1.4f}, "HIMAWARI-GUMI",
                   {.background = kRed, .text = Color::Hex(0xFFF1C8), .frame = kGold});
    // A red rug before the boss's desk, and a rug in the lounge under the sofa and the table before the television.
    site.Block({{-15.5f, kUpperFloor, 166.5f}, {-9.8f, kUpperFloor + 0.015f, 173.5f}},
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
    hall.AddWindows(Wall::North, 8, 1.4f, 1.3f, 1.1f);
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
    office.AddWindows(Wall::East, 2, 1.6f, 1.4f, 0.9f);  // The gang's flag hangs between them.
    office.AddWindows(Wall::West, 3, 1.6f, 1.4f, 0.9f);
    // The stair climbs east along the north wall, turns at a landing and comes back.
    const Site::Flights flights = site.Stairwell({-41.5f, kGroundFloor, 175.75f}, 90, 1.2f, kUpperFloor - kGroundFloor,
                                                 Indoor(Palette::kWoodDark));
    const Rect inner{kWalls.min + Vec2{0.1f, 0.1f}, kWalls.max - Vec2{0.1f, 0.1f}};
    site.Slab(inner, kUpperFloor, kSlab, Indoor(Color::Hex(0xB98A5E), Pattern::WoodFloor), Indoor(Palette::kCeiling),
              {flights.footprint});
    const Rect& hole = flights.footprint;
    site.Fence({{hole.min.x, kUpperFloor, hole.min.y - 0.05f},
                {hole.max.x + 0.05f, kUpperFloor, hole.min.y - 0.05f},
                {hole.max.x + 0.05f, kUpperFloor, hole.max.y}},
               FenceKind::Railing, 1.0f, Palette::kWoodDark);
    for (const float x : {-38.0f, -26.0f, -14.0f}) site.CeilingLight({x, kUpperFloor - kSlab, 169}, 9);
    for (const float x : {-37.0f, -28.0f, -12.0f}) site.CeilingLight({x, kUpperFloor + kOfficeHeight, 170}, 7);
    AddLoungeWalls(site);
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
    spots.Merge(flights.spots, "Stair/");
    // Rows of members in the hall: five from each point, two metres apart, toward the middle.
    spots.Add("Hall 1", {{-8, kGroundFloor, 166}, -90});
    spots.Add("Hall 2", {{-42, kGroundFloor, 166}, 90});
    spots.Add("Hall 3", {{-8, kGroundFloor, 170.5f}, -90});
    spots.Add("Hall 4", {{-42, kGroundFloor, 170.5f}, 90});
    spots.Add("Office", {{-30, kUpperFloor, 168}, 90});
    spots.Add("Boss room", {{-9, kUpperFloor, 170}, -90});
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
    site.CeilingLight({kDoorX, 3.0f, kFront - 1.5f}, 9);
    site.NameBoard({kDoorX, 3.15f, kFront - 3.0f}, 180, {5.4f, 0.26f}, "ENTRANCE",
                   {.background = plum, .text = cream, .frame = plum, .lit = true});
    site.NameBoard({kDoorX, 5.6f, kFront - 0.01f}, 180, {13, 2.6f}, "MOMOGUMI",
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
    for (const Spot& crate : {Spot{{-188.3f, kPathRise, 66}, 0}, Spot{{-187.2f, kPathRise, 66.2f}, 15},
                              Spot{{-176.8f, kPathRise, 69.5f}, 20}, Spot{{-147.2f, kPathRise, 92.8f}, 0},
                              Spot{{-148.4f, kPathRise, 92.9f}, -10}})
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
    const Props::Prop desk = Props::AddOfficeDesk(furniture, {{-8.2f, kUpperFloor, 170}, -90});
    const Props::Prop chair = Props::AddOfficeChair(furniture, {desk.spots.At("Chair").position, -90});
    spots.Add("Boss seat", chair.spots.At("Seat"));
    Props::AddShelf(furniture, {{-4.65f, kUpperFloor, 165.5f}, -90});
    Props::AddShelf(furniture, {{-4.65f, kUpperFloor, 174.5f}, -90});
    Props::AddHousePlant(furniture, {{-5.2f, kUpperFloor, 176.1f}, 0}, 3);
    Props::AddHousePlant(furniture, {{-20.4f, kUpperFloor, 164}, 0}, 5);
    // Two armchairs for visitors across the desk, and a drinks machine of the gang's own.
    for (const float z : {168.2f, 172.2f}) Props::AddSofa(furniture, {{-15.2f, kUpperFloor, z}, 90}, 1, 4);
    Props::AddVendingMachine(furniture, {{-19.8f, kUpperFloor, 176.6f}, 180});
    // The lounge in the west: the sofa facing the television over a low table, a fridge, a desk for homework.
    const Props::Prop sofa = Props::AddSofa(furniture, {{-35, kUpperFloor, 168.9f}, 180}, 3, 2);
    spots.Merge(sofa.spots, "Sofa/");
    Props::AddLowTable(furniture, {{-35, kUpperFloor, 166.4f}, 0});
    Props::AddTelevision(furniture, {{-35, kUpperFloor, 163.45f}, 0});
    Props::AddFridge(furniture, {{-44.25f, kUpperFloor, 166.2f}, 90});
    Props::AddOfficeDesk(furniture, {{-26, kUpperFloor, 163.45f}, 0});
    Props::AddOfficeChair(furniture, {{-26, kUpperFloor, 164.5f}, 180});
    Props::AddShelf(furniture, {{-44.25f, kUpperFloor, 171}, 90});
    Props::AddHousePlant(furniture, {{-43.7f, kUpperFloor, 164}, 0}, 4);
    SceneObject& darts = furniture.AddChild("Dartboard");
    darts.Add<Model>(Dartboard({-33, kUpperFloor + 1.7f, kWalls.min.y + 0.1f}, 0).Build(), FurnitureMaterial());
    // Downstairs: benches along the walls, a drinks machine, lockers.
    Props::AddWaitingBench(furniture, {{-25, kGroundFloor, 176.55f}, 180}, 5);
    Props::AddWaitingBench(furniture, {{-14, kGroundFloor, 176.55f}, 180}, 5);
    Props::AddVendingMachine(furniture, {{-44.25f, kGroundFloor, 165}, 90});
    Props::AddLockers(furniture, {{-4.65f, kGroundFloor, 172}, -90}, 6);
    spots.Merge(AddJokeSeats(furniture));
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
    std::uint64_t seed = 77;
    for (const float x : {-184.0f, -152.0f})
        for (const float z : {76.0f, 88.0f})
            Props::AddBroadleafTree(town.scenery, {{x, 0.6f, z}, 0}, Props::Broadleaf::Slender, seed++);
    DrawWithin(object, 160);  // Tall enough to show to the end of the haze.
    Site lane;
    AddPath(lane, {{-140, 67}, {TownPlan::kWestRoadX - 6, 73}}, 0, paving);
    lane.Finish(town.scenery, "Second gang's lane");
    town.spots.Merge(spots, "Second gang/");
}

}  // namespace kiramo::Leisure
