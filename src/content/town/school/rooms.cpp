#include <fmt/format.h>

#include "content/town/school/school.h"
#include "content/town/school/school_plan.h"
#include "platform/scene/scene_object.h"

namespace kiramo::SchoolParts {

namespace {
using namespace SchoolPlan;
using Building::Pattern;
using Building::Surface;

constexpr float kSeatHeight = 0.44f;
constexpr float kRoomSouth = kSouth + kWall / 2, kRoomNorth = kRoomsNorth - kWall / 2;
constexpr float kRoomMiddle = (kRoomSouth + kRoomNorth) / 2;

// A classroom faces west: the board on the west wall, the windows on the pupils' left.
constexpr float kPodiumDepth = 1.6f, kPodiumLength = 6.4f, kPodiumHeight = 0.2f;
constexpr float kFirstRow = 4.1f;  ///< From the board's wall to the front row's chairs.
constexpr float kRowPitch = 1.6f, kColumnPitch = 1.5f, kDeskAhead = 0.5f;

std::string SeatName(int seat) {
    return fmt::format("Seat {:02}", seat);
}

/// The podium, and the spots of a classroom's sixteen places, its board and its teacher.
Spots Classroom(Building::Site& site, const RoomSpec& room) {
    const float floor = kFloors[room.floor], front = room.west + kWall / 2;
    const Surface wood{Palette::kWoodLight, Pattern::WoodFloor, 0, true};
    const Surface edge{Palette::kWoodDark, Pattern::None, 0, true};
    const Box podium{Local(Vec3{front, floor, kRoomMiddle - kPodiumLength / 2}),
                     Local(Vec3{front + kPodiumDepth, floor + kPodiumHeight, kRoomMiddle + kPodiumLength / 2})};
    site.Faces(podium, {edge, edge, wood, edge, edge, edge});
    site.Solid(podium);

    Spots spots;
    const float onPodium = floor + kPodiumHeight;
    spots.Add("Board", {Local(Vec3{front + 0.6f, onPodium, kRoomMiddle}), -90});
    spots.Add("Podium", {Local(Vec3{front + 1.1f, onPodium, kRoomMiddle}), 90});
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            const int seat = row * 4 + column + 1;
            const float x = front + kFirstRow + row * kRowPitch;
            const float z = kRoomMiddle + (column - 1.5f) * kColumnPitch;
            spots.Add(SeatName(seat), {Local(Vec3{x, floor + kSeatHeight, z}), -90});
            spots.Add(fmt::format("Desk {:02}", seat), {Local(Vec3{x - kDeskAhead, floor, z}), -90});
        }
    return spots;
}

/// Sixteen seats of a subject room: four groups of four round a bench or table, two a side, facing it.
Spots Groups(const RoomSpec& room, float across) {
    const float floor = kFloors[room.floor], length = room.east - room.west;
    Spots spots;
    int seat = 1;
    for (int group = 0; group < 4; ++group) {
        const float x = room.west + length * (group % 2 == 0 ? 0.32f : 0.7f);
        const float z = kRoomMiddle + (group < 2 ? -1.9f : 1.9f);
        for (const float side : {-1.0f, 1.0f})
            for (const float along : {-0.45f, 0.45f})
                spots.Add(SeatName(seat++),
                          {Local(Vec3{x + along, floor + kSeatHeight, z + side * across}), side < 0 ? 0.0f : 180.0f});
    }
    return spots;
}

/// Sixteen seats in four rows of four, facing west as in a classroom.
Spots Rows(const RoomSpec& room, float firstRow, float rowPitch, float columnPitch, float height) {
    const float floor = kFloors[room.floor];
    Spots spots;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            spots.Add(SeatName(row * 4 + column + 1), {Local(Vec3{room.west + firstRow + row * rowPitch, floor + height,
                                                                  kRoomMiddle + (column - 1.5f) * columnPitch}),
                                                       -90});
    return spots;
}

/// The staff room's two islands of six desks, each with its chair.
Spots StaffRoom(const RoomSpec& room) {
    const float floor = kFloors[room.floor];
    Spots spots;
    int desk = 1;
    for (const float x0 : {room.west + 3.0f, room.west + 8.5f})
        for (const float side : {-1.0f, 1.0f})
            for (int i = 0; i < 3; ++i) {
                const float x = x0 + i * 1.2f, z = kRoomMiddle + side * 0.4f;
                const float yaw = side < 0 ? 0.0f : 180.0f;
                spots.Add(fmt::format("Desk {:02}", desk), {Local(Vec3{x, floor, z}), yaw});
                spots.Add(SeatName(desk), {Local(Vec3{x, floor + kSeatHeight, z + side * 0.75f}), yaw});
                ++desk;
            }
    return spots;
}

/// Three beds side by side, their heads to the south wall.
Spots NurseRoom(const RoomSpec& room) {
    const float floor = kFloors[room.floor];
    Spots spots;
    for (int bed = 0; bed < 3; ++bed)
        spots.Add(fmt::format("Bed {}", bed + 1),
                  {Local(Vec3{room.east - 1.2f - bed * 1.6f, floor + 0.5f, kRoomSouth + 1.0f}), 180});
    spots.Add("Desk", {Local(Vec3{room.west + 2.0f, floor, kRoomMiddle}), 90});
    return spots;
}

/// The stalls of a toilet: a row of partitions along its east side.
void Stalls(Building::Site& site, const RoomSpec& room) {
    const float floor = kFloors[room.floor];
    const Surface panel{Color::Hex(0xB9D4E6), Pattern::None, 0, true};
    const std::array<Surface, 6> faces{panel, panel, panel, panel, panel, panel};
    const float x = room.east - kWall / 4 - 1.4f;
    for (int stall = 0; stall <= 3; ++stall) {
        const float z = kRoomSouth + 0.5f + stall * 1.3f;
        const Box side{Local(Vec3{x, floor + 0.15f, z}),
                       Local(Vec3{room.east - kWall / 2 - 0.01f, floor + 2, z + 0.04f})};
        site.Faces(side, faces);
        site.Solid(side);
    }
}
}  // namespace

Spots FurnishRooms(SceneObject& school) {
    Spots all;
    for (const RoomSpec& room : kRooms) {
        // Each room's fittings are an object of their own, so that the scenery culls them with their cell.
        Building::Site site;
        Spots spots;
        switch (room.use) {
            case Use::Classroom: spots = Classroom(site, room); break;
            case Use::Toilet: Stalls(site, room); break;
            case Use::Nurse: spots = NurseRoom(room); break;
            case Use::Office:
                if (room.name == "Staff room") spots = StaffRoom(room);
                break;
            case Use::Special:
                if (room.name == "Home economics" || room.name == "Science" || room.name == "Library")
                    spots = Groups(room, 0.85f);
                else if (room.name == "Computer")
                    spots = Rows(room, 4.0f, 2.2f, 1.6f, kSeatHeight);
                else if (room.name == "Art")
                    spots = Rows(room, 2.6f, 2.8f, 1.7f, kSeatHeight);
                else
                    spots = Rows(room, 4.0f, 1.6f, 1.5f, kSeatHeight);
                break;
            default: break;
        }
        if (site.TriangleCount() > 0) site.Finish(school, fmt::format("{} fittings", room.name));
        all.Merge(spots, fmt::format("{}/", room.name));
    }
    return all;
}

}  // namespace kiramo::SchoolParts
