#include "platform/render/sight_zones.h"

#include <algorithm>
#include <vector>

#include "content/town/school/school.h"
#include "content/town/school/school_plan.h"
#include "platform/scene/scene_object.h"

// The slabs between the floors are opaque, and so are the walls between the rooms, which have no doors: a room's
// only way out is through its doors into the corridor, all in the one wall along z kRoomsNorth. No straight line
// passes that wall twice, so from inside one room nothing in another room can be seen, only what is in the
// corridor. The stair halls and the entrance hall are open to the corridor and to the floors above and below, and
// are seen through the main doors and down from the roof: what is in them is seen from anywhere, and from them
// everything in the building may be.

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

struct Band {
    float bottom, top;
};
Band BandOf(int floor) {
    const float bottom = floor == 0 ? InsideSeenFrom().min.y : kFloors[floor] - kUnderFloor;
    const float top = floor + 1 < static_cast<int>(kFloors.size()) ? kFloors[floor + 1] - kUnderFloor : kRoof;
    return {bottom, top};
}
}  // namespace

void BuildSightZones(SceneObject& school) {
    SightZones& zones = school.Add<SightZones>();
    std::vector<int> halls, everything;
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

    std::vector<std::vector<int>> floors(kFloors.size());
    std::vector<int> rooms;
    for (int floor = 0; floor < static_cast<int>(kFloors.size()); ++floor) {
        const Band band = BandOf(floor);
        for (const RoomSpec& room : kRooms) {
            if (room.floor != floor || IsHall(room)) continue;
            const int zone = zones.Add(
                {{room.west, band.bottom, kOuterSouth}, {room.east, band.top, kRoomsNorth - kLeanThroughDoor}});
            floors[floor].push_back(zone);
            rooms.push_back(zone);
        }
        const int corridor =
            zones.Add({{kOuterWest, band.bottom, kRoomsNorth - kLeanThroughDoor}, {kOuterEast, band.top, kOuterNorth}});
        floors[floor].push_back(corridor);
        // Within a step outside the walls, where a camera pushed against them still draws the rooms.
        const Box around = InsideSeenFrom();
        const int step = zones.Add({{around.min.x, band.bottom, around.min.z}, {around.max.x, band.top, around.max.z}},
                                   {.eyeOnly = true});
        for (const int zone : floors[floor]) {
            zones.Sees(corridor, zone);
            zones.Sees(step, zone);
            zones.Sees(zone, corridor);
        }
        for (const int hall : halls) {
            zones.Sees(corridor, hall);
            zones.Sees(step, hall);
        }
        everything.insert(everything.end(), floors[floor].begin(), floors[floor].end());
    }
    for (const int room : rooms)
        for (const int hall : halls) zones.Sees(room, hall);
    for (const int hall : halls) {
        for (const int zone : everything) zones.Sees(hall, zone);
        for (const int other : halls) zones.Sees(hall, other);
    }
}

}  // namespace kiramo::SchoolParts
