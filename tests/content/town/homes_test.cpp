/*
 * Runs the same three checks on each of three homes: listed seats have ground under them and a
 * path from the door, room centres are bare floor on the walk mesh, and lamps and furniture sit
 * where they should. The parameter row carries what differs between homes, so the test bodies name
 * no home. The fixture puts the home's name before each spot name, and most lookups go through it.
 */
#include <gmock/gmock.h>

#include "content/town/homes/home_shell.h"
#include "content/town/town_checks.h"
#include "platform/render/lamp.h"

namespace kiramo {
namespace {

using Navigation::FindPath;

/// The three homes one goes into, with the seats that their rooms hold beyond those every home has.
struct HomeRooms {
    // Serves both as the prefix of the home's spot names and as the name of its scene object, so
    // it has to match both.
    const char* name;
    const char* lot;
    const char* furniture;
    std::vector<const char*> rooms;  ///< Those that one is shown into, and must find clear where one stands.
    // Paths below the home's name, such as "Bedroom/Desk/Seat"; a seat left out of the list is not
    // tested here.
    std::vector<const char*> seats;
};

class HomeInteriors : public LoadedTown, public testing::WithParamInterface<HomeRooms> {
protected:
    // For the girl's home, At("Door") gives "Girl's home/Door".
    std::string At(const char* spot) const { return std::string(GetParam().name) + "/" + spot; }
    Vec3 Door() const { return AllSpots().At(At("Door")).position; }
};

TEST_P(HomeInteriors, EverySeatOfItsRoomsStandsOnSolidGroundAndIsWalkedToFromTheDoor) {
    for (const char* seat : GetParam().seats) {
        SCOPED_TRACE(seat);
        // A missing seat ends the test for this home, so the seats after it in the list go
        // unchecked until it is found.
        ASSERT_TRUE(AllSpots().Has(At(seat)));
        // A seat is reached from beside it, within the reach of a body sitting down.
        ExpectOnSolidGroundAndReachedFrom(AllSpots().At(At(seat)).position, Door(), 0.9f);
    }
}

TEST_P(HomeInteriors, WhereOneIsShownIntoARoomIsClearFloorOnTheWalkMesh) {
    for (const char* room : GetParam().rooms) {
        SCOPED_TRACE(room);
        const Vec3 centre = AllSpots().At(At(room) + "/Centre").position;
        // Nothing stands there: the walk mesh, which leaves a body's radius round every piece of furniture, is under
        // it.
        const std::optional<Vec3> stand = Navigation::NearestPoint(centre, 0.3f);
        ASSERT_TRUE(stand) << "off the walk mesh";
        // The search above accepts a point up to 0.3 away, so on its own it would let furniture
        // push the mesh aside. A point 0.2 off passes there and fails here. Height is left out of
        // the comparison.
        EXPECT_LT(glm::distance(Vec2{stand->x, stand->z}, Vec2{centre.x, centre.z}), 0.05f);
        EXPECT_EQ(FindPath(Door(), *stand).status, PathStatus::Complete);
    }
}

TEST_P(HomeInteriors, EveryRoomHasALampHungWellBelowItsCeilingAndTheFurnitureKeepsToItsLot) {
    // A lamp that hangs just under the ceiling burns it white by day, when the rooms' lamps fill the shade.
    const Ref<SceneObject> home = FindByName(GetParam().name);
    ASSERT_TRUE(home);
    std::vector<Vec3> lamps;
    for (const Ref<Lamp>& lamp : home->GetAllInChildren<Lamp>()) lamps.push_back(lamp->Object().transform.Position());
    for (const char* room : GetParam().rooms) {
        SCOPED_TRACE(room);
        const Vec3 centre = AllSpots().At(At(room) + "/Centre").position;
        // The lamps of the whole home are searched, so the height bounds matter as much as the 0.1
        // in plan: they keep a lamp on another storey, straight above or below, from counting for
        // this room.
        const auto near = std::ranges::find_if(lamps, [&](const Vec3& lamp) {
            return glm::distance(Vec2{lamp.x, lamp.z}, Vec2{centre.x, centre.z}) < 0.1f && lamp.y > centre.y &&
                   lamp.y < centre.y + Homes::HomeShell::kCeiling;
        });
        // The iterator is dereferenced below, so the test has to stop here when no lamp matched.
        ASSERT_NE(near, lamps.end()) << "no lamp over the room's middle";
        // The centre spot's height is taken as the floor. Together the two checks leave the lamp a
        // band from 1.2 above the floor to 0.5 below the ceiling.
        EXPECT_GT(centre.y + Homes::HomeShell::kCeiling - near->y, 0.5f);
        EXPECT_GT(near->y - centre.y, 1.2f);
    }
    ExpectInsideLot(GetParam().furniture, GetParam().lot);
}

INSTANTIATE_TEST_SUITE_P(
    Town, HomeInteriors,
    testing::Values(HomeRooms{"Boy's home",
                              "Boy's home",
                              "Mesh_HomeBokuKagu",
                              {"Living room", "Bedroom", "Parents' room"},
                              {"Living room/Kotatsu/Seat 1", "Living room/Kotatsu/Seat 2", "Living room/Kotatsu/Seat 3",
                               "Living room/Kotatsu/Seat 4", "Living room/Armchair/Seat 1", "Living room/Sofa/Seat 3",
                               "Bedroom/Low table/Seat 1", "Bedroom/Low table/Seat 3", "Bedroom/Desk/Seat"}},
                    HomeRooms{"Girl's home",
                              "Girl's home",
                              "Mesh_HomeMivoKagu",
                              {"Living room", "Bedroom", "Parents' room"},
                              {"Living room/Sofa/Seat 1", "Living room/Sofa/Seat 3", "Living room/Armchair/Seat 1",
                               "Living room/Low table/Seat 2", "Living room/Dining table/Seat 1",
                               "Living room/Dining table/Seat 4", "Bedroom/Low table/Seat 2", "Bedroom/Desk/Seat"}},
                    HomeRooms{"Children's home",
                              "Children's home",
                              "Mesh_HomeChildrenKagu",
                              {"Living room", "Bedroom 1", "Bedroom 2", "Bedroom 3"},
                              {"Living room/Sofa/Seat 1", "Living room/Sofa/Seat 4", "Living room/Sofa 2/Seat 2",
                               "Living room/Beanbag 1/Seat", "Living room/Beanbag 2/Seat", "Living room/Beanbag 3/Seat",
                               "Living room/Low table/Seat 1", "Living room/Homework table/Seat 1",
                               "Living room/Homework table/Seat 4", "Living room/Homework table 2/Seat 2",
                               "Living room/Homework table 2/Seat 3", "Kitchen/Table 2/Seat 1",
                               "Bedroom 2/Low table/Seat 4"}}),
    [](const auto& info) {
        // GoogleTest wants test names that are unique and free of spaces and punctuation, so only
        // letters and digits are kept: "Boy's home" becomes "Boyshome". Two homes whose names
        // differ only in punctuation would clash.
        std::string name;
        for (const char c : std::string(info.param.name))
            if (std::isalnum(static_cast<unsigned char>(c))) name += c;
        return name;
    });

}  // namespace
}  // namespace kiramo
