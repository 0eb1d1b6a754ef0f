#include "content/kits/roads/street_furniture.h"
#include "content/kits/solids.h"
#include "content/props/outdoors.h"
#include "content/town/civic/civic.h"
#include "content/town/shops/shop_parts.h"
#include "content/town/town.h"
#include "platform/render/lamp.h"
#include "platform/scene/scene_object.h"

namespace kiramo::TownParts {

namespace {
using namespace Building;
using namespace ShopParts;

/// A garage of two open bays facing the works road across its forecourt, where a car pulls in to be mended, clear
/// of the road's lanes.
constexpr Rect kGarage{{356, -50}, {376, -26}};
constexpr float kFloor = 0.05f, kHeight = 5.0f;
constexpr float kBayWidth = 4.2f, kBayHeight = 3.6f;
constexpr float kBays[] = {7, 17};  ///< Along the west wall from its south end.
constexpr Rect kForecourt{{337.5f, -58}, {356 - 0.1f, -16}};

const Color kGarageBlue = Color::Hex(0x4F79A8), kWarning = Palette::kYellow;

/// A two-post lift with its arms out, as if waiting for the next car.
void AddLift(Site& site, const Vec3& middle) {
    const Surface post = Outdoor(kGarageBlue).Inside(), arm = Indoor(Palette::kMetal);
    for (const float dz : {-1.5f, 1.5f}) {
        AddBox(site, Box::Around(middle + Vec3{0, 1.4f, dz}, {0.35f, 2.8f, 0.35f}), post, post);
        for (const float dx : {-0.9f, 0.9f})
            site.Faces(Box::Around(middle + Vec3{dx / 2, 0.35f, dz * 0.8f}, {0.9f, 0.08f, 0.12f}),
                       {arm, arm, arm, arm, arm, arm});
    }
    site.Faces(Box::Around(middle + Vec3{0, 2.85f, 0}, {0.3f, 0.15f, 3.35f}), {post, post, post, post, post, post});
}

Spots BuildGarage(Site& site) {
    const Surface walls = Outdoor(Color::Hex(0xE4E7EA), Pattern::Siding);
    Room& garage = site.AddRoom({.area = kGarage,
                                 .floor = kFloor,
                                 .height = kHeight,
                                 .floorSurface = Indoor(Color::Hex(0xA9AEB5), Pattern::Tiles, 1.0f),
                                 .wallSurface = Indoor(Color::Hex(0xE9ECEF)),
                                 .outside = walls,
                                 .trim = {.skirting = false, .frameColor = kGarageBlue}});
    for (const float along : kBays)
        garage.AddOpening(Wall::West,
                          {.kind = Opening::Kind::Gap, .along = along, .width = kBayWidth, .height = kBayHeight});
    garage.AddWindows(Wall::North, 3, 1.6f, 1.0f, 2.2f);
    garage.AddWindows(Wall::South, 3, 1.6f, 1.0f, 2.2f);
    const Rect outer = OuterFaces(kGarage);
    site.Roof(outer, kFloor + kHeight + 0.2f, RoofKind::Shed,
              {.surface = Outdoor(kGarageBlue, Pattern::Planks), .gables = walls, .pitch = 15, .shedFalls = 90});
    // Hazard stripes over each bay, and the name on the front.
    for (const float along : kBays) {
        const float z = kGarage.min.y + along;
        AddBox(site,
               Box::Around({outer.min.x - 0.03f, kFloor + kBayHeight + 0.25f, z}, {0.06f, 0.3f, kBayWidth + 0.3f}),
               Outdoor(kWarning), Outdoor(kWarning));
    }
    site.NameBoard({outer.min.x - 0.06f, kFloor + kBayHeight + 0.95f, (kGarage.min.y + kGarage.max.y) / 2}, -90,
                   {7, 0.8f}, "KIRAMO AUTO REPAIR",
                   {.background = kWhite, .text = kGarageBlue, .frame = kGarageBlue, .lit = true});

    // Inside: a lift in each bay, a bench and tyres along the back.
    AddLift(site, {kGarage.min.x + 6, kFloor, kGarage.min.y + kBays[0]});
    AddBox(site, {{kGarage.max.x - 1.0f, kFloor, -48}, {kGarage.max.x - 0.1f, kFloor + 0.9f, -40}},
           Indoor(Palette::kWoodDark), Indoor(Palette::kConcrete));
    MeshBuilder tyres;
    for (int stack = 0; stack < 3; ++stack)
        for (int tyre = 0; tyre < 4; ++tyre)
            tyres.Append(Solids::Cylinder(0.33f, 0.22f, 10)
                             .Move({kGarage.max.x - 0.6f, kFloor + 0.23f * static_cast<float>(tyre),
                                    -36.0f + 0.8f * static_cast<float>(stack)})
                             .Paint(Color::Hex(0x2E3036)));
    site.Mesh(tyres, MaterialFor(Indoor(kWhite)));
    site.Solid({{kGarage.max.x - 1.0f, kFloor, -36.4f}, {kGarage.max.x - 0.2f, kFloor + 0.92f, -33.6f}});

    // The forecourt, and the painted bay where a car waits to be mended.
    AddApron(site, kForecourt, kFloor, Outdoor(Palette::kAsphalt));
    AddParkingBays(site, {344, -39}, 1, 5.0f, 3.0f, kFloor);
    AddPoleSign(site, {338.5f, 0, -18}, -90, 6, "AUTO REPAIR",
                {.background = kWhite, .text = kGarageBlue, .frame = kGarageBlue, .lit = true});

    Spots spots;
    spots.Add("Repair bay", {{346.5f, kFloor, -37.5f}, 90});
    spots.Add("Garage", {{kGarage.min.x - 1.5f, kFloor, kGarage.min.y + kBays[1]}, 90});
    spots.Add("Mechanic", {{kGarage.min.x + 3, kFloor, kGarage.min.y + kBays[0] + 2.5f}, -90});
    return spots;
}
/// What stands about a busy garage: two cars waiting their turn, tyres stacked between the bays, oil drums and a
/// compressor by the wall, and a floodlight over each bay that lights the forecourt after dark.
void AddForecourtThings(Site& site, SceneObject& yard) {
    const float wall = kGarage.min.x;
    Props::AddParkedCar(yard, {{348.5f, kFloor, -44.0f}, 90}, 1);
    Props::AddParkedCar(yard, {{346.5f, kFloor, -30.0f}, 70}, 2);
    MeshBuilder tyres;
    for (const float z : {-39.6f, -38.0f, -36.4f}) {
        const int high = z > -38.5f && z < -37.5f ? 5 : 4;
        for (int tyre = 0; tyre < high; ++tyre)
            tyres.Append(Solids::Lathe({{0.18f, 0}, {0.32f, 0.01f}, {0.34f, 0.1f}, {0.32f, 0.19f}, {0.18f, 0.2f}}, 10)
                             .Move({wall - 0.5f, kFloor + 0.2f * static_cast<float>(tyre), z})
                             .Paint(Color::Hex(0x2E3036)));
        site.Solid({{wall - 0.85f, kFloor, z - 0.35f}, {wall - 0.15f, kFloor + 0.2f * high, z + 0.35f}});
    }
    site.Mesh(tyres, MaterialFor(Outdoor(kWhite)));
    for (const float z : {-48.2f, -47.4f}) Props::AddBarrel(yard, {{wall - 0.6f, kFloor, z}, 0});
    AddBox(site, {{wall - 1.1f, kFloor, -28.9f}, {wall - 0.2f, kFloor + 0.8f, -28.1f}}, Outdoor(Palette::kMetal),
           Outdoor(Palette::kRed));  // The compressor.
    for (const float z : {kGarage.min.y + kBays[0], kGarage.min.y + kBays[1]}) {
        site.Block(Box::Around({wall - 0.25f, kFloor + kBayHeight + 0.55f, z}, {0.5f, 0.14f, 0.7f}),
                   Outdoor(Palette::kMetal));
        MeshBuilder glass = Solids::Cuboid({0.4f, 0.02f, 0.6f}).Paint(Color::Hex(0xFFF4D6));
        site.Mesh(glass.Move({wall - 0.25f, kFloor + kBayHeight + 0.47f, z}), LightFitting());
        Lamp& flood = yard.AddChild("Floodlight", {wall - 0.5f, kFloor + kBayHeight + 0.3f, z}).Add<Lamp>();
        flood.range = 11;
        flood.afterDark = true;
        flood.haloRadius = 0.35f;
    }
}
}  // namespace

void BuildRepairShop(Town& town) {
    Site site;
    Spots spots = BuildGarage(site);
    site.Finish(town.scenery, "Repair shop");
    // A car in the second bay, waiting for its turn on the lift, and lamps that light the forecourt after dark.
    SceneObject& yard = town.scenery.AddChild("Repair shop yard");
    Props::AddParkedCar(yard, {{kGarage.min.x + 5, kFloor, kGarage.min.y + kBays[1]}, 90}, 4);
    for (const float z : {-52.0f, -22.0f}) Roads::BuildStreetLamp(yard, {{338.4f, 0, z}, 90});
    AddForecourtThings(site, yard);
    site.Finish(yard, "Forecourt things");
    town.spots.Merge(spots, "Repair shop/");
}

}  // namespace kiramo::TownParts
