/*
 * Builds the children's home on its lot and files its named spots with the town. The shell is laid
 * out first, because the boundary, path, furniture and lamps all take their places from its rooms
 * and door. Walls and paving gather in one Site that ends up under the town's scenery, while the
 * furniture hangs from an object of its own under the root. Each furnishing step adds to one
 * shared set of spots, which joins the town's at the very end under the prefix "Children's home/".
 */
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
// Two beds are the most a room can take: FurnishBedroom puts the first at one end of the back wall
// and any other at the opposite end, so a third would land on the second.
constexpr int kBedrooms = 3, kBedsEach = 2;
constexpr Color kQuilts[kBedrooms] = {Palette::kYellow, Palette::kRoofGreen, Palette::kOrange};

/// The long room where the whole household lives: from the left, a lounge of a big sofa and beanbags before the
/// television, and blocks on a mat; by the kitchen door the chore chart, then the toy boxes under the children's
/// drawings with a long table of eight chairs before them, a row of school bags, and a games table at the far end.
/// The children's shoes wait on a rack in the hall.
void FurnishCommonRoom(const HomeShell& home, SceneObject& furniture, Spots& spots) {
    constexpr const char* kRoom = "Living room";
    const HomeShell::Space& living = home.Room(kRoom);
    // The middle of the room's width serves as the origin for nearly everything below: door minus
    // something lies to the left, door plus something to the right.
    const float far = living.local.Size().x, deep = living.local.Size().y, door = far / 2;
    FurnishLivingRoom(furniture, spots,
                      {.sofa = home.InRoom(kRoom, door - 3.8f, 1.5f),
                       .sofaSeats = 4,
                       .sofaColour = 2,
                       .television = home.AgainstWall(kRoom, "back", door - 3.8f),
                       .shelf = home.AgainstWall(kRoom, "back", door - 2.3f)});
    // A prefix of its own, since FurnishLivingRoom has already filed the first sofa's seats under
    // "Living room/Sofa/".
    spots.Merge(Props::AddSofa(furniture, home.AgainstWall(kRoom, "left", deep / 2), 3, 35).spots,
                "Living room/Sofa 2/");
    Props::AddRug(furniture, home.InRoom(kRoom, door - 3.8f, deep / 2 + 0.5f), {3.2f, 2.4f}, 1);
    // Not points in space: x is the distance across the room, y the distance into it, and z the
    // turn in degrees.
    const Vec3 beanbags[] = {
        {door - 5.4f, deep / 2 + 0.6f, 35}, {door - 2.2f, deep / 2 + 0.4f, -35}, {door - 3.4f, deep / 2 + 1.3f, 10}};
    for (int bag = 0; bag < 3; ++bag)
        spots.Merge(Props::AddBeanbag(furniture, home.InRoom(kRoom, beanbags[bag].x, beanbags[bag].y, beanbags[bag].z),
                                      static_cast<std::uint64_t>(bag) * 2 + 1)
                        .spots,
                    fmt::format("Living room/Beanbag {}/", bag + 1));
    Props::AddChoreChart(furniture, home.AgainstWall(kRoom, "back", door - 1.3f), 3);
    for (int box = 0; box < 2; ++box)
        Props::AddToyBox(furniture, home.AgainstWall(kRoom, "back", door + 1.4f + 0.95f * box),
                         static_cast<std::uint64_t>(box) + 40);
    // The two toy boxes stand at door + 1.4 and door + 2.35, so this hangs about over the middle
    // of the pair.
    Props::AddDrawingsBoard(furniture, home.AgainstWall(kRoom, "back", door + 1.9f), 41);
    Props::AddBuildingBlocks(furniture, home.InRoom(kRoom, door - 1.35f, deep / 2 + 1.6f, 15), 42);
    spots.Merge(Props::AddLowTable(furniture, home.InRoom(kRoom, door + 8.2f, deep / 2 + 1.2f)).spots,
                "Living room/Low table/");
    for (int bag = 0; bag < 5; ++bag)
        Props::AddSchoolBag(furniture, Moved(home.AgainstWall(kRoom, "back", door + 4.7f + 0.42f * bag), 0.14f),
                            static_cast<std::uint64_t>(bag));
    // The long table: two set end to end, the first being where homework is done after school.
    for (int table = 0; table < 2; ++table)
        spots.Merge(
            Props::AddDiningTable(furniture, home.InRoom(kRoom, door + 2.4f + 1.22f * table, deep / 2 + 1.4f), 4).spots,
            table == 0 ? "Living room/Homework table/" : "Living room/Homework table 2/");
    Props::AddWallPicture(furniture, home.AgainstWall(kRoom, "back", door + 7.4f), 43);
    Props::AddHousePlant(furniture, Moved(home.AgainstWall(kRoom, "right", 0.45f), 0.35f), 44);
    Props::AddShoeRack(furniture, home.AgainstWall("Hall", "left", 1.9f), 45);
}
}  // namespace

void BuildChildrensHome(Town& town) {
    Site site;
    // The overrides must come before the shell is made from the style; whatever they leave alone
    // stays as Varied(5) gave it.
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
    // The gap is 1.4 m, as wide as the path that runs through it to the pavement.
    AddLotBoundary(site, kLot, false, {{door.position.x - 0.7f, door.position.x + 0.7f}}, false);
    AddPaving(site, {door.position.x, door.position.z - 0.1f}, {door.position.x, kHarbourRoadPavement}, 1.4f,
              Color::Hex(0xE3DDD2));
    site.NameBoard({door.position.x - 2.2f, 2.2f, kHouse.min.y}, 180, {2.6f, 0.5f}, "Hikari Children's Home",
                   {.background = Palette::kTrim, .text = Palette::kNavy, .frame = Palette::kWoodDark});
    home.AddLamps(site.Finish(town.scenery, "Children's home"));

    SceneObject& furniture = town.root.AddChild("Mesh_HomeChildrenKagu");
    furniture.Add<StaticGroup>();
    // A copy, so the furniture's spots are added here and the shell's own set stays as it was.
    Spots spots = home.spots;
    FurnishDownstairs(home, furniture, spots, 4);
    FurnishCommonRoom(home, furniture, spots);
    const HomeShell::Space& kitchen = home.Room("Kitchen");
    // In line with the table from FurnishDownstairs: the same depth and turn, but at 0.7 of the
    // kitchen's width instead of 0.42.
    spots.Merge(
        Props::AddDiningTable(
            furniture, home.InRoom("Kitchen", kitchen.local.Size().x * 0.7f, kitchen.local.Size().y * 0.55f, 90), 4)
            .spots,
        "Kitchen/Table 2/");
    // Runs on from room to room, so Bedroom 1 gives "Bed 1" and "Bed 2", and Bedroom 3 gives "Bed
    // 5" and "Bed 6".
    int bed = 1;
    for (int room = 1; room <= kBedrooms; ++room)
        for (const Spot& sleeper : FurnishBedroom(home, fmt::format("Bedroom {}", room), furniture, spots, kBedsEach,
                                                  kQuilts[room - 1], 31 + room))
            spots.Add(fmt::format("Bed {}", bed++), sleeper);
    // Goes through the children present at this moment, so it has to follow the last piece of
    // furniture; anything added later would miss the draw distance.
    KeepFurnitureNear(furniture, kLot);
    town.spots.Merge(spots, "Children's home/");
}

}  // namespace kiramo::Homes
