#pragma once

#include <functional>
#include <string>
#include <vector>

#include "npc/character_ai/character_ai.h"
#include "platform/scene/component.h"

namespace kiramo {

class SitObject;

/// The seats of the school's rooms, and whose each one is. A student's seat in a subject room is its seat number in
/// its class, (ID - 1) mod 16, shared by all six classes; in the classrooms, one list serves all six, with a gap of
/// four between two classes: IDs 1-16 sit at 1-16, 17-32 at 21-36, and so on to 81-96 at 101-116.
class ChairManager : public Component {
public:
    static inline Ref<ChairManager> Instance;

    /// Entries the classroom list needs, the highest in use being 116.
    static constexpr int kClassroomChairs = 117;
    static constexpr int kRoomChairs = 16;
    /// Between the first classroom seat of one class and the next.
    static constexpr int kClassGap = 4;

    using SeatList = std::vector<Ref<SitObject>>;
    SeatList ClassroomChair, OngakuChair, RikaChair, KateikaChair, TosyoChair, BijutsuChair, PCChair;

    /// (ID - 1) mod 16 for a student; any other number as it is.
    static int GetID(int IDnum);
    /// ID + 4 × class index for a student; any other number as it is.
    static int GetIDClassroomChair(int IDnum);
    /// The student's seat in that room; none for a room without seats, or a seat the list does not hold.
    Ref<SitObject> IDCheck(int IDnum, CharacterAI::Room room) const;

    /// Where each room's seats are named: "Classroom 1-1" ... "Classroom 3-2" and the six subject rooms.
    static std::string ClassroomSpot(int classIndex, int seat);
    static std::string RoomSpot(CharacterAI::Room room, int seat);
    /// Fills every list from the seats found at the school's spot names, such as "School/Classroom 1-2/Seat 03"
    /// and "School/Music/Seat 01"; a name without a seat leaves its entry empty.
    void BindSeats(const std::function<Ref<SitObject>(const std::string& spot)>& seatAt);

    void OnWake() override;

private:
    SeatList* ListOf(CharacterAI::Room room);
    const SeatList* ListOf(CharacterAI::Room room) const;
};

/// A club member's seat, which the club-seat walk makes for.
class ChairSelect : public Component {
public:
    Ref<SitObject> ClubChair;
};

}  // namespace kiramo
