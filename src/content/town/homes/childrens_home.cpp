#include <fmt/format.h>

#include "content/kits/building/site.h"
#include "content/town/homes/furnishing.h"
#include "content/town/homes/homes.h"
#include "content/town/town.h"
#include "platform/render/static_group.h"
#include "platform/scene/scene_object.h"

namespace kiramo::Homes {

namespace {
using namespace Building;

constexpr Rect kLot{{120, -232}, {150, -208}};
constexpr Rect kHouse{{122, -229}, {148, -213}};
constexpr float kHarbourRoadPavement = -234;  ///< The outer edge of the harbour road's north pavement.
constexpr int kBedrooms = 3, kBedsEach = 2;
}  // namespace

void BuildChildrensHome(Town& town) {
    Site site;
    HouseStyle style = HouseStyle::Varied(5);
    style.walls = {Palette::kCream};
    style.roof.surface = {Palette::kRoofGreen, Pattern::RoofTiles};
    style.roofKind = RoofKind::Hip;
    HomeShell home(site, {.area = kHouse,
                          .frontNorth = false,
                          .bedrooms = kBedrooms,
                          .bedroomNames = {"Bedroom 1", "Bedroom 2", "Bedroom 3"},
                          .style = style});
    const Spot door = home.spots.At("Door");
    AddLotBoundary(site, kLot, false, {{door.position.x - 0.7f, door.position.x + 0.7f}}, false);
    AddPaving(site, {door.position.x, door.position.z - 0.1f}, {door.position.x, kHarbourRoadPavement}, 1.4f,
              Color::Hex(0xE3DDD2));
    site.NameBoard({door.position.x - 2.2f, 2.2f, kHouse.min.y}, 180, {2.6f, 0.5f}, "Hikari Children's Home",
                   {.background = Palette::kTrim, .text = Palette::kNavy, .frame = Palette::kWoodDark});
    site.Finish(town.scenery, "Children's home");

    SceneObject& furniture = town.root.AddChild("Mesh_HomeChildrenKagu");
    furniture.Add<StaticGroup>();
    Spots spots = home.spots;
    FurnishDownstairs(home, furniture, spots, 4, 31);
    int bed = 1;
    for (int room = 1; room <= kBedrooms; ++room)
        for (const Spot& sleeper :
             FurnishBedroom(home, fmt::format("Bedroom {}", room), furniture, spots, kBedsEach, 31 + room))
            spots.Add(fmt::format("Bed {}", bed++), sleeper);
    KeepFurnitureNear(furniture);
    town.spots.Merge(spots, "Children's home/");
}

}  // namespace kiramo::Homes
