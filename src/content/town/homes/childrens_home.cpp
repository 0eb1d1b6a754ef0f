#include <fmt/format.h>

#include "content/kits/building/site.h"
#include "content/props/home.h"
#include "content/props/school.h"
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
constexpr Color kQuilts[kBedrooms] = {Palette::kYellow, Palette::kRoofGreen, Palette::kOrange};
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
    // The common room and the kitchen are long enough for the whole household: a second table, a low table with
    // cushions for games, another sofa and shelves of books and toys.
    const HomeShell::Space& living = home.Room("Living room");
    const float far = living.local.Size().x;
    spots.Merge(Props::AddSofa(furniture, home.AgainstWall("Living room", "front", far * 0.8f), 3, 35).spots,
                "Living room/Sofa 2/");
    spots.Merge(Props::AddLowTable(furniture, home.InRoom("Living room", far * 0.2f, living.local.Size().y / 2)).spots,
                "Living room/Low table/");
    for (const float along : {far * 0.7f, far * 0.85f})
        Props::AddShelf(furniture, home.AgainstWall("Living room", "back", along));
    // Between the two ends, a big table where the children do their homework, shelves of books behind it and
    // their drawings on the wall.
    const float deep = living.local.Size().y;
    spots.Merge(Props::AddDiningTable(furniture, home.InRoom("Living room", far * 0.64f, deep * 0.5f, 90), 4).spots,
                "Living room/Homework table/");
    for (const float along : {far * 0.3f, far * 0.3f + 1.05f})
        Props::AddBookshelf(furniture, home.AgainstWall("Living room", "back", along));
    for (int picture = 0; picture < 3; ++picture)
        Props::AddWallPicture(furniture, home.AgainstWall("Living room", "back", far * 0.58f + picture * 0.9f),
                              40 + static_cast<std::uint64_t>(picture));
    const HomeShell::Space& kitchen = home.Room("Kitchen");
    spots.Merge(
        Props::AddDiningTable(
            furniture, home.InRoom("Kitchen", kitchen.local.Size().x * 0.7f, kitchen.local.Size().y * 0.55f, 90), 4)
            .spots,
        "Kitchen/Table 2/");
    int bed = 1;
    for (int room = 1; room <= kBedrooms; ++room)
        for (const Spot& sleeper : FurnishBedroom(home, fmt::format("Bedroom {}", room), furniture, spots, kBedsEach,
                                                  kQuilts[room - 1], 31 + room))
            spots.Add(fmt::format("Bed {}", bed++), sleeper);
    KeepFurnitureNear(furniture);
    town.spots.Merge(spots, "Children's home/");
}

}  // namespace kiramo::Homes
