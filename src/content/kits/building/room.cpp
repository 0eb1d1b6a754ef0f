/*
 * Gathers the openings of an axis-aligned room wall by wall and, in Build, turns them and the plan
 * into slabs, walls and a light on its Site. Changes to a wall pass through SideOf, which refuses
 * walls left out and rooms already built. AddWindows fits windows around the doors it finds, so a
 * wall's doors have to be added before its windows. Openings are kept as distances from a wall's
 * west or south end, and Build converts them to the direction in which it draws that wall.
 */
#include "content/kits/building/room.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace kiramo::Building {

namespace {
constexpr float kDoorSpot = 0.6f;     ///< From the wall's face, for one who stands at a door.
constexpr float kWindowSpan = 2.5f;   ///< Of wall for each window when the count is left to the room.
constexpr float kClearOfDoor = 0.3f;  ///< Between a window's frame and a door's.
constexpr float kFrames = 0.12f;      ///< What two frames add to a clear width.

// In the order of the Wall enum, whose values index this array.
constexpr std::array kWallNames = {"north", "east", "south", "west"};
}  // namespace

Room::Room(Site& site, const RoomPlan& plan) : site_(site), plan_(plan) {
    if (plan.area.IsEmpty() || plan.height <= 0) throw std::invalid_argument("A room needs an area and a height");
}

Room::Side& Room::SideOf(Wall wall) {
    Side& side = sides_[static_cast<int>(wall)];
    if (side.leftOut) throw std::invalid_argument(Describe(wall) + " is left out, and can take no opening");
    // Build does its work once, so an opening added later would never reach the site.
    if (built_) throw std::logic_error("The room has been built");
    return side;
}

std::string Room::Describe(Wall wall) const {
    return fmt::format("The {} wall of the room from ({:g}, {:g}) to ({:g}, {:g})", kWallNames[static_cast<int>(wall)],
                       plan_.area.min.x, plan_.area.min.y, plan_.area.max.x, plan_.area.max.y);
}

float Room::Length(Wall wall) const {
    return wall == Wall::North || wall == Wall::South ? plan_.area.Size().x : plan_.area.Size().y;
}

Vec3 Room::Outward(Wall wall) {
    switch (wall) {
        case Wall::North: return kForward;
        case Wall::East: return kRight;
        case Wall::South: return -kForward;
        case Wall::West: return -kRight;
    }
    return {};
}

// `along` starts where the middle lines meet, not at an outer face: in an area from (0, 0) to (9,
// 8), 1.2 along the east wall is x 9, z 1.2.
Vec3 Room::OnWall(Wall wall, float along) const {
    const Vec2 a = plan_.area.min, b = plan_.area.max;
    switch (wall) {
        case Wall::North: return {a.x + along, plan_.floor, b.y};
        case Wall::East: return {b.x, plan_.floor, a.y + along};
        case Wall::South: return {a.x + along, plan_.floor, a.y};
        case Wall::West: return {a.x, plan_.floor, a.y + along};
    }
    return {};
}

void Room::AddOpening(Wall wall, const Opening& opening) {
    SideOf(wall).openings.push_back(opening);
}

Spots Room::AddDoor(Wall wall, float along, float width, float height) {
    Side& side = SideOf(wall);
    side.openings.push_back({.kind = Opening::Kind::Doorway, .along = along, .width = width, .height = height});
    const Vec3 out = Outward(wall), middle = OnWall(wall, along);
    const float reach = plan_.wallThickness / 2 + kDoorSpot;
    // Both face into the room, the way one walks in.
    const float inward = Degrees(std::atan2(-out.x, -out.z));
    Spots door;
    door.Add("Outside", {middle + out * reach, inward});
    door.Add("Inside", {middle - out * reach, inward});
    // Numbers run over the whole room, not per wall; the returned spots keep their bare names.
    spots.Merge(door, fmt::format("Door {}/", ++doors_));
    return door;
}

void Room::AddWindows(Wall wall, int count, float width, float height, float sill) {
    Side& side = SideOf(wall);
    const float length = Length(wall);
    // The lengths of wall that doors leave free, inside the corners.
    std::vector<std::pair<float, float>> free;
    float from = plan_.wallThickness / 2 + kClearOfDoor;
    std::vector<Opening> doors;
    for (const Opening& opening : side.openings)
        if (opening.kind != Opening::Kind::Window) doors.push_back(opening);
    // Openings lie in the order they were added, and the walk below needs them in order along the
    // wall.
    std::sort(doors.begin(), doors.end(), [](const Opening& a, const Opening& b) { return a.along < b.along; });
    for (const Opening& door : doors) {
        // A door near a corner can leave a stretch of negative length, which later counts as none:
        // in a 0.2 m wall, a 0.9 m door at 1.2 leaves 0.4 to 0.39, and the next stretch starts at
        // 2.01.
        free.emplace_back(from, door.along - (door.width + kFrames) / 2 - kClearOfDoor);
        from = door.along + (door.width + kFrames) / 2 + kClearOfDoor;
    }
    free.emplace_back(from, length - plan_.wallThickness / 2 - kClearOfDoor);
    const float each = width + kFrames + kClearOfDoor;
    float total = 0;
    for (const auto& [a, b] : free) total += std::max(0.0f, b - a);
    if (count == 0) count = std::max(1, static_cast<int>(std::round(length / kWindowSpan)));
    // Share the windows out by length, then spread each share evenly over its stretch.
    std::vector<int> shares;
    int given = 0;
    for (const auto& [a, b] : free) {
        // A row of n windows has n - 1 gaps, so one gap is added before dividing: 8.2 m holds 8.5
        // / 1.62, or 5 windows 1.2 m wide.
        const int fits = static_cast<int>(std::max(0.0f, b - a + kClearOfDoor) / each);
        // Rounded down, so that the shares don't add up to more than the count; the least value
        // for `total` prevents a division by zero.
        const int share =
            std::min(fits, static_cast<int>(std::floor(count * std::max(0.0f, b - a) / std::max(total, 1e-3f))));
        shares.push_back(share);
        given += share;
    }
    // What the rounding left over goes to the first stretches that still have room.
    for (size_t i = 0; i < free.size() && given < count; ++i) {
        const auto& [a, b] = free[i];
        const int fits = static_cast<int>(std::max(0.0f, b - a + kClearOfDoor) / each);
        while (shares[i] < fits && given < count) ++shares[i], ++given;
    }
    // Checked before a window is stored, so a refusal leaves the wall as it was.
    if (given < count)
        throw std::invalid_argument(
            fmt::format("{} has room for {} windows {:g} m wide, not {}", Describe(wall), given, width, count));
    for (size_t i = 0; i < free.size(); ++i)
        for (int w = 0; w < shares[i]; ++w) {
            const auto& [a, b] = free[i];
            // The middle of one of the stretch's equal parts: four windows between 0.4 and 8.6
            // come at 1.425, 3.475, 5.525 and 7.575.
            const float along = a + (b - a) * (w + 0.5f) / shares[i];
            side.openings.push_back(
                {.kind = Opening::Kind::Window, .along = along, .width = width, .height = height, .sill = sill});
        }
}

void Room::LeaveOut(Wall wall) {
    Side& side = SideOf(wall);
    if (!side.openings.empty()) throw std::invalid_argument(Describe(wall) + " has openings, and cannot be left out");
    side.leftOut = true;
}

void Room::Build() {
    if (built_) return;
    // Set before the work, so a Build that throws is not repeated by a later call.
    built_ = true;
    const Vec2 a = plan_.area.min, b = plan_.area.max;
    const float t = plan_.wallThickness, half = t / 2;
    const Rect outer{a - Vec2{half}, b + Vec2{half}};
    const float top = plan_.floor + plan_.height + (plan_.hasCeiling ? plan_.slabThickness : 0);
    const Surface inside = plan_.wallSurface;
    const Surface outside = plan_.outside.value_or(plan_.wallSurface);
    WallTrim trim = plan_.trim;
    trim.baseBand = false;
    if (plan_.hasFloor) site_.Slab(outer, plan_.floor, plan_.slabThickness, plan_.floorSurface, outside);
    if (plan_.hasCeiling) {
        Surface topSide = plan_.outside.value_or(plan_.ceilingSurface);
        // Fitted between the walls' inner faces, unlike the floor, which lies under them; the
        // walls rise to its top, and its underside comes at floor plus height.
        site_.Slab({a + Vec2{half}, b - Vec2{half}}, top, plan_.slabThickness, topSide, plan_.ceilingSurface);
    }

    // North and south run the whole outer length; east and west stop at their inner faces.
    struct Line {
        Vec2 from, to;
        float start;  ///< Of the wall's line, as `along` measures it.
        bool reversed;
    };
    // The lines run head to tail with the room on the same side of each, so one order of inside
    // and outside surfaces serves all four.
    const std::array<Line, 4> lines = {{
        {{a.x - half, b.y}, {b.x + half, b.y}, -half, false},
        {{b.x, b.y - half}, {b.x, a.y + half}, half, true},
        {{b.x + half, a.y}, {a.x - half, a.y}, -half, true},
        {{a.x, a.y + half}, {a.x, b.y - half}, half, false},
    }};
    for (int w = 0; w < 4; ++w) {
        const Side& side = sides_[w];
        if (side.leftOut) continue;
        const Line& line = lines[w];
        const float length = glm::distance(line.from, line.to);
        std::vector<Opening> openings = side.openings;
        // A 9 m south wall, 0.2 m thick, is drawn 9.2 m long from its east end, so 1.425 becomes
        // 9.2 - (1.425 + 0.1) = 7.675.
        for (Opening& opening : openings)
            opening.along = line.reversed ? length - (opening.along - line.start) : opening.along - line.start;
        try {
            site_.Wall(line.from, line.to, plan_.floor, top - plan_.floor, t, openings, inside, outside, trim);
        } catch (const std::invalid_argument& error) {
            throw std::invalid_argument(fmt::format("{}: {}", Describe(static_cast<Wall>(w)), error.what()));
        }
    }
    if (plan_.light) site_.CeilingLight({(a.x + b.x) / 2, plan_.floor + plan_.height, (a.y + b.y) / 2});
    spots.Add("Centre", {{(a.x + b.x) / 2, plan_.floor, (a.y + b.y) / 2}, 0});
}

}  // namespace kiramo::Building
