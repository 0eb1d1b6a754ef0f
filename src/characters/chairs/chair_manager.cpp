/*
 * Works out which seat belongs to a person in a given room, from lists that BindSeats fills
 * through the caller's lookup. Filling and IDCheck share the same classroom index formula, so a
 * seat is read back from the entry it was stored in. Until BindSeats has run, the lists it fills
 * are empty and IDCheck finds no seat in them.
 */
#include "characters/chairs/chair_manager.h"

#include <fmt/format.h>

#include "characters/controller/seats.h"
#include "characters/student_manager/student_manager.h"

namespace kiramo {

namespace {
using Room = CharacterAI::Room;

/// The subject rooms with seats, their lists and the names the school gives them.
struct SubjectRoom {
    Room room;
    ChairManager::SeatList ChairManager::*list;
    const char* name;
};
// A room left out here gets no list, spot name or binding from the table; classrooms are handled
// apart because their index formula differs.
constexpr SubjectRoom kSubjectRooms[] = {
    {Room::Ongaku, &ChairManager::OngakuChair, "Music"}, {Room::Bijutsu, &ChairManager::BijutsuChair, "Art"},
    {Room::Rika, &ChairManager::RikaChair, "Science"},   {Room::Kateika, &ChairManager::KateikaChair, "Home economics"},
    {Room::PC, &ChairManager::PCChair, "Computer"},      {Room::Tosyo, &ChairManager::TosyoChair, "Library"},
};

bool IsStudent(int id) {
    return StudentManager::GetClassroomFromID(id) > 0;
}

Ref<SitObject> At(const ChairManager::SeatList& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)]
                                                               : Ref<SitObject>{};
}
}  // namespace

void ChairManager::OnWake() {
    Instance = this;
}

int ChairManager::GetID(int IDnum) {
    return IsStudent(IDnum) ? (IDnum - 1) % StudentManager::kStudentsPerClass : IDnum;
}

// Taking one off first keeps a class's last student in it: ID 16 gives 15 / 16 = 0 and stays at
// 16, while ID 40 gives 39 / 16 = 2 and moves to 40 + 8 = 48.
int ChairManager::GetIDClassroomChair(int IDnum) {
    return IsStudent(IDnum) ? IDnum + kClassGap * ((IDnum - 1) / StudentManager::kStudentsPerClass) : IDnum;
}

ChairManager::SeatList* ChairManager::ListOf(Room room) {
    for (const SubjectRoom& subject : kSubjectRooms)
        if (subject.room == room) return &(this->*subject.list);
    return room == Room::Classroom ? &ClassroomChair : nullptr;
}

// The cast only reaches the other overload, which changes nothing, and the list is handed back
// const.
const ChairManager::SeatList* ChairManager::ListOf(Room room) const {
    return const_cast<ChairManager*>(this)->ListOf(room);
}

Ref<SitObject> ChairManager::IDCheck(int IDnum, Room room) const {
    const SeatList* list = ListOf(room);
    if (!list) return {};
    return At(*list, room == Room::Classroom ? GetIDClassroomChair(IDnum) : GetID(IDnum));
}

// `classIndex` picks from the class table unchecked; `seat` counts from zero, so 0 becomes "Seat
// 01".
std::string ChairManager::ClassroomSpot(int classIndex, int seat) {
    return fmt::format("School/Classroom {}/Seat {:02}",
                       StudentManager::GetClassroomStringFromClassNum(StudentManager::kClassNumbers[classIndex]),
                       seat + 1);
}

std::string ChairManager::RoomSpot(Room room, int seat) {
    for (const SubjectRoom& subject : kSubjectRooms)
        if (subject.room == room) return fmt::format("School/{}/Seat {:02}", subject.name, seat + 1);
    return {};
}

void ChairManager::BindSeats(const std::function<Ref<SitObject>(const std::string& spot)>& seatAt) {
    // Refilled with empty entries first, so binding again leaves no old seat behind, and entry 0
    // and the gaps between classes stay empty.
    ClassroomChair.assign(kClassroomChairs, {});
    for (int c = 0; c < StudentManager::kClassCount; ++c)
        for (int seat = 0; seat < StudentManager::kStudentsPerClass; ++seat) {
            const int id = c * StudentManager::kStudentsPerClass + seat + 1;
            ClassroomChair[static_cast<std::size_t>(GetIDClassroomChair(id))] = seatAt(ClassroomSpot(c, seat));
        }
    for (const SubjectRoom& subject : kSubjectRooms) {
        SeatList& list = this->*subject.list;
        list.assign(kRoomChairs, {});
        for (int seat = 0; seat < kRoomChairs; ++seat)
            list[static_cast<std::size_t>(seat)] = seatAt(RoomSpot(subject.room, seat));
    }
}

}  // namespace kiramo
