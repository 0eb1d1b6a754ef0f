#pragma once

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "content/kits/building/site.h"
#include "content/town/town_plan.h"

/// The school building's layout. Numbers are in town metres (x east, z north) and are turned into the school's own
/// space, whose origin is TownPlan::kSchoolRoot, only when they are built: the game tells one classroom's board from
/// another by where it lies from that root.
///
///     z 103.3  +--------------------- corridor, windows north --------------------------+
///              | rooms along the south, windows south; two stairwells                  |
///     z 88     +--- x 20 ------- main doors at x 71.5, facing the gate ------------ x 143.4
namespace kiramo::SchoolPlan {

/// The middles of the outer walls and of the wall between the rooms and the corridor.
inline constexpr float kWest = 20.2f, kEast = 143.2f;
inline constexpr float kSouth = 88.12f, kRoomsNorth = 97.6f, kNorth = 103.15f;
inline constexpr float kWall = 0.2f;
/// The outer faces of the walls, which the floors' edges reach.
inline constexpr float kOuterWest = kWest - kWall / 2, kOuterEast = kEast + kWall / 2;
inline constexpr float kOuterSouth = kSouth - kWall / 2, kOuterNorth = kNorth + kWall / 2;

/// The tops of the floors, the first a little over the grass, and the undersides of the slabs above them: floor 2's
/// ceiling stays under the home-economics room's height limit.
inline constexpr std::array<float, 3> kFloors{0.03f, TownPlan::kFloorHeights[1], TownPlan::kFloorHeights[2]};
inline constexpr std::array<float, 3> kCeilings{3.25f, 7.1f, 11.35f};
inline constexpr float kRoof = TownPlan::kRoofHeight;

/// What a room is for, which decides its floor, its openings and what is in it.
enum class Use {
    Classroom,
    Special,  ///< A subject room with sixteen seats.
    Office,
    Nurse,
    Toilet,
    Entrance,
    Stairs,  ///< A stair hall, open to the corridor.
    Store,
};

struct RoomSpec {
    int floor;  ///< 0 to 2.
    float west, east;
    std::string_view name;  ///< Also the start of its spots' names.
    Use use;
};

/// West to east on each floor. A room owns its west wall; the east end's rooms own the end wall too.
inline constexpr std::array<RoomSpec, 30> kRooms{{
    {0, kWest, 35, "Staff room", Use::Office},
    {0, 35, 42.5f, "Head's room", Use::Office},
    {0, 42.5f, 50, "Broadcast room", Use::Office},
    {0, 50, 68, "Classroom 1-1", Use::Classroom},
    {0, 68, 78, "Entrance", Use::Entrance},
    {0, 78, 94, "Classroom 1-2", Use::Classroom},
    {0, 94, 110, "Nurse", Use::Nurse},
    {0, 110, 116, "Stairs East", Use::Stairs},
    {0, 116, 120.5f, "Toilets 1F/Boys", Use::Toilet},
    {0, 120.5f, 125, "Toilets 1F/Girls", Use::Toilet},
    {0, 125, kEast, "Store room", Use::Store},
    {1, kWest, 35, "Home economics", Use::Special},
    {1, 35, 50, "Science", Use::Special},
    {1, 50, 68, "Classroom 2-1", Use::Classroom},
    {1, 68, 78, "Stairs Centre", Use::Stairs},
    {1, 78, 94, "Classroom 2-2", Use::Classroom},
    {1, 94, 110, "Computer", Use::Special},
    {1, 110, 116, "Stairs East", Use::Stairs},
    {1, 116, 125, "Toilets 2F", Use::Toilet},
    {1, 125, kEast, "Library", Use::Special},
    {2, kWest, 35, "Music", Use::Special},
    {2, 35, 50, "Art", Use::Special},
    {2, 50, 68, "Classroom 3-1", Use::Classroom},
    {2, 68, 78, "Stairs Centre", Use::Stairs},
    {2, 78, 94, "Classroom 3-2", Use::Classroom},
    {2, 94, 110, "Student council", Use::Office},
    {2, 110, 116, "Stairs East", Use::Stairs},
    {2, 116, 120.5f, "Toilets 3F/Boys", Use::Toilet},
    {2, 120.5f, 125, "Toilets 3F/Girls", Use::Toilet},
    {2, 125, kEast, "Store room 3F", Use::Store},
}};

/// The doors of a room into the corridor, by the x of their middles, and how wide; none for a hall, which is open to
/// the corridor instead.
std::vector<std::pair<float, float>> DoorsOf(const RoomSpec& room);
inline constexpr float kRoomDoorWidth = 1.0f, kRoomDoorHeight = 2.1f;
/// From the middle of a room's first or last door to the end of its room.
inline constexpr float kRoomDoorFromEnd = 1.3f;

/// The building is built in slices along x, each small enough for the scenery to cull it as one cell.
inline constexpr std::array<float, 9> kSlices{kWest, 35, 50, 68, 78, 94, 110, 125, kEast};

/// The two stairwells from the ground to the roof. Their flights climb south from `foot`, turn at a landing against
/// the south wall, and come back beside the first, west of it.
struct StairSpec {
    std::string_view name;
    float footX;
};
inline constexpr float kStairFootZ = 93.2f, kFlightWidth = 1.5f;
inline constexpr std::array<StairSpec, 2> kStairs{{{"Stairs Centre", 77.1f}, {"Stairs East", 115.1f}}};
/// The footprint that the floors above leave open for a stairwell.
Rect StairFootprint(const StairSpec& stairs);

/// The main doors, facing the gate.
inline constexpr float kMainDoorX = 71.5f, kMainDoorWidth = 3.0f;
/// The way out at the back, from the ground floor's corridor.
inline constexpr float kBackDoorX = 72, kBackDoorWidth = 2.0f;

/// The car ramp along the north side: its foot in the east, rising west to a deck level with the roof that joins the
/// roof's north edge.
inline constexpr float kRampFootX = 229.5f, kRampTopX = 150, kRampZ = 107.75f, kRampWidth = 6.5f;
inline constexpr Rect kCarDeck{{124, kOuterNorth}, {kRampTopX, 111.4f}};
/// Where the deck opens onto the roof through its parapet.
inline constexpr float kRoofGapWest = 126, kRoofGapEast = 142;

/// A town point in the school's own space.
/// Where the eye must be for the rooms and corridors inside to be drawn: the building and a step about it, up to a
/// little over the roof, so that from the roof, the grounds or the town they cost nothing. The glass does not show
/// them from outside; the entrance and stair halls, seen through the main doors and down from the roof, are drawn
/// from anywhere.
inline Box InsideSeenFrom() {
    return {{kOuterWest - 3, -1, kOuterSouth - 3}, {kOuterEast + 3, kRoof + 1, kOuterNorth + 3}};
}

inline Vec3 Local(const Vec3& town) {
    return town - TownPlan::kSchoolRoot;
}
inline Vec2 Local(const Vec2& town) {
    return town - Vec2{TownPlan::kSchoolRoot.x, TownPlan::kSchoolRoot.z};
}
inline Rect Local(const Rect& town) {
    return {Local(town.min), Local(town.max)};
}

}  // namespace kiramo::SchoolPlan
