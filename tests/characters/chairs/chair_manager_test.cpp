#include "characters/chairs/chair_manager.h"

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "characters/controller/seats.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

using Room = CharacterAI::Room;

class Chairs : public EngineTest {
protected:
    Chairs() {
        chairs = SceneObject::Create("ChairManager").Add<ChairManager>();
        // A seat at every spot the school names, each object named after its spot.
        chairs->BindSeats([this](const std::string& spot) -> Ref<SitObject> {
            if (spot.find("Library") != std::string::npos) return {};  // A room whose seats are not in.
            return SceneObject::Create(spot).Add<SitObject>();
        });
    }
    std::string SeatOf(int id, Room room) const {
        const Ref<SitObject> seat = chairs->IDCheck(id, room);
        return seat ? seat->Object().name : "none";
    }
    Ref<ChairManager> chairs;
};

TEST_F(Chairs, EveryRoomKindSeatsAStudentByItsNumberInClass) {
    struct Case {
        int id;
        Room room;
        const char* seat;
    };
    const Case cases[] = {
        {1, Room::Classroom, "School/Classroom 1-1/Seat 01"},
        {17, Room::Classroom, "School/Classroom 1-2/Seat 01"},
        {96, Room::Classroom, "School/Classroom 3-2/Seat 16"},
        {17, Room::Ongaku, "School/Music/Seat 01"},
        {96, Room::Bijutsu, "School/Art/Seat 16"},
        {40, Room::Rika, "School/Science/Seat 08"},
        {50, Room::Kateika, "School/Home economics/Seat 02"},
        {66, Room::PC, "School/Computer/Seat 02"},
        {5, Room::Tosyo, "none"},      // The list is there, its seats are not.
        {5, Room::Pool, "none"},       // No seats.
        {5, Room::Class1_1, "none"},   // Only "Classroom" names the classrooms' list.
        {120, Room::Ongaku, "none"},   // An adult's number stays as it is, past the list.
        {0, Room::Classroom, "none"},  // Entry 0 is not a seat.
    };
    for (const Case& c : cases) EXPECT_EQ(SeatOf(c.id, c.room), c.seat) << c.id << " " << static_cast<int>(c.room);

    EXPECT_EQ(ChairManager::GetID(17), 0);
    EXPECT_EQ(ChairManager::GetID(96), 15);
    EXPECT_EQ(ChairManager::GetID(0), 0);
    EXPECT_EQ(ChairManager::GetID(120), 120);
    EXPECT_EQ(ChairManager::GetIDClassroomChair(17), 21);
    EXPECT_EQ(ChairManager::GetIDClassroomChair(96), 116);
    EXPECT_EQ(ChairManager::GetIDClassroomChair(-3), -3);
    EXPECT_EQ(chairs->ClassroomChair.size(), 117u);
}

}  // namespace
}  // namespace kiramo
