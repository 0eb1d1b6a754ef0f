#include "content/kits/building/site.h"
#include "content/props/trees.h"
#include "content/town/homes/furnishing.h"
#include "content/town/homes/homes.h"
#include "content/town/town.h"
#include "platform/render/static_group.h"
#include "platform/scene/scene_object.h"

namespace kiramo::Homes {

namespace {
using namespace Building;

constexpr Rect kLot{{130, -100}, {150, -76}};
constexpr Rect kHouse{{133, -95}, {147, -80}};
constexpr float kHomeRoadPavement = -73.6f;
}  // namespace

void BuildGirlsHome(Town& town) {
    Site site;
    HouseStyle style = HouseStyle::Varied(77);
    style.walls = {Color::Hex(0xF6E3E8), Pattern::Siding};
    style.roof.surface = {Palette::kRoofBlue, Pattern::RoofTiles};
    HomeShell home(site, {.area = kHouse,
                          .frontNorth = true,
                          .bedrooms = 2,
                          .bedroomNames = {"Bedroom", "Parents' room"},
                          .style = style,
                          .porch = HomePlan::Porch::Gabled});
    const Spot door = home.spots.At("Door");
    AddLotBoundary(site, kLot, true, {{door.position.x - 0.7f, door.position.x + 0.7f}}, true);
    AddPaving(site, {door.position.x, door.position.z + 0.1f}, {door.position.x, kHomeRoadPavement}, 1.2f,
              Color::Hex(0xE3DDD2));
    site.Finish(town.scenery, "Girl's home");
    // Flower beds either side of the path in the front garden.
    for (const float side : {-2.3f, 2.3f})
        Props::AddFlowerBed(town.scenery, {{door.position.x + side, 0, door.position.z + 1.3f}, 0}, 31 + (side > 0));

    SceneObject& furniture = town.root.AddChild("Mesh_HomeMivoKagu");
    furniture.Add<StaticGroup>();
    Spots spots = home.spots;
    FurnishDownstairs(home, furniture, spots, 4, 21);
    spots.Add("Bed", FurnishBedroom(home, "Bedroom", furniture, spots, 1, Palette::kBlossom.Shaded(0.95f), 22).front());
    FurnishBedroom(home, "Parents' room", furniture, spots, 2, Color::Hex(0xC9B8DD), 23);
    KeepFurnitureNear(furniture);
    town.spots.Merge(spots, "Girl's home/");
}

}  // namespace kiramo::Homes
