/*
 * Builds one home in its lot and hands its spots to the town. The shell comes first, and its front
 * door spot then places the gap in the hedge, the path and the flower beds. Furniture is placed by
 * room name and metres within a room, which the shell turns into world positions. Spots gather in
 * one local set, read back along the way, and join the town's under a single prefix at the end.
 */
#include "content/kits/building/site.h"
#include "content/props/home.h"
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
// North is toward greater z, so the lot keeps 4 m of garden in front, 5 m behind and 3 m on either
// side.
constexpr Rect kHouse{{133, -95}, {147, -80}};
constexpr float kHomeRoadPavement = -73.6f;

/// A bright Western living-dining room: a rose sofa along the side wall and an armchair round a low table before the
/// television, the family's dining table by the kitchen door with a plant stand behind it, and photographs.
void FurnishFamilyRoom(const HomeShell& home, SceneObject& furniture, Spots& spots) {
    constexpr const char* kRoom = "Living room";
    const HomeShell::Space& living = home.Room(kRoom);
    const float width = living.local.Size().x, depth = living.local.Size().y;
    // The room comes out 9.94 m by 6.42 m, so sofa, low table and armchair line up about 3.6 m in
    // from the front.
    const float middle = depth * 0.56f;
    FurnishLivingRoom(furniture, spots,
                      {.sofa = home.AgainstWall(kRoom, "left", middle),
                       .sofaSeats = 3,
                       .sofaColour = 1,
                       .television = home.AgainstWall(kRoom, "back", 2.2f),
                       .shelf = home.AgainstWall(kRoom, "back", 3.9f)});
    const Spot table = home.InRoom(kRoom, 2.0f, middle, 90);
    Props::AddRug(furniture, table, {2.2f, 2.6f}, 3);
    spots.Merge(Props::AddLowTable(furniture, table).spots, "Living room/Low table/");
    spots.Merge(Props::AddSofa(furniture, FacingWall(home, kRoom, 3.95f, middle, "left"), 1, 3).spots,
                "Living room/Armchair/");
    spots.Merge(Props::AddDiningTable(furniture, home.InRoom(kRoom, width * 0.76f, depth - 1.6f), 4).spots,
                "Living room/Dining table/");
    Props::AddPlantStand(furniture, home.AgainstWall(kRoom, "back", width - 1.1f), 4);
    Props::AddWallPicture(furniture, home.AgainstWall(kRoom, "back", width * 0.76f), 24);
    // FurnishLivingRoom adds this spot, so it has to run first.
    const Spot top = spots.At("Living room/Shelf/Item");
    Props::AddPhotoFrames(furniture, {top.position, top.yaw + 180}, 5);
}
}  // namespace

void BuildGirlsHome(Town& town) {
    Site site;
    HouseStyle style = HouseStyle::Varied(77);
    style.walls = {Color::Hex(0xF6E3E8), Pattern::Siding};
    style.roof.surface = {Palette::kRoofBlue, Pattern::RoofTiles};
    // The constructor throws unless there is one name for each bedroom; the furnishing below uses
    // the same names.
    HomeShell home(site, {.area = kHouse,
                          .frontNorth = true,
                          .bedrooms = 2,
                          .bedroomNames = {"Bedroom", "Parents' room"},
                          .style = style,
                          .porch = HomePlan::Porch::Gabled,
                          .ceiling = {Color::Hex(0xDDCAC2), Pattern::None, 0, true}});
    const Spot door = home.spots.At("Door");
    // The gap is 1.4 m wide, 0.1 m more than the path on either side.
    AddLotBoundary(site, kLot, true, {{door.position.x - 0.7f, door.position.x + 0.7f}}, true);
    AddPaving(site, {door.position.x, door.position.z + 0.1f}, {door.position.x, kHomeRoadPavement}, 1.2f,
              Color::Hex(0xE3DDD2));
    home.AddLamps(site.Finish(town.scenery, "Girl's home"));
    // Flower beds either side of the path in the front garden.
    for (const float side : {-2.3f, 2.3f})
        Props::AddFlowerBed(town.scenery, {{door.position.x + side, 0, door.position.z + 1.3f}, 0}, 31 + (side > 0));

    // Kept apart from the house's scenery, so that the furniture can be hidden while the shell
    // stays in view.
    SceneObject& furniture = town.root.AddChild("Mesh_HomeMivoKagu");
    furniture.Add<StaticGroup>();
    Spots spots = home.spots;
    FurnishDownstairs(home, furniture, spots, 4);
    FurnishFamilyRoom(home, furniture, spots);
    // Taking front() relies on at least one bed being asked for.
    spots.Add("Bed", FurnishBedroom(home, "Bedroom", furniture, spots, 1, Palette::kBlossom.Shaded(0.95f), 22).front());
    FurnishBedroom(home, "Parents' room", furniture, spots, 2, Color::Hex(0xC9B8DD), 23, false);
    KeepFurnitureNear(furniture, kLot);
    town.spots.Merge(spots, "Girl's home/");
}

}  // namespace kiramo::Homes
