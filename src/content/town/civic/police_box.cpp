#include "content/kits/solids.h"
#include "content/props/home.h"
#include "content/props/outdoors.h"
#include "content/props/school.h"
#include "content/props/shops.h"
#include "content/town/civic/civic.h"
#include "content/town/shops/shop_parts.h"
#include "content/town/town.h"
#include "platform/render/lamp.h"
#include "platform/scene/scene_object.h"

namespace kiramo::TownParts {

namespace {
using namespace Building;
using namespace ShopParts;

/// A small box of a building that faces the police street across a forecourt where the patrol cars stand.
constexpr Rect kWalls{{83.5f, -150.5f}, {90.5f, -142}};
constexpr float kFloor = 0.15f, kHeight = 2.8f;
constexpr float kDoorX = 87;
constexpr Rect kForecourt{{72.5f, -141.9f}, {101.5f, -136.3f}};
constexpr float kForecourtTop = 0.05f;

const Color kNavyTrim = Color::Hex(0x2F4A7A);
/// The red lamp on its bracket over the door, out from the front wall.
constexpr Vec3 kRedLamp{kDoorX, kFloor + 2.6f, kWalls.max.y + 0.1f + 0.32f};

Spots BuildBox(Site& site) {
    const Surface walls = Outdoor(Color::Hex(0xF0F0EA), Pattern::Tiles, 0.6f);
    Room& room = site.AddRoom({.area = kWalls,
                               .floor = kFloor,
                               .height = kHeight,
                               .floorSurface = Indoor(Palette::kLinoleum, Pattern::Lino),
                               .wallSurface = Indoor(Color::Hex(0xF4F1EA)),
                               .outside = walls,
                               .trim = {.frameColor = kNavyTrim}});
    const Spots door = room.AddDoor(Wall::North, kDoorX - kWalls.min.x, 1.8f, 2.1f);
    room.AddWindows(Wall::North, 2, 1.1f, 1.2f, 0.9f);
    room.AddWindows(Wall::East, 1, 1.2f, 1.0f, 1.0f);
    room.AddWindows(Wall::West, 1, 1.2f, 1.0f, 1.0f);
    const Rect outer = OuterFaces(kWalls);
    const float top = kFloor + kHeight + 0.2f;
    site.Band(outer, top - 0.35f, 0.25f, Outdoor(kNavyTrim), 0.04f);
    RoofLook roof{.surface = Outdoor(Palette::kRoofGrey, Pattern::RoofTiles), .gables = walls, .pitch = 24};
    site.Roof(outer, top, RoofKind::Hip, roof);

    // The red lamp over the door, on a bracket, that says "police" in every town of the country.
    const float front = outer.max.y;
    const Vec3 lamp = kRedLamp;
    site.Block(Box::Around({kDoorX, lamp.y + 0.22f, front + 0.16f}, {0.08f, 0.08f, 0.32f}), Outdoor(Palette::kMetal));
    MeshBuilder globe = Solids::Sphere(0.17f, 12, 8).Paint(Color::Hex(0xF0303A));
    site.Mesh(globe.Move(lamp), LightFitting());
    site.NameBoard({kDoorX + 2.2f, kFloor + 2.5f, front}, 0, {1.6f, 0.42f}, "KOBAN",
                   {.background = Palette::kTrim, .text = kNavyTrim, .frame = kNavyTrim, .lit = true});
    site.NameBoard({kDoorX - 2.2f, kFloor + 2.5f, front}, 0, {1.6f, 0.42f}, "POLICE",
                   {.background = Palette::kTrim, .text = kNavyTrim, .frame = kNavyTrim, .lit = true});

    AddApron(site, kForecourt, kForecourtTop, Outdoor(Palette::kPavement, Pattern::Paving));
    AddParkingBays(site, {74, -136.8f}, 2, 3, -4.6f, kForecourtTop);
    AddParkingBays(site, {94, -136.8f}, 2, 3, -4.6f, kForecourtTop);

    Spots spots;
    Spot outside = door.At("Outside");
    outside.position.y = kForecourtTop;
    spots.Add("Door", outside);
    spots.Add("Door inside", door.At("Inside"));
    // Where a townsperson who runs from the player makes for, just before the door.
    spots.Add("Runaway Kouban", {outside.position + Vec3{0, 0, 1.2f}, 180});
    spots.Add("Report", {outside.position + Vec3{0, 0, 2.5f}, 180});
    spots.Add("Spawn car 1", {{77, kForecourtTop, -139.1f}, 0});
    spots.Add("Spawn car 2", {{97, kForecourtTop, -139.1f}, 0});
    spots.Add("Spawn policeman", {{kDoorX - 1.6f, kForecourtTop, -140.3f}, 0});
    spots.Add("Spawn policewoman", {{kDoorX + 1.6f, kForecourtTop, -140.3f}, 0});
    return spots;
}
/// The officer's desk facing the door, a chair before it for whoever comes to report, and a board of notices
/// outside by the door.
Spots Furnish(SceneObject& furniture) {
    Spots spots;
    const Props::Prop desk = Props::AddOfficeDesk(furniture, {{kDoorX, kFloor, -147.6f}, 0});
    const Props::Prop chair = Props::AddOfficeChair(furniture, {desk.spots.At("Chair").position, 0});
    spots.Add("Officer seat", chair.spots.At("Seat"));
    const Props::Prop visitor = Props::AddDiningChair(furniture, {{kDoorX, kFloor, -146.5f}, 180});
    spots.Add("Visitor seat", visitor.spots.At("Seat"));
    // The shelf and the lockers stand back to the end wall, clear of the side windows.
    Props::AddShelf(furniture, {{kWalls.max.x - 1.2f, kFloor, kWalls.min.y + 0.12f}, 0});
    Props::AddLockers(furniture, {{kWalls.min.x + 0.9f, kFloor, kWalls.min.y + 0.12f}, 0}, 3);
    Props::AddNoticeBoard(furniture, {{OuterFaces(kWalls).max.x + 0.8f, kForecourtTop, -142.4f}, 0});
    return spots;
}
/// On the end wall between the lockers and the shelf, the map of the town that every police box has: the sea along
/// the bottom, the parks in green, the roads in grey; and beside the door, the lost-and-found notice.
void AddTownMap(Site& site) {
    const float wall = kWalls.min.y + 0.1f, x0 = 85.6f, x1 = 88.4f, y0 = kFloor + 1.15f, y1 = kFloor + 2.25f;
    AddBox(site, {{x0, y0, wall}, {x1, y1, wall + 0.03f}}, Indoor(Palette::kWoodDark), Indoor(Palette::kWoodDark));
    const auto patch = [&](float a, float b, float c, float d, const Color& color, float proud) {
        site.Faces({{Lerp(x0, x1, a), Lerp(y0, y1, c), wall + 0.03f}, {Lerp(x0, x1, b), Lerp(y0, y1, d), wall + proud}},
                   {Indoor(color), Indoor(color), Indoor(color), Indoor(color), Indoor(color), Indoor(color)});
    };
    patch(0.03f, 0.97f, 0.04f, 0.96f, Color::Hex(0xF1EEDC), 0.036f);
    patch(0.03f, 0.97f, 0.04f, 0.2f, Palette::kSea, 0.04f);
    patch(0.12f, 0.3f, 0.5f, 0.75f, Palette::kGrass, 0.04f);
    patch(0.62f, 0.85f, 0.3f, 0.5f, Palette::kGrass, 0.04f);
    patch(0.03f, 0.97f, 0.42f, 0.46f, Palette::kRoofGrey, 0.042f);
    patch(0.48f, 0.52f, 0.2f, 0.96f, Palette::kRoofGrey, 0.042f);
    patch(0.55f, 0.6f, 0.58f, 0.66f, Palette::kRed, 0.044f);  // Here.
    site.NameBoard({87, kFloor + 2.5f, wall}, 0, {1.6f, 0.42f}, "POLICE",
                   {.background = Palette::kTrim, .text = kNavyTrim, .frame = kNavyTrim, .lit = true});
    site.NameBoard({kWalls.min.x + 0.1f, kFloor + 1.6f, -145.2f}, 90, {1.2f, 0.45f}, "LOST & FOUND",
                   {.background = Palette::kYellow, .text = Palette::kNavy, .frame = Palette::kNavy});
}
}  // namespace

void BuildPoliceBox(Town& town) {
    Site site;
    Spots spots = BuildBox(site);
    SceneObject& furniture = town.scenery.AddChild("Police box furniture");
    spots.Merge(Furnish(furniture));
    DrawNearOnly(furniture);
    AddTownMap(site);
    SceneObject& box = site.Finish(town.scenery, "Police box");
    // The red lamp over the door throws a little red light about the doorway after dark.
    Lamp& red = box.AddChild("Red lamp", kRedLamp).Add<Lamp>();
    red.color = Color::Hex(0xFF4A4A);
    red.range = 4;
    red.intensity = 1.2f;
    red.haloRadius = 0.4f;
    red.afterDark = true;
    town.spots.Merge(spots, "Police box/");
}

}  // namespace kiramo::TownParts
