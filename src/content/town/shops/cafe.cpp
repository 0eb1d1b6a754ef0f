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

const Color kGreen = Color::Hex(0x5E9E7A);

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
    site.NameBoard({kDoorX, kFloor + 2.95f, front}, 0, {3.2f, 0.42f}, "CAFE KOMOREBI",
                   {.background = Color::Hex(0xF7EFE0), .text = Color::Hex(0x3E6B52), .frame = Palette::kWoodDark});
    // A terrace of paving between the door and the pavement.
    AddApron(site, {{112, front}, {126, -76.2f}}, 0.1f, Outdoor(Color::Hex(0xE3D3BD), Pattern::Paving));

    Spots spots;
    spots.Add("Door", door.At("Outside"));
    spots.Add("Door inside", door.At("Inside"));
    return spots;
}
}  // namespace

void BuildCafe(Town& town) {
    Site site;
    Spots spots = BuildRoom(site);
    site.Finish(town.scenery, "Cafe");
    town.spots.Merge(spots, "Cafe/");
}

}  // namespace kiramo::TownParts
