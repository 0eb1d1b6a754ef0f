/*
 * Builds the cake shop in two passes that share one wall rectangle and floor height. The shell,
 * with its door, windows, sign and paving, is gathered in a Site and becomes scenery when that is
 * finished; the furnishings are props under an object of their own, passed to DrawNearOnly. Both
 * passes return named spots, which are merged and given to the town under "Cake shop/". A Rect
 * lies flat, so its y is the world's z, and south is the smaller y.
 */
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

/// Its inside takes in the lit box of the game; the door opens south onto the home road's pavement.
constexpr Rect kWalls{{181.7f, -58.8f}, {189.8f, -52.1f}};
constexpr float kFloor = 0.15f, kHeight = 3.0f;
// Halfway between the side walls: (181.7 + 189.8) / 2.
constexpr float kDoorX = 185.75f;

const Color kPink = Color::Hex(0xF4A7B9), kCream = Color::Hex(0xFFF4E6);

Spots BuildRoom(Site& site) {
    StoreyLook look;
    look.floor = Indoor(Color::Hex(0xF3E4E1), Pattern::Tiles, 0.4f);
    look.inside = Indoor(kCream);
    look.outside = Outdoor(Color::Hex(0xFBE3E8), Pattern::Siding);
    look.roof = Outdoor(Palette::kConcrete, Pattern::Paving);
    Room& room = AddStorey(site, kWalls, kFloor, kHeight, look);
    // The door is placed by its distance from the wall's west end, here 185.75 - 181.7 = 4.05 m.
    const Spots door = room.AddDoor(Wall::South, kDoorX - kWalls.min.x, 1.0f, 2.1f);
    room.AddWindows(Wall::South, 2, 2.0f, 1.6f, 0.6f);
    room.AddWindows(Wall::East, 2, 1.2f, 1.2f, 0.9f);
    const float front = OuterFaces(kWalls).min.y;
    site.Awning({kDoorX, kFloor + 2.55f, front}, 180, 6.0f, 1.2f, kPink);
    site.NameBoard({kDoorX, kFloor + 2.95f, front}, 180, {3.4f, 0.42f}, "PATISSERIE ICHIGO",
                   {.background = kCream, .text = Color::Hex(0xC2506E), .frame = kPink, .lit = true});
    AddApron(site, {{181, -60.9f}, {190.5f, front}}, 0.1f, Outdoor(Color::Hex(0xE8DCD6), Pattern::Paving));

    Spots spots;
    Spot outside = door.At("Outside");
    // The paving's top is at 0.1, a step of 0.05 below the room's floor, so whoever stands outside
    // must be lowered to it.
    outside.position.y = 0.1f;
    spots.Add("Door", outside);
    spots.Add("Door inside", door.At("Inside"));
    return spots;
}
/// The cases of cakes across the room facing the door, the till beside them, shelves of boxed sweets behind, and a
/// small table by the window for those who eat theirs here.
Spots Furnish(SceneObject& furniture) {
    Spots spots;
    constexpr float kCaseZ = -55.2f;
    const Props::Prop first = Props::AddCakeCase(furniture, {{184.6f, kFloor, kCaseZ}, 180});
    Props::AddCakeCase(furniture, {{186.0f, kFloor, kCaseZ}, 180});
    const Props::Prop till = Props::AddShopCounter(furniture, {{187.75f, kFloor, kCaseZ}, 180});
    // Only the first case gives spots; the second is there for show.
    spots.Add("Clerk", first.spots.At("Clerk"));
    spots.Add("Customer", first.spots.At("Customer"));
    spots.Add("Till", till.spots.At("Clerk"));
    spots.Add("Till customer", till.spots.At("Customer"));
    for (const float x : {183.6f, 185.6f, 187.6f}) Props::AddShelf(furniture, {{x, kFloor, kWalls.max.y - 0.1f}, 180});
    const Props::Prop table = Props::AddCafeTable(furniture, {{183.4f, kFloor, -57.4f}, 0});
    // BuildSeats picks out chairs by how the last part of a spot's name starts, so these must keep
    // "Seat" to be sat on.
    AddNumbered(spots, "Seat", table.spots.At("Seat 1"));
    AddNumbered(spots, "Seat", table.spots.At("Seat 2"));
    Props::AddHousePlant(furniture, {{189.2f, kFloor, -58.2f}, 0}, 4);
    return spots;
}
}  // namespace

void BuildCakeShop(Town& town) {
    Site site;
    Spots spots = BuildRoom(site);
    SceneObject& furniture = town.scenery.AddChild("Cake shop furniture");
    spots.Merge(Furnish(furniture));
    DrawNearOnly(furniture);
    site.Finish(town.scenery, "Cake shop");
    town.spots.Merge(spots, "Cake shop/");
}

}  // namespace kiramo::TownParts
