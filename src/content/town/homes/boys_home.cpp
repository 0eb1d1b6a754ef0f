#include "content/kits/building/site.h"
#include "content/kits/solids.h"
#include "content/props/home.h"
#include "content/props/prop.h"
#include "content/props/school.h"
#include "content/town/homes/furnishing.h"
#include "content/town/homes/homes.h"
#include "content/town/town.h"
#include "platform/render/model.h"
#include "platform/render/static_group.h"
#include "platform/scene/scene_object.h"

namespace kiramo::Homes {

namespace {
using namespace Building;

constexpr Rect kLot{{22, -100}, {44, -76}};
constexpr Rect kHouse{{33, -97}, {43.5f, -83}};
/// The drive, west of the house, from the home road to the garage door's line: the family's car stands on it.
constexpr float kDriveWest = 27.8f, kDriveEast = 32.8f, kDriveEnd = -95;
constexpr float kHomeRoadPavement = -73.6f;  ///< The outer edge of the home road's south pavement.
constexpr float kDriveTop = 0.05f;

/// A Japanese family's living room: a kotatsu before the television with an armchair beside it, the sofa under the
/// front window, and his guitar, his helmet and the family's photographs by the kitchen door.
void FurnishFamilyRoom(const HomeShell& home, SceneObject& furniture, Spots& spots) {
    constexpr const char* kRoom = "Living room";
    const HomeShell::Space& living = home.Room(kRoom);
    const float width = living.local.Size().x, depth = living.local.Size().y;
    FurnishLivingRoom(furniture, spots,
                      {.sofa = home.AgainstWall(kRoom, "front", width / 2),
                       .sofaSeats = 3,
                       .sofaColour = 0,
                       .television = home.AgainstWall(kRoom, "back", 1.9f),
                       .shelf = home.AgainstWall(kRoom, "back", width - 1.5f)});
    const Spot kotatsu = home.InRoom(kRoom, 1.75f, depth / 2 + 0.35f);
    Props::AddRug(furniture, kotatsu, {2.6f, 2.4f}, 2);
    spots.Merge(Props::AddKotatsu(furniture, kotatsu, 0).spots, "Living room/Kotatsu/");
    spots.Merge(Props::AddSofa(furniture, home.AgainstWall(kRoom, "left", depth - 1.05f), 1, 2).spots,
                "Living room/Armchair/");
    Props::AddGuitar(furniture, Moved(home.AgainstWall(kRoom, "back", width - 0.45f), 0.02f));
    const Spot top = spots.At("Living room/Shelf/Item");
    Props::AddPhotoFrames(furniture, {top.position, top.yaw + 180}, 3);
    Props::AddBicycleHelmet(furniture, Moved(home.AgainstWall(kRoom, "back", width - 0.95f), 0.3f));
    Props::AddWallPicture(furniture, home.AgainstWall(kRoom, "back", width - 1.5f), 14);
    Props::AddHousePlant(furniture, Moved(home.AgainstWall(kRoom, "left", 0.5f), 0.3f), 11);
}

/// A rubber mat by the bed where the spare dumbbell lies, and the spot on it.
Spot AddExerciseMat(SceneObject& furniture, const HomeShell& home) {
    const Spot at = home.InRoom("Bedroom", 2.4f, 2.6f);
    MeshBuilder mat = Solids::BevelledCuboid({0.9f, 0.012f, 0.6f}, 0.004f).Paint(Color::Hex(0x4A5A78));
    SceneObject& object = furniture.AddChild("Exercise mat", at.position, FromEuler(0, at.yaw, 0));
    object.Add<Model>(mat.Move({0, 0.006f, 0}).Build(), Props::PropMaterial(Props::Setting::Indoors));
    return {at.position + kUp * 0.012f, at.yaw + 90};
}
}  // namespace

void BuildBoysHome(Town& town) {
    Site site;
    HomeShell home(site, {.area = kHouse,
                          .frontNorth = true,
                          .bedrooms = 2,
                          .bedroomNames = {"Bedroom", "Parents' room"},
                          .style = HouseStyle::Varied(2024),
                          .ceiling = {Palette::kWoodLight, Pattern::Planks, 0.9f, true}});
    const Spot door = home.spots.At("Door");
    AddLotBoundary(site, kLot, true, {{kDriveWest, kDriveEast}, {door.position.x - 0.7f, door.position.x + 0.7f}},
                   false);
    AddPaving(site, {(kDriveWest + kDriveEast) / 2, kDriveEnd}, {(kDriveWest + kDriveEast) / 2, kHomeRoadPavement},
              kDriveEast - kDriveWest, Color::Hex(0xCFCBC4));
    AddPaving(site, {door.position.x, door.position.z + 0.1f}, {door.position.x, kHomeRoadPavement}, 1.2f,
              Color::Hex(0xE3DDD2));
    home.AddLamps(site.Finish(town.scenery, "Boy's home"));
    // His bicycle, stood against the front wall beside the steps.
    Props::AddBicycle(town.scenery, {{door.position.x + 1.6f, 0, door.position.z - 0.4f}, 90});

    SceneObject& furniture = town.root.AddChild("Mesh_HomeBokuKagu");
    furniture.Add<StaticGroup>();
    Spots spots = home.spots;
    FurnishDownstairs(home, furniture, spots, 4);
    FurnishFamilyRoom(home, furniture, spots);
    const std::vector<Spot> bed =
        FurnishBedroom(home, "Bedroom", furniture, spots, 1, Palette::kRoofBlue.Shaded(1.2f), 12);
    spots.Add("Bed", bed.front());
    FurnishBedroom(home, "Parents' room", furniture, spots, 2, Color::Hex(0xB8C9A3), 13, false);
    const Spot dumbbell = AddExerciseMat(furniture, home);
    spots.Add("DanberuPosBoku", dumbbell);
    town.root.AddChild("DanberuPosBoku", dumbbell.position, FromEuler(0, dumbbell.yaw, 0));
    // Where the white car parks, facing out, and the mouth of the drive on the pavement.
    spots.Add("Car", {{30.35f, kDriveTop, -80.39f}, 0});
    spots.Add("Drive", {{(kDriveWest + kDriveEast) / 2, kDriveTop, kHomeRoadPavement}, 0});
    KeepFurnitureNear(furniture, kLot);
    town.spots.Merge(spots, "Boy's home/");
}

}  // namespace kiramo::Homes
