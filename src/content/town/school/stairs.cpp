#include <fmt/format.h>

#include "content/kits/building/room.h"
#include "content/town/school/school.h"
#include "content/town/school/school_plan.h"
#include "platform/scene/scene_object.h"

namespace kiramo::SchoolParts {

namespace {
using namespace SchoolPlan;
using Building::Pattern;
using Building::Surface;

constexpr float kHouseHeight = 2.6f;
constexpr float kHouseNorth = kStairFootZ + 2.2f;  ///< Room to step off the top flight and turn to the door.
constexpr float kGuardHeight = 1.0f;
const Surface kTreads{Color::Hex(0xD5DCD2), Pattern::Lino, 0, true};
const Surface kExterior{Palette::kSchoolWall};

/// The little house on the roof over a stairwell, with its door out onto the deck on the north, and a solid guard
/// along the open well beside the top step.
Spots RoofHouse(Building::Site& site, const StairSpec& stairs) {
    const Rect well = StairFootprint(stairs);
    Building::RoomPlan plan;
    plan.area = Local(Rect{{well.min.x - 0.15f, kSouth + 0.03f}, {well.max.x + 0.15f, kHouseNorth}});
    plan.floor = kRoof;
    plan.height = kHouseHeight;
    plan.hasFloor = false;
    plan.floorSurface = kTreads;
    plan.outside = stairs.name == "Stairs Centre" ? Surface{Palette::kCream} : kExterior;
    Building::Room& house = site.AddRoom(plan);
    const float doorX = stairs.footX - kFlightWidth - 0.2f;
    const Spots door = house.AddDoor(Building::Wall::North, doorX - (well.min.x - 0.15f), 1.0f, 2.1f);
    house.AddWindows(Building::Wall::West, 1, 0.8f, 0.8f, 1.2f);

    const Surface guard{Palette::kSchoolWall, Pattern::None, 0, true};
    const Box wall{Local(Vec3{stairs.footX - kFlightWidth / 2 - 0.2f, kRoof, kStairFootZ}),
                   Local(Vec3{well.max.x, kRoof + kGuardHeight, kStairFootZ + 0.12f})};
    site.Faces(wall, {guard, guard, guard, guard, guard, guard});
    site.Solid(wall);

    Spots spots;
    spots.Add("Roof door/Outside", door.At("Outside"));
    spots.Add("Roof door/Inside", door.At("Inside"));
    return spots;
}
}  // namespace

Spots BuildStairs(SceneObject& school) {
    static constexpr std::array<const char*, 3> kFloorNames{"1F", "2F", "3F"};
    Spots all;
    for (const StairSpec& stairs : kStairs) {
        Building::Site site;
        Spots spots;
        for (int floor = 0; floor < 3; ++floor) {
            const float bottom = kFloors[floor], top = floor < 2 ? kFloors[floor + 1] : kRoof;
            const Building::Site::Flights flights = site.Stairwell(Local(Vec3{stairs.footX, bottom, kStairFootZ}), 180,
                                                                   kFlightWidth, top - bottom, kTreads);
            spots.Add(fmt::format("Foot {}", kFloorNames[floor]), flights.spots.At("Foot"));
            spots.Add(fmt::format("Landing {}", kFloorNames[floor]), flights.spots.At("Landing"));
            if (floor == 2) spots.Add("Top", flights.spots.At("Top"));
        }
        spots.Merge(RoofHouse(site, stairs));
        site.Finish(school, std::string(stairs.name));
        all.Merge(spots, fmt::format("{}/", stairs.name));
    }
    return all;
}

}  // namespace kiramo::SchoolParts
