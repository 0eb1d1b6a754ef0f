#include <cmath>

#include <fmt/format.h>

#include "content/kits/solids.h"
#include "content/props/home.h"
#include "content/props/outdoors.h"
#include "content/props/shops.h"
#include "content/props/trees.h"
#include "content/town/shops/shop_parts.h"
#include "content/town/shops/shops.h"
#include "content/town/town.h"
#include "platform/render/static_group.h"
#include "platform/scene/scene_object.h"

namespace kiramo::TownParts {

namespace {
using namespace Building;
using namespace ShopParts;

// The dining room and, east of it through a wide opening, the chef's side of the bar. Their insides take in the
// two boxes in which the game counts the player as in the shop.
constexpr Rect kDiningWalls{{93.3f, -30.75f}, {104.5f, -20.95f}};
constexpr Rect kKitchenWalls{{104.6f, -27.4f}, {107.4f, -21.1f}};
constexpr float kFloor = 0.1f, kHeight = 3.0f;
constexpr float kDoorX = 100.2f;
/// The bar stands in the opening between the two rooms, from its south end to its north.
constexpr float kBarSouth = -27.25f, kBarNorth = -21.25f;
constexpr float kBarX = 104.5f;
/// The raised seating along the west wall, a step up, laid with mats.
constexpr Rect kPlatform{{93.4f, -30.65f}, {98.4f, -21.05f}};
constexpr float kPlatformTop = kFloor + 0.24f;

const Color kCedar = Color::Hex(0xC9A074), kIndigo = Color::Hex(0x33406B), kPassage = Color::Hex(0x2B2622);

Spots BuildRooms(Site& site) {
    StoreyLook look;
    look.floor = Indoor(Color::Hex(0xB9A58A), Pattern::Tiles, 0.45f);
    look.inside = Indoor(Color::Hex(0xF1E6D0));
    look.outside = Outdoor(Color::Hex(0xE9DFCB), Pattern::Planks, 0.9f);
    look.roof = Outdoor(Color::Hex(0x5F6670), Pattern::RoofTiles);
    look.roofKind = RoofKind::Hip;
    look.trim = Palette::kWoodDark;
    Room& dining = AddStorey(site, kDiningWalls, kFloor, kHeight, look);
    const Spots door = dining.AddDoor(Wall::North, kDoorX - kDiningWalls.min.x, 1.2f, 2.0f);
    dining.AddWindows(Wall::North, 2, 1.4f, 1.0f, 1.0f);
    dining.AddWindows(Wall::West, 3, 1.2f, 0.9f, 1.2f);
    const float barMiddle = (kBarSouth + kBarNorth) / 2 - kDiningWalls.min.y;
    dining.AddOpening(Wall::East,
                      {.kind = Opening::Kind::Gap, .along = barMiddle, .width = kBarNorth - kBarSouth, .height = 2.5f});
    // The kitchen leans on the dining room's east wall, and has a floor of its own beside the other's.
    Room& kitchen = site.AddRoom({.area = kKitchenWalls,
                                  .floor = kFloor,
                                  .height = kHeight,
                                  .floorSurface = Indoor(Palette::kTile, Pattern::Tiles, 0.3f),
                                  .wallSurface = Indoor(Palette::kTile, Pattern::Tiles, 0.3f),
                                  .outside = look.outside,
                                  .hasFloor = false,
                                  .trim = {.frameColor = Palette::kWoodDark}});
    kitchen.LeaveOut(Wall::West);
    kitchen.AddWindows(Wall::East, 1, 1.0f, 0.8f, 1.2f);
    // The staff come in at the back: the bar fills the opening to the dining room.
    const Spots staffDoor = kitchen.AddDoor(Wall::South, 1.5f, 0.9f, 2.0f);
    const Rect kitchenOuter = OuterFaces(kKitchenWalls);
    site.Slab({{kKitchenWalls.min.x, kitchenOuter.min.y}, kitchenOuter.max}, kFloor, 0.2f, kitchen.Plan().floorSurface,
              look.outside);
    // A lean-to of the same tiles, falling east from under the dining room's eaves.
    RoofLook roof{.surface = look.roof, .gables = look.outside, .pitch = 30, .overhang = 0.25f, .shedFalls = 90};
    site.Roof({{kKitchenWalls.min.x, kitchenOuter.min.y}, kitchenOuter.max}, kFloor + kHeight + 0.2f, RoofKind::Shed,
              roof);

    // The front: a dark indigo curtain over the door, a lantern beside it, and the board over both.
    const float front = OuterFaces(kDiningWalls).max.y;
    for (int panel = 0; panel < 3; ++panel) {
        const float x = kDoorX - 0.45f + 0.45f * static_cast<float>(panel);
        site.Faces(Box::Around({x, kFloor + 1.85f, front + 0.06f}, {0.42f, 0.55f, 0.015f}),
                   {Outdoor(kIndigo), Outdoor(kIndigo), Outdoor(kIndigo), Outdoor(kIndigo), Outdoor(kIndigo),
                    Outdoor(kIndigo)});
    }
    site.Faces(Box::Around({kDoorX, kFloor + 2.14f, front + 0.05f}, {1.5f, 0.05f, 0.05f}),
               {Outdoor(kCedar), Outdoor(kCedar), Outdoor(kCedar), Outdoor(kCedar), Outdoor(kCedar), Outdoor(kCedar)});
    // A paper lantern on a bracket, round and ribbed, with black caps; it glows from within after dark.
    const Vec3 hang{kDoorX + 1.3f, kFloor + 1.9f, front + 0.35f};
    MeshBuilder paper;
    for (int band = 0; band < 4; ++band) {
        const float y0 = 0.06f + 0.1f * static_cast<float>(band), y1 = y0 + 0.1f;
        const auto radius = [](float y) { return 0.2f * std::sin(kPi * (y - 0.02f) / 0.48f) + 0.02f; };
        paper.Append(
            Solids::Lathe({{radius(y0), y0}, {radius((y0 + y1) / 2) + 0.008f, (y0 + y1) / 2}, {radius(y1), y1}}, 10)
                .Paint(band % 2 ? Palette::kRed : Palette::kRed.Shaded(0.92f)));
    }
    site.Mesh(paper.Move(hang), Materials::Named("Paper lantern", {.nightGlow = Color::Hex(0xFF8A5C)}));
    MeshBuilder caps = Solids::Cylinder(0.1f, 0.06f, 10).Paint(Color::Hex(0x2A2A30));
    caps.Append(Solids::Cylinder(0.1f, 0.06f, 10).Move({0, 0.46f, 0}).Paint(Color::Hex(0x2A2A30)));
    caps.Append(Solids::Cylinder(0.012f, 0.3f, 4).Move({0, 0.52f, 0}).Paint(Color::Hex(0x2A2A30)));
    caps.Append(Solids::Cuboid({0.03f, 0.03f, 0.4f}).Move({0, 0.83f, -0.2f}).Paint(Color::Hex(0x2A2A30)));
    site.Mesh(caps.Move(hang), MaterialFor(Outdoor(kWhite)));
    site.NameBoard({kDoorX - 2.2f, kFloor + 2.55f, front}, 0, {3.0f, 0.55f}, "SUSHI HANA",
                   {.background = Color::Hex(0xF5ECD7), .text = kIndigo, .frame = Palette::kWoodDark, .lit = true});
    // A path of stepping stones from the street, across a narrow front garden of raked pale gravel.
    AddApron(site, {{kDoorX - 0.8f, front}, {kDoorX + 0.8f, -18.4f}}, 0.05f,
             Outdoor(Color::Hex(0xBFB8AC), Pattern::Paving));
    AddApron(site, {{kDiningWalls.min.x - 0.1f, front}, {kDiningWalls.max.x + 0.1f, -18.5f}}, 0.03f,
             Outdoor(Color::Hex(0xDCD6C8), Pattern::Lino, 0.6f));

    // The raised seating: mats on a wooden step, its edge a board one sits down on to take off one's shoes.
    site.Faces({{kPlatform.min.x, kFloor, kPlatform.min.y}, {kPlatform.max.x, kPlatformTop, kPlatform.max.y}},
               {Indoor(kCedar), Indoor(kCedar), Indoor(Palette::kTatami, Pattern::Tatami, 0.9f), Indoor(kCedar),
                Indoor(kCedar), Indoor(kCedar)});
    site.Solid({{kPlatform.min.x, kFloor, kPlatform.min.y}, {kPlatform.max.x, kPlatformTop, kPlatform.max.y}});

    site.CeilingLight({95.9f, kFloor + kHeight, -25.85f});
    // Across the back wall, seen through the door from the street: the day's fish on a wooden board, and a noren
    // over the way to the washroom.
    site.NameBoard({kDoorX - 0.4f, kFloor + 2.05f, kDiningWalls.min.y + 0.1f}, 0, {4.2f, 0.5f},
                   "MAGURO  SALMON  EBI  TAMAGO",
                   {.background = Color::Hex(0xE9D3AE), .text = Color::Hex(0x2A2A30), .frame = Palette::kWoodDark});
    // The way itself, a dark opening behind the noren.
    site.Faces(
        Box::Around({kDoorX + 0.01f, kFloor + 0.95f, kDiningWalls.min.y + 0.11f}, {0.92f, 1.9f, 0.01f}),
        {Indoor(kPassage), Indoor(kPassage), Indoor(kPassage), Indoor(kPassage), Indoor(kPassage), Indoor(kPassage)});
    for (int panel = 0; panel < 2; ++panel) {
        const float x = kDoorX - 0.2f + 0.42f * static_cast<float>(panel);
        site.Faces(
            Box::Around({x, kFloor + 1.55f, kDiningWalls.min.y + 0.14f}, {0.4f, 0.6f, 0.012f}),
            {Indoor(kIndigo), Indoor(kIndigo), Indoor(kIndigo), Indoor(kIndigo), Indoor(kIndigo), Indoor(kIndigo)});
    }

    Spots spots;
    Spot outside = door.At("Outside");
    outside.position.y = 0.05f;
    spots.Add("Door", outside);
    spots.Add("Door inside", door.At("Inside"));
    Spot back = staffDoor.At("Outside");
    back.position.y = 0.05f;
    spots.Add("Staff door", back);
    AddApron(site, {{105.2f, -29.5f}, {107.0f, OuterFaces(kKitchenWalls).min.y}}, 0.05f,
             Outdoor(Color::Hex(0xBFB8AC), Pattern::Paving));
    return spots;
}
/// The furniture: the bar in the opening with its stools, low tables on the mats, and the chef's bench and sink.
Spots Furnish(SceneObject& inside, Site& site) {
    Spots spots;
    // Two bars end to end, their tops just meeting, facing west into the dining room.
    for (const float z : {-25.78f, -22.72f}) {
        const Props::Prop bar = Props::AddSushiCounter(inside, {{kBarX, kFloor, z}, -90}, 4);
        if (!spots.Has("Clerk")) spots.Add("Clerk", bar.spots.At("Clerk"));
        for (int stool = 1; stool <= 4; ++stool) {
            AddNumbered(spots, "Seat", bar.spots.At(fmt::format("Seat {}", stool)));
            AddNumbered(spots, "Plate", bar.spots.At(fmt::format("Item {}", stool)));
        }
    }
    // The seats on the mats, where one kneels on a cushion.
    for (const float z : {-28.5f, -25.8f, -23.1f}) {
        const Props::Prop table = Props::AddLowTable(inside, {{95.9f, kPlatformTop, z}, 90});
        for (int seat = 1; seat <= 4; ++seat) AddNumbered(spots, "Seat", table.spots.At(fmt::format("Seat {}", seat)));
    }
    Props::AddHousePlant(inside, {{98.9f, kFloor, -30.2f}, 0}, 3);
    Props::AddHousePlant(inside, {{98.9f, kFloor, -21.5f}, 0}, 5);
    // The kitchen's working top along its east wall, with a sink let into it.
    const Rect kitchen = kKitchenWalls;
    AddBox(site,
           {{kitchen.max.x - 0.7f, kFloor, kitchen.min.y + 0.15f},
            {kitchen.max.x - 0.1f, kFloor + 0.9f, kitchen.max.y - 0.15f}},
           Indoor(Palette::kMetal), Indoor(Color::Hex(0xE8E4DC)));
    site.Faces(Box::Around({kitchen.max.x - 0.4f, kFloor + 0.902f, -23.5f}, {0.4f, 0.004f, 0.5f}),
               {Indoor(Palette::kNavy), Indoor(Palette::kNavy), Indoor(Color::Hex(0x6B7480)), Indoor(Palette::kNavy),
                Indoor(Palette::kNavy), Indoor(Palette::kNavy)});
    return spots;
}

/// A board of nigiri before the middle stools, and a cup of green tea: what the game shows when one orders.
void AddSushiSet(Site& site, const Spot& plate) {
    const Vec3 at = plate.position;
    AddBox(site, Box::Around(at + Vec3{0, 0.035f, 0}, {0.14f, 0.03f, 0.34f}), Indoor(kCedar), Indoor(kCedar));
    const Color toppings[] = {Color::Hex(0xF28C5B), Palette::kRed,        Palette::kYellow,
                              Color::Hex(0xF6B7A8), Color::Hex(0xF28C5B), Palette::kRed};
    MeshBuilder pieces;
    for (int piece = 0; piece < 6; ++piece) {
        const Vec3 middle = at + Vec3{0, 0.05f, -0.14f + 0.056f * static_cast<float>(piece)};
        pieces.Append(
            Solids::BevelledCuboid({0.07f, 0.03f, 0.04f}, 0.01f).Move(middle + Vec3{0, 0.015f, 0}).Paint(kWhite));
        pieces.Append(Solids::BevelledCuboid({0.08f, 0.012f, 0.045f}, 0.004f)
                          .Move(middle + Vec3{0, 0.036f, 0})
                          .Paint(toppings[piece]));
    }
    pieces.Append(Solids::Cylinder(0.035f, 0.08f, 10).Move(at + Vec3{0.02f, 0, 0.26f}).Paint(Color::Hex(0xE9E2D0)));
    site.Mesh(pieces, MaterialFor(Indoor(kWhite)));
}
}  // namespace

void BuildSushiShop(Town& town) {
    Site site;
    Spots spots = BuildRooms(site);
    site.Finish(town.scenery, "Sushi shop");

    // What the game shows only while the camera is inside: the furniture, and the sushi on the bar.
    SceneObject& inside = town.root.AddChild("Mesh_SusiyaNaka");
    inside.Add<StaticGroup>();
    Site fittings;
    spots.Merge(Furnish(inside, fittings));
    fittings.Finish(inside, "Kitchen");
    DrawNearOnly(inside);
    Props::AddStoneLantern(town.scenery, {{95.2f, 0.03f, -19.6f}, 180});
    for (const float x : {94.0f, 97.6f, 103.4f}) Props::AddBush(town.scenery, {{x, 0.03f, -19.7f}, 0}, 17);
    SceneObject& sushi = town.root.AddChild("Mesh_SusiSet");
    sushi.Add<StaticGroup>();
    Site set;
    AddSushiSet(set, spots.At("Plate 03"));
    set.Finish(sushi, "Sushi set");
    DrawNearOnly(sushi);
    town.spots.Merge(spots, "Sushi shop/");
}

}  // namespace kiramo::TownParts
