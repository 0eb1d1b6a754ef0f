#include <utility>

#include "content/town/shops/shop_parts.h"
#include "content/town/shops/shops.h"
#include "content/town/town.h"
#include "platform/scene/scene_object.h"

namespace kiramo::TownParts {

namespace {
using namespace Building;
using namespace ShopParts;

/// The walls' middle lines. The sales floor takes in the whole room, the lit box of the game among it.
constexpr Rect kWalls{{-21, -33}, {-5, -14}};
constexpr float kFloor = 0.15f, kHeight = 3.0f;
constexpr float kDoorX = -8, kDoorWidth = 1.6f;
constexpr float kCarParkTop = 0.05f, kApronTop = 0.1f;
constexpr float kBayWidth = 2.5f;
constexpr std::pair<float, int> kBayRows[] = {{-20.5f, 4}, {-5.5f, 5}};  ///< West edge and bays of each row.

const Color kStripeGreen = Color::Hex(0x3FAE6A), kStripeOrange = Palette::kOrange;
const BoardColors kBoard{.background = Palette::kTrim, .text = Color::Hex(0x2E8A55), .frame = kStripeGreen};

/// The room, its glass front and the stripes that tell a convenience store from a street away.
Spots BuildShop(Site& site) {
    StoreyLook look;
    look.floor = Indoor(Color::Hex(0xEEF1F2), Pattern::Tiles, 0.5f);
    look.inside = Indoor(Color::Hex(0xFBFBF8));
    look.outside = Outdoor(Color::Hex(0xF2F2EE), Pattern::Tiles, 0.9f);
    Room& room = AddStorey(site, kWalls, kFloor, kHeight, look);
    const Spots door = room.AddDoor(Wall::North, kDoorX - kWalls.min.x, kDoorWidth, 2.1f);
    // A shop front of glass to either side of the door, and windows down the side that faces the car park's end.
    room.AddWindows(Wall::North, 4, 2.3f, 2.0f, 0.35f);
    room.AddWindows(Wall::East, 3, 2.0f, 1.4f, 0.9f);
    const Rect outer = OuterFaces(kWalls);
    const float wallTop = kFloor + kHeight + 0.2f;
    site.Band(outer, wallTop - 0.62f, 0.16f, Outdoor(kStripeOrange), 0.04f);
    site.Band(outer, wallTop - 0.46f, 0.3f, Outdoor(kStripeGreen), 0.04f);
    site.Band(outer, 0, kFloor + 0.1f, Outdoor(Palette::kConcrete));
    // The name on a board over the door, mounted proud of the stripes.
    site.NameBoard({kDoorX - 1.2f, kFloor + 2.72f, outer.max.y + 0.06f}, 0, {5.2f, 0.8f}, "KIRAMO MART", kBoard);

    Spots spots;
    spots.Add("Door", door.At("Outside"));
    spots.Add("Door inside", door.At("Inside"));
    // Where the moths settle after dark: under the lit front, and on three walls.
    spots.Add("PosTen", {{-13, kFloor + 2.3f, outer.max.y + 0.05f}, 0});
    spots.Add("PosKabe1", {{outer.max.x + 0.05f, 2.1f, -22}, 90});
    spots.Add("PosKabe2", {{outer.min.x - 0.05f, 2.3f, -20}, -90});
    spots.Add("PosKabe3", {{-18.5f, 2.5f, outer.max.y + 0.05f}, 0});
    return spots;
}

/// Between the shop and the main road: a car park of eight bays with the way to the door left clear, the apron
/// before the glass, and the tall sign at the corner by the road.
void BuildForecourt(Site& site) {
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
    AddPoleSign(site, {16, 0, -2.5f}, 0, 6.5f, "KIRAMO MART 24H", kBoard);
}
}  // namespace

void BuildConvenienceStore(Town& town) {
    Site site;
    Spots spots = BuildShop(site);
    BuildForecourt(site);
    site.Finish(town.scenery, "Convenience store");
    town.spots.Merge(spots, "Convenience store/");
}

}  // namespace kiramo::TownParts
