#include <cstdint>

#include <fmt/format.h>

#include "content/kits/solids.h"
#include "content/props/home.h"
#include "content/props/outdoors.h"
#include "content/props/shops.h"
#include "content/town/civic/civic.h"
#include "content/town/shops/shop_parts.h"
#include "content/town/town.h"
#include "platform/scene/scene_object.h"

namespace kiramo::TownParts {

namespace {
using namespace Building;
using namespace ShopParts;

/// Four floors of wards that no one enters, and before them a hall of one storey that one does.
constexpr Rect kBlock{{178, -216}, {226, -196}};
constexpr int kFloors = 4;
constexpr float kStorey = 3.6f;
constexpr Rect kHallWalls{{196.2f, -195.8f}, {213.8f, -188}};
constexpr float kHallFloor = 0.3f, kHallHeight = 3.3f;
constexpr float kDoorX = 205;
/// The canopy over the drop-off, where the ambulance waits on its spot facing east.
constexpr Rect kCanopy{{196.1f, -187.9f}, {213.9f, -175.5f}};
constexpr float kCanopyTop = 3.75f;
constexpr Rect kForecourt{{172, -187.9f}, {230, -150}};
constexpr float kForecourtTop = 0.05f;
constexpr float kCarDrawDistance = 80;

/// The visitors' car park: a row of bays either side of the walk, some of them taken.
struct CarRow {
    Vec2 from;
    int bays;
};
constexpr CarRow kCarRows[] = {{{176, -172}, 7}, {{209.2f, -172}, 7}};
constexpr float kBayWidth = 2.7f, kBayDepth = 5;
/// Which bays of each row have a car in them, and which way it was parked.
constexpr struct {
    int row, bay;
    float yaw;
} kParked[] = {{0, 1, 0}, {0, 2, 180}, {0, 5, 0}, {1, 0, 180}, {1, 3, 0}, {1, 6, 180}};

const Color kHospitalWhite = Color::Hex(0xF4F7F8), kHospitalBlue = Color::Hex(0x6FA8C9);
const Color kGreenCross = Color::Hex(0x2FA35A);

void BuildBlock(Site& site) {
    AddRibbonBlock(site, {.area = kBlock,
                          .floors = kFloors,
                          .storey = kStorey,
                          .sill = 0.9f,
                          .glassHeight = 1.5f,
                          .mullionSpacing = 2.4f,
                          .walls = Outdoor(kHospitalWhite, Pattern::Tiles, 1.2f),
                          .mullions = kHospitalBlue,
                          .bands = Color::Hex(0xDCE8EE)});
    // The red cross high on the front, where it is seen from the avenue and the police street.
    const float face = kBlock.max.y;
    const float y = 0.3f + kFloors * kStorey - 1.4f;
    AddBox(site, Box::Around({kDoorX, y, face + 0.1f}, {1.8f, 1.8f, 0.1f}), Outdoor(kWhite), Outdoor(kWhite));
    // It is lit from within after dark, as the board below it is.
    MeshBuilder glow = Solids::Cuboid({1.7f, 1.7f, 0.02f}).Paint(Color::Hex(0xFFF8F0));
    site.Mesh(glow.Move({kDoorX, y, face + 0.155f}), LightFitting());
    AddBox(site, Box::Around({kDoorX, y, face + 0.17f}, {1.3f, 0.4f, 0.06f}), Outdoor(Palette::kRed),
           Outdoor(Palette::kRed));
    AddBox(site, Box::Around({kDoorX, y, face + 0.175f}, {0.4f, 1.3f, 0.07f}), Outdoor(Palette::kRed),
           Outdoor(Palette::kRed));
    site.NameBoard({kDoorX - 10, 0.3f + 3 * kStorey + 0.3f, face + 0.06f}, 0, {9, 1.0f}, "KIRAMO GENERAL HOSPITAL",
                   {.background = kHospitalWhite, .text = Color::Hex(0x2F6F99), .frame = kHospitalBlue, .lit = true});
}

Spots BuildHall(Site& site) {
    StoreyLook look;
    look.floor = Indoor(Palette::kLinoleum, Pattern::Lino);
    // A soft sea green, so that the hall does not glare under its lights.
    look.inside = Indoor(Color::Hex(0xCFE1DB));
    look.outside = Outdoor(kHospitalWhite, Pattern::Tiles, 1.2f);
    look.trim = kHospitalBlue;
    Room& hall = AddStorey(site, kHallWalls, kHallFloor, kHallHeight, look);
    const Spots door = hall.AddDoor(Wall::North, kDoorX - kHallWalls.min.x, 1.8f, 2.4f);
    hall.AddWindows(Wall::North, 4, 2.0f, 2.0f, 0.5f);
    hall.AddWindows(Wall::East, 2, 1.4f, 1.4f, 0.9f);
    hall.AddWindows(Wall::West, 2, 1.4f, 1.4f, 0.9f);
    for (const float x : {199.5f, 205.0f, 210.5f})
        for (const float z : {-193.6f, -190.2f}) site.CeilingLight({x, kHallFloor + kHallHeight, z}, 7);
    // Behind the counter, what the desk is, and the way to the clinics beside it, and a green cross between.
    const float back = kHallWalls.min.y + 0.1f;
    const BoardColors sign{.background = Color::Hex(0x2F6F99), .text = kWhite, .frame = kHospitalBlue};
    site.NameBoard({kDoorX, kHallFloor + 2.45f, back}, 0, {3.4f, 0.55f}, "RECEPTION", sign);
    site.NameBoard({kDoorX - 5.3f, kHallFloor + 2.45f, back}, 0, {3.6f, 0.5f}, "OUTPATIENTS >", sign);
    site.NameBoard({kDoorX + 5.3f, kHallFloor + 2.45f, back}, 0, {3.6f, 0.5f}, "< PHARMACY", sign);
    for (const float x : {kDoorX - 2.9f, kDoorX + 2.9f}) {
        AddBox(site, Box::Around({x, kHallFloor + 2.2f, back + 0.04f}, {0.9f, 0.28f, 0.08f}), Indoor(kGreenCross),
               Indoor(kGreenCross));
        AddBox(site, Box::Around({x, kHallFloor + 2.2f, back + 0.05f}, {0.28f, 0.9f, 0.1f}), Indoor(kGreenCross),
               Indoor(kGreenCross));
    }
    // Under the canopy, lights over the steps and the drop-off that show the way in after dark.
    for (const float x : {200.0f, kDoorX, 210.0f})
        site.CeilingLight({x, kCanopyTop - 0.3f, -181.5f}, 9, Site::Hangs::Outdoors);
    const float front = OuterFaces(kHallWalls).max.y;
    const Spots steps = site.Steps({kDoorX, kHallFloor, front + 0.02f}, 0, 3.0f, 2, Outdoor(Palette::kConcrete),
                                   (kHallFloor - kForecourtTop) / 2);

    // The canopy on four posts, and the forecourt under it and out to the street.
    site.Slab(kCanopy, kCanopyTop, 0.3f, Outdoor(Palette::kConcrete), Outdoor(kHospitalWhite));
    // Its posts stand at the outer edge only, clear of the lane where the ambulance draws up.
    for (const float x : {kCanopy.min.x + 0.5f, kCanopy.max.x - 0.5f})
        site.Pillar({x, kForecourtTop, kCanopy.max.y - 0.5f}, kCanopyTop - 0.3f - kForecourtTop, 0.4f,
                    Outdoor(kHospitalWhite), true);
    // On the canopy's edge, where one who comes up the walk reads it: what the building is, with its cross.
    site.NameBoard({kDoorX, kCanopyTop - 0.15f, kCanopy.max.y}, 0, {5.2f, 0.5f}, "+ HOSPITAL",
                   {.background = kHospitalWhite, .text = Color::Hex(0xD8343C), .frame = kHospitalBlue, .lit = true});
    AddApron(site, kForecourt, kForecourtTop, Outdoor(Palette::kAsphalt));
    // The ambulance's bay, painted, the visitors' bays either side of the walk, and a walk of paving from the
    // street to the steps.
    AddParkingBays(site, {195.8f, -182}, 1, 5.4f, 3.1f, kForecourtTop);
    for (const CarRow& row : kCarRows) AddParkingBays(site, row.from, row.bays, kBayWidth, kBayDepth, kForecourtTop);
    AddApron(site, {{kDoorX - 1.5f, -175.5f}, {kDoorX + 1.5f, -150}}, kForecourtTop + 0.1f,
             Outdoor(Palette::kPavement, Pattern::Paving));

    Spots spots;
    Spot outside = steps.At("Foot");
    spots.Add("Door", outside);
    spots.Add("Door inside", door.At("Inside"));
    spots.Add("Ambulance", {{198.5f, kForecourtTop, -180.46f}, 90});
    return spots;
}
/// The entrance hall: the reception counter across its back, and rows of benches facing it.
Spots Furnish(SceneObject& furniture) {
    Spots spots;
    constexpr float kCounterZ = -194.4f;
    const Props::Prop reception = Props::AddShopCounter(furniture, {{kDoorX - 0.8f, kHallFloor, kCounterZ}, 0});
    Props::AddShopCounter(furniture, {{kDoorX + 0.8f, kHallFloor, kCounterZ}, 0});
    spots.Add("Reception", reception.spots.At("Clerk"));
    spots.Add("Reception desk", reception.spots.At("Customer"));
    for (const float z : {-191.9f, -190.1f})
        for (const float x : {201.2f, 208.8f}) {
            const Props::Prop bench = Props::AddWaitingBench(furniture, {{x, kHallFloor, z}, 180}, 5);
            for (int seat = 1; seat <= 5; ++seat)
                AddNumbered(spots, "Bench", bench.spots.At(fmt::format("Seat {}", seat)));
        }
    Props::AddHousePlant(furniture, {{kHallWalls.min.x + 0.6f, kHallFloor, kHallWalls.max.y - 0.6f}, 0}, 7);
    Props::AddHousePlant(furniture, {{kHallWalls.max.x - 0.6f, kHallFloor, kHallWalls.max.y - 0.6f}, 0}, 8);
    Props::AddVendingMachine(furniture, {{kHallWalls.max.x - 0.1f, kHallFloor, -194.2f}, -90});
    return spots;
}

void ParkCars(SceneObject& cars) {
    std::uint64_t variant = 0;
    for (const auto& parked : kParked) {
        const CarRow& row = kCarRows[parked.row];
        const Vec2 at = row.from + Vec2{kBayWidth * (static_cast<float>(parked.bay) + 0.5f), kBayDepth / 2};
        Props::AddParkedCar(cars, {{at.x, kForecourtTop, at.y}, parked.yaw}, variant++);
    }
}
}  // namespace

void BuildHospital(Town& town) {
    Site site;
    BuildBlock(site);
    Spots spots = BuildHall(site);
    SceneObject& furniture = town.scenery.AddChild("Hospital furniture");
    spots.Merge(Furnish(furniture));
    DrawNearOnly(furniture);
    SceneObject& cars = town.scenery.AddChild("Hospital car park");
    ParkCars(cars);
    DrawNearOnly(cars, kCarDrawDistance);
    site.Finish(town.scenery, "Hospital");
    town.spots.Merge(spots, "Hospital/");
}

}  // namespace kiramo::TownParts
