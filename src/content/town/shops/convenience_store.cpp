#include <utility>

#include <fmt/format.h>

#include "content/kits/roads/street_furniture.h"
#include "content/kits/solids.h"
#include "content/props/outdoors.h"
#include "content/props/shops.h"
#include "content/town/shops/shop_parts.h"
#include "content/town/shops/shops.h"
#include "content/town/town.h"
#include "conversation/shops/shopping.h"
#include "platform/physics/collider.h"
#include "platform/render/emitter.h"
#include "platform/scene/scene_object.h"

namespace kiramo::TownParts {

namespace {
using namespace Building;
using namespace ShopParts;
using Building::Surface;

/// The walls' middle lines. The sales floor takes in the whole room, the lit box of the game among it.
constexpr Rect kWalls{{-21, -33}, {-5, -14}};
constexpr float kFloor = 0.15f, kHeight = 3.0f;
constexpr float kDoorX = -8, kDoorWidth = 1.6f;
constexpr float kCarParkTop = 0.05f, kApronTop = 0.1f;
/// The things before the glass are left out of the picture as far off as the street's own lamps and signs are.
constexpr float kStreetThingsDrawDistance = 90;
constexpr float kBayWidth = 2.5f;
constexpr float kIslands[] = {-17.6f, -14.6f};  ///< The lines along which the islands' shelves stand back to back.
constexpr std::pair<float, int> kBayRows[] = {{-20.5f, 4}, {-5.5f, 5}};  ///< West edge and bays of each row.

const Color kStripeGreen = Color::Hex(0x3FAE6A), kStripeOrange = Palette::kOrange;
const BoardColors kBoard{
    .background = Palette::kTrim, .text = Color::Hex(0x2E8A55), .frame = kStripeGreen, .lit = true};

/// The room, its glass front and the stripes that tell a convenience store from a street away.
Spots BuildShop(Site& site) {
    StoreyLook look;
    look.floor = Indoor(Color::Hex(0xD9DEE0), Pattern::Tiles, 0.5f);
    look.inside = Indoor(Color::Hex(0xEDEFEA));
    look.outside = Outdoor(Color::Hex(0xF2F2EE), Pattern::Tiles, 0.9f);
    Room& room = AddStorey(site, kWalls, kFloor, kHeight, look);
    const Spots door = room.AddDoor(Wall::North, kDoorX - kWalls.min.x, kDoorWidth, 2.1f);
    // A shop front of glass to either side of the door, and windows down the side that faces the car park's end.
    room.AddWindows(Wall::North, 4, 2.3f, 2.0f, 0.35f);
    // The east wall is left blank inside for the shelves behind the counter; two small windows light the till.
    room.AddWindows(Wall::East, 2, 1.0f, 0.6f, 1.9f);
    const Rect outer = OuterFaces(kWalls);
    const float wallTop = kFloor + kHeight + 0.2f;
    site.Band(outer, wallTop - 0.62f, 0.16f, Outdoor(kStripeOrange), 0.04f);
    site.Band(outer, wallTop - 0.46f, 0.3f, Outdoor(kStripeGreen), 0.04f);
    site.Band(outer, 0, kFloor + 0.1f, Outdoor(Palette::kConcrete));
    // The name on a board over the door, mounted proud of the stripes.
    site.NameBoard({kDoorX, kFloor + 2.72f, outer.max.y + 0.06f}, 0, {5.2f, 0.8f}, "KIRAMO MART", kBoard);

    // A long room wants more than the one light in its middle, and signs over its aisles.
    for (const float x : {-17.0f, -9.0f})
        for (const float z : {-18.5f, -28.5f}) site.CeilingLight({x, kFloor + kHeight, z});
    const BoardColors aisle{.background = kStripeGreen, .text = kWhite, .frame = kStripeGreen};
    site.NameBoard({-16.6f, kFloor + 2.35f, kWalls.min.y + 0.1f}, 0, {3.6f, 0.6f}, "COLD DRINKS", aisle);
    site.NameBoard({kWalls.min.x + 0.1f, kFloor + 2.2f, -25}, 90, {3.6f, 0.6f}, "SNACKS & FOOD", aisle);
    site.NameBoard({kWalls.max.x - 0.1f, kFloor + 2.3f, -23.2f}, -90, {2.2f, 0.6f}, "HOT ODEN", aisle);

    Spots spots;
    Spot outside = door.At("Outside");
    outside.position.y = kApronTop;
    spots.Add("Door", outside);
    spots.Add("Door inside", door.At("Inside"));
    // The moths of the swarm: where the store's own moth waits, the points over the aisles that they fly to, at a
    // height that a punch reaches, and three walls' points, just off the paint and facing out from it, that they rest
    // on: the east wall by the till, the glass front west of the door, and the front east of it.
    spots.Add("Moth", {{-12.5f, 1.5f, -21}, 0});
    const Vec3 flights[] = {{-16, 1.4f, -18}, {-12.5f, 1.7f, -24}, {-9.5f, 1.5f, -19},
                            {-16, 1.6f, -29}, {-11, 1.3f, -29},    {-7, 1.8f, -27}};
    for (std::size_t n = 0; n < std::size(flights); ++n)
        spots.Add(fmt::format("Moth flight {}", n + 1), {flights[n], 0});
    const float east = kWalls.max.x - 0.13f, front = kWalls.max.y - 0.13f;
    for (int n = 0; n < 3; ++n) {
        const float rise = 0.2f * static_cast<float>(n);
        spots.Add(fmt::format("Moth wall 1/{}", n + 1),
                  {{east, 1.4f + rise, -26.5f - 1.1f * static_cast<float>(n)}, 90});
        spots.Add(fmt::format("Moth wall 2/{}", n + 1), {{-18 + 1.6f * static_cast<float>(n), 1.5f + rise, front}, 0});
        spots.Add(fmt::format("Moth wall 3/{}", n + 1),
                  {{-6.6f + 0.4f * static_cast<float>(n), 1.3f + rise * 2, front}, 0});
    }
    return spots;
}

/// A pot of oden kept warm on the counter: a steel tray of broth in squares, with eggs, radish and fish cakes in it.
/// `base` is the middle of its underside.
void AddOdenPot(Site& site, const Vec3& base) {
    const Surface steel = Indoor(Palette::kMetal), broth = Indoor(Color::Hex(0xC9944E));
    constexpr float kHalfX = 0.18f, kHalfZ = 0.16f, kDeep = 0.16f;
    AddBox(site, {base + Vec3{-kHalfX, 0, -kHalfZ}, base + Vec3{kHalfX, kDeep, kHalfZ}}, broth, steel);
    for (const float x : {-0.06f, 0.06f})
        site.Faces(Box::Around(base + Vec3{x, kDeep + 0.005f, 0}, {0.02f, 0.012f, 2 * kHalfZ}),
                   {steel, steel, steel, steel, steel, steel});
    site.Faces(Box::Around(base + Vec3{0, kDeep + 0.005f, 0}, {2 * kHalfX, 0.012f, 0.02f}),
               {steel, steel, steel, steel, steel, steel});
    const Color bits[] = {Color::Hex(0xF3EBD8), Color::Hex(0xE6D9B0), Color::Hex(0xB9834D), Color::Hex(0xF0E2C4)};
    MeshBuilder food;
    for (int piece = 0; piece < 6; ++piece) {
        const Vec3 at = base + Vec3{-0.12f + 0.12f * static_cast<float>(piece % 3), kDeep, piece < 3 ? -0.08f : 0.08f};
        food.Append(Solids::Sphere(0.04f, 8, 5).Scale({1, 0.7f, 1}).Move(at).Paint(bits[piece % 4]));
    }
    site.Mesh(food, MaterialFor(Indoor(kWhite)));
}

/// A cash machine against the back wall: a grey cabinet with a lit screen and a keypad.
void AddCashMachine(Site& site, const Vec3& back) {
    const Surface cabinet = Indoor(Color::Hex(0xB8BEC6)), trim = Indoor(kStripeGreen);
    AddBox(site, {back + Vec3{-0.4f, 0, 0}, back + Vec3{0.4f, 1.45f, 0.6f}}, cabinet, cabinet);
    site.Faces({back + Vec3{-0.4f, 1.45f, 0}, back + Vec3{0.4f, 1.7f, 0.3f}}, {trim, trim, trim, trim, trim, trim});
    site.Faces({back + Vec3{-0.25f, 1.0f, 0.6f}, back + Vec3{0.25f, 1.3f, 0.61f}},
               {cabinet, cabinet, cabinet, cabinet, Indoor(Color::Hex(0x7FC4E8)), cabinet});
    site.Faces({back + Vec3{-0.2f, 0.82f, 0.6f}, back + Vec3{0.2f, 0.95f, 0.66f}},
               {cabinet, cabinet, Indoor(Palette::kNavy), cabinet, cabinet, cabinet});
}

/// A copier for printing and faxes, its lid and tray on top.
void AddCopier(Site& site, const Vec3& back) {
    const Surface body = Indoor(Color::Hex(0xE9ECEF)), dark = Indoor(Color::Hex(0x5A6270));
    AddBox(site, {back + Vec3{-0.5f, 0, 0.05f}, back + Vec3{0.5f, 0.95f, 0.75f}}, dark, body);
    site.Faces({back + Vec3{-0.45f, 0.95f, 0.1f}, back + Vec3{0.45f, 1.05f, 0.7f}},
               {body, body, body, body, body, body});
    site.Faces({back + Vec3{0.5f, 0.6f, 0.2f}, back + Vec3{0.75f, 0.64f, 0.6f}}, {body, body, body, body, body, body});
}

/// The sales floor: shelves along the west wall and in two islands, fridges of drinks along the back, and the
/// counter with two tills by the door, the oden beside them and the cigarettes behind.
Spots Furnish(SceneObject& furniture, Site& site) {
    Spots spots;
    const auto shelf = [&](const Vec3& at, float yaw, std::uint64_t seed) {
        const Props::Prop prop = Props::AddGoodsShelf(furniture, {at, yaw}, seed);
        AddNumbered(spots, "Shelf", prop.spots.At("Use"));
    };
    std::uint64_t seed = 1;
    for (int n = 0; n < 11; ++n)
        shelf({kWalls.min.x + 0.1f, kFloor, -31.2f + 1.2f * static_cast<float>(n)}, 90, seed++);
    // The islands stand back to back, a hair apart so that their backs never share a plane.
    for (const float line : kIslands)
        for (int n = 0; n < 5; ++n) {
            const float z = -28.4f + 1.2f * static_cast<float>(n);
            shelf({line - 0.01f, kFloor, z}, -90, seed++);
            shelf({line + 0.01f, kFloor, z}, 90, seed++);
        }
    for (int n = 0; n < 12; ++n) {
        const Props::Prop fridge = Props::AddDrinksFridge(
            furniture, {{-19.8f + 0.7f * static_cast<float>(n), kFloor, kWalls.min.y + 0.1f}, 0});
        AddNumbered(spots, "Fridge", fridge.spots.At("Use"));
    }
    // The counter faces west, toward the shelves; the clerk stands between it and the east wall.
    const Props::Prop till = Props::AddShopCounter(furniture, {{-7.6f, kFloor, -22.4f}, -90});
    const Props::Prop second = Props::AddShopCounter(furniture, {{-7.6f, kFloor, -24.0f}, -90});
    spots.Add("Clerk", till.spots.At("Clerk"));
    spots.Add("Customer", till.spots.At("Customer"));
    spots.Add("Clerk 2", second.spots.At("Clerk"));
    spots.Add("Customer 2", second.spots.At("Customer"));
    // On the clerk's half of the first counter, at the end away from its till and clear of the sweets: each clerk
    // keeps a till of their own in sight.
    const Vec3 oden = till.spots.At("Item").position + Vec3{0.17f, 0, -0.57f};
    AddOdenPot(site, oden);
    spots.Add("Oden", {oden, 0});
    AddCashMachine(site, {-7.4f, kFloor, kWalls.min.y + 0.1f});
    AddCopier(site, {-9.2f, kFloor, kWalls.min.y + 0.1f});
    for (const float z : {-23.8f, -22.6f})
        Props::AddGoodsShelf(furniture, {{kWalls.max.x - 0.1f, kFloor, z}, -90}, seed++);
    return spots;
}

/// Between the shop and the main road: a car park of eight bays with the way to the door left clear, the apron
/// before the glass, and the tall sign at the corner by the road.
void BuildForecourt(Site& site, Town& town) {
    const Rect outer = OuterFaces(kWalls);
    AddApron(site, {{outer.min.x, outer.max.y}, {outer.max.x, -12}}, kApronTop,
             Outdoor(Palette::kPavement, Pattern::Paving));
    AddApron(site, {{-21.5f, -12}, {13, -0.5f}}, kCarParkTop, Outdoor(Palette::kAsphalt));
    // Cars nose in toward the shop; the way from the road to the door runs between the two rows.
    for (const auto& [west, bays] : kBayRows) {
        AddParkingBays(site, {west, -7}, bays, kBayWidth, -5, kCarParkTop);
        for (int bay = 0; bay < bays; ++bay)
            AddBox(site,
                   Box::Around({west + kBayWidth * (static_cast<float>(bay) + 0.5f), kCarParkTop + 0.06f, -11.4f},
                               {1.4f, 0.12f, 0.18f}),
                   Outdoor(Palette::kKerb), Outdoor(Palette::kKerb));
    }
    // By the glass: a drinks machine and a bin.
    SceneObject& street = town.scenery.AddChild("Convenience store front");
    Props::AddVendingMachine(street, {{-19.8f, kApronTop, kWalls.max.y + 0.1f}, 0});
    Props::AddRubbishBin(street, {{-18.6f, kApronTop, kWalls.max.y + 0.5f}, 0});
    AddPoleSign(site, {16, 0, -2.5f}, 0, 6.5f, "KIRAMO MART 24H", kBoard);
    // Open all night, so its car park is lit: two lamps by the road reach out over the bays.
    for (const float x : {-14.0f, 7.0f}) Roads::BuildStreetLamp(street, {{x, kCarParkTop, -1.2f}, 180});
    DrawNearOnly(street, kStreetThingsDrawDistance);
}
/// Steam over the oden: an object of its own, which the game shows while the player is by the till.
void AddOdenSteam(Town& town, const Vec3& oden) {
    Emitter& steam = town.root.AddChild("ConvenienceOdenYuge", oden).Add<Emitter>();
    steam.rate = 5;
    steam.boxSize = {0.3f, 0, 0.26f};
    steam.speed = {0.15f, 0.3f};
    steam.spread = 12;
    steam.lifetime = {1.4f, 2.2f};
    steam.size = {0.12f, 0.2f};
    steam.sizeOverLife = {0.6f, 1.6f};
    steam.gravity = -0.05f;
    steam.colorOverLife = {kWhite.WithAlpha(0), kWhite.WithAlpha(0.45f), kWhite.WithAlpha(0)};
}

/// The skin on the shop's outer walls that takes the blows aimed at the building: a little proud of the walls, so that
/// what strikes the shop from outside meets it first, and open at the door.
void AddDamageFaces(SceneObject& store) {
    SceneObject& faces = store.AddChild(std::string(kShopDamageFaces));
    faces.Add<ShopDestroyTrigger>();
    const Rect outer = OuterFaces(kWalls);
    constexpr float kSkin = 0.04f, kProud = 0.02f;
    const float bottom = kFloor, top = kFloor + kHeight + 0.2f;
    const auto face = [&](const Vec3& from, const Vec3& to) {
        const Box box{from, to};
        faces.Add<Collider>(BoxShape{box.Size()}, box.Center() - faces.transform.Position());
    };
    const float north = outer.max.y + kProud, south = outer.min.y - kProud;
    const float west = outer.min.x - kProud, east = outer.max.x + kProud;
    face({west - kSkin, bottom, south}, {west, top, north});
    face({east, bottom, south}, {east + kSkin, top, north});
    face({west, bottom, south - kSkin}, {east, top, south});
    const float doorWest = kDoorX - kDoorWidth / 2, doorEast = kDoorX + kDoorWidth / 2;
    face({west, bottom, north}, {doorWest, top, north + kSkin});
    face({doorEast, bottom, north}, {east, top, north + kSkin});
}
}  // namespace

void BuildConvenienceStore(Town& town) {
    Site site;
    Spots spots = BuildShop(site);
    BuildForecourt(site, town);
    AddDamageFaces(site.Finish(town.scenery, "Convenience store"));
    SceneObject& furniture = town.scenery.AddChild("Convenience store furniture");
    Site fittings;
    spots.Merge(Furnish(furniture, fittings));
    fittings.Finish(furniture, "Fittings");
    DrawNearOnly(furniture);
    AddOdenSteam(town, spots.At("Oden").position + Vec3{0, 0.17f, 0});
    town.spots.Merge(spots, "Convenience store/");
}

}  // namespace kiramo::TownParts
