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
    // The globe hangs from a dark cap under the bracket and sits in a ring below, so it reads as a lamp by day.
    MeshBuilder fitting = Solids::Cylinder(0.11f, 0.07f, 12).Move(lamp + Vec3{0, 0.13f, 0});
    fitting.Append(Solids::Cylinder(0.09f, 0.04f, 12).Move(lamp + Vec3{0, -0.18f, 0}));
    site.Mesh(fitting.Paint(kNavyTrim), MaterialFor(Outdoor(kWhite)));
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
    // Where the officer on duty outside stands, beside the door and clear of the way in, watching the street.
    spots.Add("Lookout", {outside.position + Vec3{2.0f, 0, 0.6f}, 0});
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
    Props::AddShelf(furniture, {{kWalls.min.x + 0.12f, kFloor, -148.5f}, 90});
    // A bench along the other side wall for whoever waits.
    Props::AddWaitingBench(furniture, {{kWalls.max.x - 0.4f, kFloor, -148.5f}, -90}, 3);
    Props::AddLockers(furniture, {{kWalls.min.x + 0.9f, kFloor, kWalls.min.y + 0.12f}, 0}, 3);
    Props::AddNoticeBoard(furniture, {{OuterFaces(kWalls).max.x + 0.8f, kForecourtTop, -142.4f}, 0});
    // The officer's white bicycle, stood by the door.
    Props::AddBicycle(furniture, {{kDoorX + 1.5f, kForecourtTop, -141.5f}, 90});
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
}

/// What makes the room the officer's: a telephone and the day's log on the desk, the cap on its hook by the door,
/// the shelf of things people have found and handed in, under its notice, and the road-safety poster across from
/// it, both on the side walls between the windows and the end wall, where one sees them from the door.
void AddOfficersThings(Site& site) {
    const float desktop = kFloor + 0.72f, west = kWalls.min.x + 0.1f, east = kWalls.max.x - 0.1f;
    const Surface black = Indoor(Color::Hex(0x2A2A33)), cream = Indoor(Color::Hex(0xF5F0DC));
    site.Block({{86.28f, desktop, -147.42f}, {86.5f, desktop + 0.06f, -147.26f}}, black);        // The telephone...
    site.Block({{86.3f, desktop + 0.06f, -147.4f}, {86.48f, desktop + 0.1f, -147.36f}}, black);  // ...its receiver.
    site.Block({{86.62f, desktop, -147.9f}, {86.92f, desktop + 0.025f, -147.68f}}, Indoor(kNavyTrim));  // The log.
    site.Block({{86.64f, desktop + 0.025f, -147.88f}, {86.9f, desktop + 0.028f, -147.7f}}, cream);
    // The cap on a peg by the door: a navy crown over a black peak, with a gold badge.
    const Vec3 peg{east, kFloor + 1.7f, -143.2f};
    site.Block({{peg.x - 0.12f, peg.y - 0.02f, peg.z - 0.02f}, {peg.x, peg.y + 0.02f, peg.z + 0.02f}},
               Indoor(Palette::kWoodDark));
    site.Mesh(Solids::Cylinder(0.13f, 0.1f, 12).Paint(kNavyTrim).Move({peg.x - 0.16f, peg.y + 0.02f, peg.z}),
              MaterialFor(Indoor(kWhite)));
    site.Block({{peg.x - 0.32f, peg.y + 0.02f, peg.z - 0.09f}, {peg.x - 0.26f, peg.y + 0.035f, peg.z + 0.09f}}, black);
    site.Block({{peg.x - 0.3f, peg.y + 0.05f, peg.z - 0.03f}, {peg.x - 0.28f, peg.y + 0.1f, peg.z + 0.03f}},
               Indoor(Palette::kYellow));
    // Lost and found: a shelf under its notice, with a teddy, a child's yellow hat and an umbrella on it.
    constexpr float kFoundZ = -148.5f;
    site.NameBoard({west, kFloor + 1.75f, kFoundZ}, 90, {1.9f, 0.62f}, "LOST & FOUND",
                   {.background = Palette::kYellow, .text = Palette::kNavy, .frame = Palette::kNavy});
    const float shelfTop = kFloor + 0.9f;
    const Color bear = Color::Hex(0xB5835A);
    MeshBuilder teddy = Solids::Sphere(0.1f, 10, 6).Paint(bear).Move({0, 0.1f, 0});
    teddy.Append(Solids::Sphere(0.075f, 10, 6).Paint(bear).Move({0, 0.26f, 0}));
    for (const float z : {-0.06f, 0.06f}) teddy.Append(Solids::Sphere(0.03f, 6, 4).Paint(bear).Move({0, 0.33f, z}));
    site.Mesh(teddy.Move({west + 0.15f, shelfTop, kFoundZ + 0.2f}), MaterialFor(Indoor(kWhite)));
    MeshBuilder hat =
        Solids::Lathe({{0, 0}, {0.14f, 0}, {0.14f, 0.01f}, {0.09f, 0.015f}, {0.08f, 0.06f}, {0, 0.08f}}, 12)
            .Paint(Palette::kYellow);
    site.Mesh(hat.Move({west + 0.16f, shelfTop, kFoundZ - 0.12f}), MaterialFor(Indoor(kWhite)));
    site.Mesh(Solids::Cylinder(0.02f, 0.85f, 6)
                  .Paint(Palette::kRed)
                  .Turn({0, 0, 8})
                  .Move({west + 0.14f, kFloor, kFoundZ - 0.55f}),
              MaterialFor(Indoor(kWhite)));
    site.NameBoard({east, kFloor + 1.75f, kFoundZ}, -90, {1.9f, 0.62f}, "SAFETY FIRST",
                   {.background = Color::Hex(0x9ED2E6), .text = Palette::kNavy, .frame = Palette::kYellow});
}
}  // namespace

void BuildPoliceBox(Town& town) {
    Site site;
    Spots spots = BuildBox(site);
    SceneObject& furniture = town.scenery.AddChild("Police box furniture");
    spots.Merge(Furnish(furniture));
    // The small things in the room are drawn, like the furniture, only from near by.
    Site things;
    AddOfficersThings(things);
    things.Finish(furniture, "Officer's things");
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
