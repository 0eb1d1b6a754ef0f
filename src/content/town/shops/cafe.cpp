#include <fmt/format.h>

#include "content/kits/solids.h"
#include "content/props/home.h"
#include "content/props/shops.h"
#include "content/town/shops/shop_parts.h"
#include "content/town/shops/shops.h"
#include "content/town/town.h"
#include "platform/scene/scene_object.h"

namespace kiramo::TownParts {

namespace {
using namespace Building;
using namespace ShopParts;

/// Its inside takes in the lit box of the game; the door faces the home road to the north.
constexpr Rect kWalls{{112.9f, -101.4f}, {124.7f, -86.5f}};
constexpr float kFloor = 0.15f, kHeight = 3.0f;
constexpr float kDoorX = 118.8f;

const Color kGreen = Color::Hex(0x5E9E7A), kCream = Color::Hex(0xF6EBD9);

/// The bar, along x: its clerk's side to the south, its stools to the north.
constexpr Rect kBar{{114.4f, -98.1f}, {123.2f, -97.5f}};
constexpr float kBarHeight = 1.0f, kStoolHeight = 0.72f;
constexpr int kStools = 6;
/// The tables for two, two by the door and two further in.
constexpr Vec2 kTables[] = {{115.6f, -89.2f}, {121.9f, -89.2f}, {115.6f, -93.3f}, {121.9f, -93.3f}};

Spots BuildRoom(Site& site) {
    StoreyLook look;
    look.floor = Indoor(Palette::kWoodFloor, Pattern::WoodFloor);
    look.inside = Indoor(Color::Hex(0xF3E6D2));
    look.outside = Outdoor(Palette::kBrick, Pattern::Brick);
    look.trim = Palette::kWoodDark;
    Room& room = AddStorey(site, kWalls, kFloor, kHeight, look);
    const Spots door = room.AddDoor(Wall::North, kDoorX - kWalls.min.x, 1.0f, 2.1f);
    room.AddWindows(Wall::North, 2, 2.2f, 1.7f, 0.6f);
    room.AddWindows(Wall::East, 3, 1.6f, 1.5f, 0.8f);
    room.AddWindows(Wall::West, 3, 1.6f, 1.5f, 0.8f);
    const float front = OuterFaces(kWalls).max.y;
    site.Awning({kDoorX, kFloor + 2.55f, front}, 0, 3.2f, 1.3f, kGreen);
    site.NameBoard(
        {kDoorX, kFloor + 2.95f, front}, 0, {3.2f, 0.42f}, "CAFE KOMOREBI",
        {.background = Color::Hex(0xF7EFE0), .text = Color::Hex(0x3E6B52), .frame = Palette::kWoodDark, .lit = true});
    // A terrace of paving between the door and the pavement.
    AddApron(site, {{112, front}, {126, -76.2f}}, 0.1f, Outdoor(Color::Hex(0xE3D3BD), Pattern::Paving));

    for (const float z : {-89.5f, -98.5f}) site.CeilingLight({kDoorX, kFloor + kHeight, z});

    Spots spots;
    Spot outside = door.At("Outside");
    outside.position.y = 0.1f;
    spots.Add("Door", outside);
    spots.Add("Door inside", door.At("Inside"));
    return spots;
}
/// A high stool: a round padded seat on a chrome post. Its top is where one sits.
void AddBarStool(Site& site, const Vec3& foot) {
    MeshBuilder stool = Solids::Cylinder(0.2f, 0.03f, 12).Paint(Palette::kMetal);
    stool.Append(Solids::Cylinder(0.035f, kStoolHeight - 0.1f, 8).Move({0, 0.03f, 0}).Paint(Palette::kMetal));
    stool.Append(Solids::Cylinder(0.16f, 0.02f, 12).Move({0, 0.3f, 0}).Paint(Palette::kMetal));
    stool.Append(Solids::Cylinder(0.19f, 0.08f, 12).Move({0, kStoolHeight - 0.08f, 0}).Paint(kGreen));
    site.Mesh(stool.Move(foot), MaterialFor(Indoor(kWhite)));
    site.Solid(Box::Around(foot + kUp * (kStoolHeight / 2), {0.38f, kStoolHeight, 0.38f}));
}

/// The bar along the back, high enough for the stools, with the cups and the coffee machine behind it; the tables
/// for two by the windows.
Spots Furnish(SceneObject& furniture, Site& site) {
    Spots spots;
    const Surface wood = Indoor(Palette::kWoodDark), top = Indoor(Palette::kWoodLight);
    // The bar's front is panelled in boards, so that it reads as a bar through the door and not as a blank board.
    AddBox(site, {{kBar.min.x, kFloor, kBar.min.y}, {kBar.max.x, kFloor + kBarHeight - 0.05f, kBar.max.y}}, wood,
           Indoor(Palette::kWoodDark, Pattern::Planks, 0.6f));
    AddBox(site,
           {{kBar.min.x - 0.05f, kFloor + kBarHeight - 0.05f, kBar.min.y - 0.05f},
            {kBar.max.x + 0.05f, kFloor + kBarHeight, kBar.max.y + 0.1f}},
           top, top);
    // The back counter against the south wall, and on it the machine and a row of cups.
    const float back = kWalls.min.y + 0.1f;
    AddBox(site, {{kBar.min.x, kFloor, back}, {kBar.max.x, kFloor + 0.9f, back + 0.5f}}, top, Indoor(kCream));
    AddBox(site, {{117.2f, kFloor + 0.9f, back + 0.05f}, {117.9f, kFloor + 1.5f, back + 0.45f}},
           Indoor(Palette::kMetal), Indoor(Color::Hex(0x4A4A52)));
    MeshBuilder cups;
    for (int cup = 0; cup < 8; ++cup)
        cups.Append(Solids::Cylinder(0.045f, 0.09f, 8)
                        .Move({119 + 0.16f * static_cast<float>(cup), kFloor + 0.9f, back + 0.25f})
                        .Paint(cup % 2 ? kWhite : kCream));
    site.Mesh(cups, MaterialFor(Indoor(kWhite)));
    // A shelf of coffee tins on the wall above the back counter.
    AddBox(site, {{kBar.min.x, kFloor + 1.8f, back}, {kBar.max.x, kFloor + 1.84f, back + 0.3f}}, wood, wood);
    MeshBuilder tins;
    const Color tinColors[] = {Palette::kRed, kGreen, Palette::kYellow, Palette::kNavy};
    for (int tin = 0; tin < 12; ++tin)
        tins.Append(Solids::Cylinder(0.07f, 0.18f, 8)
                        .Move({kBar.min.x + 0.4f + 0.55f * static_cast<float>(tin), kFloor + 1.84f, back + 0.15f})
                        .Paint(tinColors[tin % 4]));
    site.Mesh(tins, MaterialFor(Indoor(kWhite)));
    // Over the shelf, the menu; over the bar, lamps hanging on cords.
    site.NameBoard({(kBar.min.x + kBar.max.x) / 2, kFloor + 2.3f, back}, 0, {3.6f, 0.5f}, "COFFEE  TEA  CAKE",
                   {.background = Color::Hex(0x2F3B33), .text = kCream, .frame = Palette::kWoodDark});
    MeshBuilder cords, shades;
    for (int lamp = 0; lamp < 4; ++lamp) {
        const float x = kBar.min.x + 1.2f + 2.1f * static_cast<float>(lamp), z = (kBar.min.y + kBar.max.y) / 2;
        cords.Append(
            Solids::Cylinder(0.008f, 0.7f, 4).Move({x, kFloor + kHeight - 0.7f, z}).Paint(Color::Hex(0x2A2A30)));
        shades.Append(Solids::Lathe({{0.02f, 0.2f}, {0.16f, 0.02f}, {0.17f, 0}}, 10)
                          .Move({x, kFloor + kHeight - 0.92f, z})
                          .Paint(Color::Hex(0xF6DFA8)));
    }
    site.Mesh(cords, MaterialFor(Indoor(kWhite)));
    site.Mesh(shades, LightFitting());
    spots.Add("Clerk", {{118.8f, kFloor, (kBar.min.y + back + 0.5f) / 2}, 0});
    for (int stool = 0; stool < kStools; ++stool) {
        const Vec3 foot{kBar.min.x + 0.8f + 1.4f * static_cast<float>(stool), kFloor, kBar.max.y + 0.5f};
        AddBarStool(site, foot);
        AddNumbered(spots, "Counter seat", {foot + kUp * kStoolHeight, 180});
    }
    for (const Vec2& middle : kTables) {
        const Props::Prop table = Props::AddCafeTable(furniture, {{middle.x, kFloor, middle.y}, 0});
        for (int seat = 1; seat <= 2; ++seat)
            AddNumbered(spots, "Table seat", table.spots.At(fmt::format("Seat {}", seat)));
    }
    Props::AddHousePlant(furniture, {{kWalls.min.x + 0.5f, kFloor, kWalls.max.y - 0.5f}, 0}, 1);
    Props::AddHousePlant(furniture, {{kWalls.max.x - 0.5f, kFloor, kWalls.max.y - 0.5f}, 0}, 2);
    return spots;
}
}  // namespace

void BuildCafe(Town& town) {
    Site site;
    Spots spots = BuildRoom(site);
    site.Finish(town.scenery, "Cafe");
    SceneObject& furniture = town.scenery.AddChild("Cafe furniture");
    Site fittings;
    spots.Merge(Furnish(furniture, fittings));
    fittings.Finish(furniture, "Fittings");
    DrawNearOnly(furniture);
    town.spots.Merge(spots, "Cafe/");
}

}  // namespace kiramo::TownParts
