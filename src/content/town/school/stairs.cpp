#include <cmath>

#include <fmt/format.h>

#include "content/kits/building/room.h"
#include "content/kits/solids.h"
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
constexpr float kWall = SchoolPlan::kWall;

/// The outer side of a storey's flights, where the flight back up from the landing stands free in its hall: a smooth
/// plastered side from the floor up to the nosings, closing the low space under the flight, a dark stringer along
/// its top and a handrail over it. Without it one would see the stepped sides of the treads from below.
void FlightSide(Building::Site& site, const StairSpec& stairs, float bottom, float height) {
    constexpr float kTread = 0.28f, kGap = 0.2f, kStringer = 0.16f, kOut = 0.015f, kRail = 0.9f;
    const int steps = static_cast<int>(std::ceil(height / 2 / 0.18f - 1e-4f));
    const float rise = height / 2 / steps, run = steps * kTread;
    const float x = stairs.footX - kFlightWidth * 1.5f - kGap;  // The back flight's outer edge.
    const float firstWest = stairs.footX - kFlightWidth / 2;
    const float north = kStairFootZ, landing = north - run, south = landing - kFlightWidth;
    const float half = bottom + height / 2, top = bottom + height - 0.01f;
    // The line through the front edges of the treads, and where it meets the floor above.
    const auto nosing = [&](float z) { return half + rise + (z - landing) * rise / kTread; };
    const float capped = landing + (top - (half + rise)) * kTread / rise;
    const Surface side{Palette::kPlaster, Pattern::None, 0, true};
    const Surface stringer{Palette::kWoodDark, Pattern::None, 0, true};
    const auto west = [&](float offset, std::vector<Vec2> zy, const Surface& surface) {
        std::vector<Vec3> corners;
        for (const Vec2& p : zy) corners.push_back(Local(Vec3{x - offset, p.y, p.x}));
        site.FaceToward(corners, -kRight, surface, kForward, kUp);
    };
    const bool ground = bottom < kFloors[0] + 0.5f;
    if (ground) {
        west(kOut, {{south, bottom}, {north, bottom}, {north, half}, {south, half}}, side);
    } else {
        // Here the space under the flight is the well of the flight below: a low wall along its edge guards it.
        const Box wall{Local(Vec3{x - 0.12f, bottom, south}), Local(Vec3{x - kOut, half, north})};
        site.Faces(wall, {side, side, side, side, side, side}, {}, 0, 0b1000);
        site.Solid(wall);
    }
    if (capped < north)
        west(kOut, {{landing, half}, {north, half}, {north, top}, {capped, top}, {landing, nosing(landing)}}, side);
    else
        west(kOut, {{landing, half}, {north, half}, {north, nosing(north)}, {landing, nosing(landing)}}, side);
    // The stringer along the landing's edge and up the flight, standing a little out of the side.
    const float along = std::min(capped, north);
    west(2 * kOut,
         {{south, half + rise - kStringer},
          {landing, half + rise - kStringer},
          {landing, half + rise},
          {south, half + rise}},
         stringer);
    west(2 * kOut,
         {{landing, nosing(landing) - kStringer},
          {along, nosing(along) - kStringer},
          {along, std::min(nosing(along), top)},
          {landing, nosing(landing)}},
         stringer);
    // Above the ground floor the first flight stands over the flight below, and is seen from under it: its west side
    // plastered as well, and a soffit under it.
    if (!ground) {
        const auto first = [&](float z) { return bottom + rise + (north - z) * rise / kTread; };
        std::vector<Vec3> corners;
        for (const Vec2& p : std::vector<Vec2>{
                 {north, bottom}, {landing, bottom}, {landing, half}, {landing + kTread, half}, {north, first(north)}})
            corners.push_back(Local(Vec3{firstWest - kOut, p.y, p.x}));
        site.FaceToward(corners, -kRight, side, kForward, kUp);
        const float y = bottom - 0.005f, east = stairs.footX + kFlightWidth / 2;
        site.FaceToward({Local(Vec3{firstWest, y, landing}), Local(Vec3{east, y, landing}), Local(Vec3{east, y, north}),
                         Local(Vec3{firstWest, y, north})},
                        -kUp, side, kRight, kForward);
    }
    // On the ground floor the space under the flight is closed, and its end toward the corridor.
    if (ground) {
        site.FaceToward({Local(Vec3{x, bottom, north + kOut}), Local(Vec3{firstWest, bottom, north + kOut}),
                         Local(Vec3{firstWest, half, north + kOut}), Local(Vec3{x, half, north + kOut})},
                        kForward, side, kRight, kUp);
        site.Solid({Local(Vec3{x, bottom, landing}), Local(Vec3{firstWest, half, north})});
    }

    // A handrail on posts over the stringer, from the landing's corner to where the floor above begins.
    const MaterialPtr metal = Building::MaterialFor({kWhite, Pattern::None, 0, true});
    const float railX = x - 0.05f;
    const float from = south + 0.1f;
    const float to = std::min(north - 0.1f, landing + (top - 0.05f - kRail - (half + rise)) * kTread / rise);
    const float pitch = Degrees(std::atan2(rise, kTread));
    const float slope = (to - landing) / std::cos(Radians(pitch));
    const Vec3 middle = Local(Vec3{railX, (nosing(landing) + nosing(to)) / 2 + kRail, (landing + to) / 2});
    site.Mesh(
        Solids::Cuboid({0.05f, 0.05f, slope}).Paint(Palette::kMetal).Apply(Compose(middle, FromEuler(-pitch, 0, 0))),
        metal);
    site.Mesh(Solids::Cuboid({0.05f, 0.05f, landing - from})
                  .Paint(Palette::kMetal)
                  .Move(Local(Vec3{railX, half + rise + kRail, (from + landing) / 2})),
              metal);
    for (const float z : {from, landing, (landing + to) / 2, to}) {
        const float foot = z <= landing ? half + rise : nosing(z);
        site.Mesh(
            Solids::Cuboid({0.04f, kRail, 0.04f}).Paint(Palette::kMetal).Move(Local(Vec3{railX, foot + kRail / 2, z})),
            metal);
    }
    site.Solid({Local(Vec3{railX - 0.03f, half, from}), Local(Vec3{railX + 0.03f, half + rise + kRail, landing})});
    site.Solid(Box::Around({}, {0.06f, kRail + 0.3f, slope}), FromEuler(-pitch, 0, 0),
               middle - Vec3{0, (kRail + 0.3f) / 2 - 0.02f, 0});
}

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

    // A coping round the top, a canopy with a lamp over the door, and the steel door standing open against the wall.
    const Rect outer{plan.area.min - Vec2{kWall / 2}, plan.area.max + Vec2{kWall / 2}};
    const float top = kRoof + kHouseHeight + kWall;
    site.Band(outer, top - 0.25f, 0.32f, {Palette::kTrim}, 0.05f);
    const Vec3 doorFoot = Local(Vec3{doorX, kRoof, kHouseNorth + kWall / 2});
    site.Block(Box::Around(doorFoot + Vec3{0, 2.4f, 0.4f}, {1.7f, 0.1f, 0.8f}), {Palette::kTrim});
    site.Mesh(Solids::Cuboid({0.3f, 0.06f, 0.16f}).Paint(Color::Hex(0xFFF2D0)).Move(doorFoot + Vec3{0, 2.32f, 0.4f}),
              Building::LightFitting());
    site.CeilingLight(doorFoot + Vec3{0, 2.3f, 0.5f}, 8, Building::Site::Hangs::Outdoors);
    const Surface steel{Color::Hex(0x7F9BB5)};
    const Box leaf{doorFoot + Vec3{-0.56f, 0, 0.02f}, doorFoot + Vec3{-0.51f, 2.05f, 0.98f}};
    site.Block(leaf, steel);
    site.Block(Box::Around(doorFoot + Vec3{-0.48f, 1.0f, 0.85f}, {0.04f, 0.04f, 0.14f}), {Palette::kMetal});
    // It hangs on three hinges at the jamb, their knuckles in the corner between the leaf and the wall.
    for (const float y : {0.25f, 1.02f, 1.8f})
        site.Pillar(doorFoot + Vec3{-0.53f, y, 0.025f}, 0.16f, 0.055f, {Palette::kMetal}, true);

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
            FlightSide(site, stairs, bottom, top - bottom);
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
