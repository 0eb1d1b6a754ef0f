#include "platform/render/sight_zones.h"

#include <algorithm>
#include <vector>

#include "content/town/school/school.h"
#include "content/town/school/school_plan.h"
#include "platform/scene/scene_object.h"

// The slabs between the floors are opaque, and so are the walls between the rooms, which have no doors: a room's
// only way out is through its doors into the corridor, all in the one wall along z kRoomsNorth. No straight line
// passes that wall twice, so from inside one room nothing in another room can be seen, only what is in the
// corridor, and that only through the room's own doors; from the corridor, likewise, a room is seen only through its
// doors. The stair halls and the entrance hall are open to the corridor and to the floors above and below, and are
// seen through the main doors and down from the roof: what is in them is seen from anywhere, and from them
// everything in the building may be, a room again through its doors.

namespace kiramo::SchoolParts {

namespace {
using namespace SchoolPlan;

/// Within this of the wall toward the corridor a body may lean out through its door: it counts as in the corridor.
constexpr float kLeanThroughDoor = 0.6f;
/// A floor's share of the height starts this far under its floor, so that a foot on its floor is on it.
constexpr float kUnderFloor = 0.5f;

bool IsHall(const RoomSpec& room) {
    return room.use == Use::Stairs || room.use == Use::Entrance;
}

/// A room's doorways into the corridor, each as thick as the wall.
std::vector<Box> DoorwaysOf(const RoomSpec& room) {
    std::vector<Box> doorways;
    const float floor = kFloors[room.floor];
    for (const auto& [x, width] : DoorsOf(room))
        doorways.push_back({{x - width / 2, floor, kRoomsNorth - kWall / 2},
                            {x + width / 2, floor + kRoomDoorHeight, kRoomsNorth + kWall / 2}});
    return doorways;
}

/// What stands in a room is seen from the corridor, or what stands in the corridor from the room, through the room's
/// doors.
void SeesThroughDoors(SightZones& zones, int from, int into, const std::vector<Box>& doorways) {
    if (doorways.empty()) zones.Sees(from, into);
    for (const Box& doorway : doorways) zones.SeesThrough(from, into, doorway);
}

struct Band {
    float bottom, top;
};
Band BandOf(int floor) {
    const float bottom = floor == 0 ? InsideSeenFrom().min.y : kFloors[floor] - kUnderFloor;
    const float top = floor + 1 < static_cast<int>(kFloors.size()) ? kFloors[floor + 1] - kUnderFloor : kRoof;
    return {bottom, top};
}

/// Under and over a floor's rooms and corridor: the slab under its floor and the one over its ceiling.
Band SlabsOf(int floor) {
    return {floor == 0 ? InsideSeenFrom().min.y : kCeilings[floor - 1],
            floor + 1 < static_cast<int>(kFloors.size()) ? kFloors[floor + 1] : kRoof};
}

/// A room's walls, from their inner faces to their outer ones, and the slabs under and over it. Its windows are glass
/// that nothing is seen through, so that its doors are the only ways out that sight has.
Enclosure EnclosureOf(const RoomSpec& room) {
    const int floor = room.floor;
    const Band slabs = SlabsOf(floor);
    return {.inside = {{room.west + kWall / 2, kFloors[floor], kSouth + kWall / 2},
                       {room.east - kWall / 2, kCeilings[floor], kRoomsNorth - kWall / 2}},
            .outside = {{room.west - kWall / 2, slabs.bottom, kOuterSouth},
                        {room.east + kWall / 2, slabs.top, kRoomsNorth + kWall / 2}}};
}

/// A floor's corridor: its ways out besides the rooms' doors are the halls, open to it across their width, and on
/// the ground floor the back door, each taken as high as the ceiling, which errs only toward seeing more.
Enclosure CorridorEnclosure(int floor) {
    const Band slabs = SlabsOf(floor);
    Enclosure corridor{
        .inside = {{kWest + kWall / 2, kFloors[floor], kRoomsNorth + kWall / 2},
                   {kEast - kWall / 2, kCeilings[floor], kNorth - kWall / 2}},
        .outside = {{kOuterWest, slabs.bottom, kRoomsNorth - kWall / 2}, {kOuterEast, slabs.top, kOuterNorth}}};
    for (const RoomSpec& room : kRooms)
        if (room.floor == floor && IsHall(room))
            corridor.ways.push_back({{room.west, kFloors[floor], kRoomsNorth - kWall / 2},
                                     {room.east, kCeilings[floor], kRoomsNorth + kWall / 2}});
    if (floor == 0)
        corridor.ways.push_back({{kBackDoorX - kBackDoorWidth / 2, kFloors[floor], kNorth - kWall / 2},
                                 {kBackDoorX + kBackDoorWidth / 2, kCeilings[floor], kNorth + kWall / 2}});
    return corridor;
}
}  // namespace

void BuildSightZones(SceneObject& school) {
    SightZones& zones = school.Add<SightZones>();
    std::vector<int> halls;
    // One column for each hall from the ground to over the roof, whatever floor it serves.
    std::vector<std::pair<float, float>> columns;
    for (const RoomSpec& room : kRooms)
        if (IsHall(room) && std::ranges::find(columns, std::pair{room.west, room.east}) == columns.end())
            columns.emplace_back(room.west, room.east);
    for (const auto& [west, east] : columns) {
        const int hall = zones.Add({{west, InsideSeenFrom().min.y, kOuterSouth}, {east, kRoof + 1, kOuterNorth}},
                                   {.seenFromOutside = true});
        halls.push_back(hall);
    }

    struct Room {
        int zone;
        std::vector<Box> doorways;
    };
    std::vector<Room> rooms;
    std::vector<int> corridors;
    for (int floor = 0; floor < static_cast<int>(kFloors.size()); ++floor) {
        const Band band = BandOf(floor);
        const std::size_t firstRoom = rooms.size();
        for (const RoomSpec& room : kRooms) {
            if (room.floor != floor || IsHall(room)) continue;
            std::vector<Box> doorways = DoorwaysOf(room);
            // A room without doors is left open, as it is to the corridor.
            const int zone = zones.Add(
                {{room.west, band.bottom, kOuterSouth}, {room.east, band.top, kRoomsNorth - kLeanThroughDoor}},
                {.closedBy = doorways.empty() ? Enclosure{} : EnclosureOf(room)});
            rooms.push_back({zone, std::move(doorways)});
        }
        const int corridor =
            zones.Add({{kOuterWest, band.bottom, kRoomsNorth - kLeanThroughDoor}, {kOuterEast, band.top, kOuterNorth}},
                      {.closedBy = CorridorEnclosure(floor)});
        corridors.push_back(corridor);
        // Within a step outside the walls, where a camera pushed against them still draws the rooms.
        const Box around = InsideSeenFrom();
        const int step = zones.Add({{around.min.x, band.bottom, around.min.z}, {around.max.x, band.top, around.max.z}},
                                   {.eyeOnly = true});
        zones.Sees(step, corridor);
        for (std::size_t i = firstRoom; i < rooms.size(); ++i) {
            zones.Sees(step, rooms[i].zone);
            SeesThroughDoors(zones, corridor, rooms[i].zone, rooms[i].doorways);
            SeesThroughDoors(zones, rooms[i].zone, corridor, rooms[i].doorways);
        }
        for (const int hall : halls) {
            zones.Sees(corridor, hall);
            zones.Sees(step, hall);
        }
    }
    for (const int hall : halls) {
        for (const Room& room : rooms) {
            SeesThroughDoors(zones, room.zone, hall, room.doorways);
            SeesThroughDoors(zones, hall, room.zone, room.doorways);
        }
        for (const int corridor : corridors) zones.Sees(hall, corridor);
        for (const int other : halls) zones.Sees(hall, other);
    }
}

}  // namespace kiramo::SchoolParts
