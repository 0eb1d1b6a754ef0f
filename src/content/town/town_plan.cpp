#include "content/town/town_plan.h"

#include <stdexcept>

#include <fmt/format.h>

namespace kiramo::TownPlan {

namespace {
constexpr float kSecondFloor = kFloorHeights[1], kThirdFloor = kFloorHeights[2];
}  // namespace

/// Each stands on open ground or floor, with room overhead for the camera, facing what it is named for.
const std::array<WarpPoint, kWarpPointCount> kWarpPoints{{
    {"SchlGate", {{80, 0.03f, 17.5f}, 0}},
    {"SchlEntrance", {{72.6f, 0, 96.4f}, 190}},  // From the corridor: the doors, the lockers, the stairs.
    {"Schl2F", {{73, kSecondFloor, 100.5f}, 90}},
    {"Schl3F", {{73, kThirdFloor, 100.5f}, 90}},
    {"SchlOkujou", {{69, kRoofHeight, 101}, 135}},  // The stair house and its door, the town beyond.
    {"SchlGym", {{43.8f, 0, 145}, 0}},
    {"SchlGround", {{84, 0, 294}, 198}},  // Past a goal toward the gym, a floodlight mast in view.
    {"SchlPool", {{66, kPoolLevel, 120}, 40}},
    {"Home", {{135.95f, 0, -75.6f}, 180}},
    {"HomeBoy", {{35.95f, 0, -77.0f}, 180}},
    {"ConvenienceStore", {{-8, 0.05f, -8.5f}, 180}},
    {"Park1", {{-20, 0, -120}, 30}},  // Toward the playground.
    {"Cafe1", {{118.8f, 0.1f, -84}, 180}},
    {"CakeShop", {{185.75f, 0.18f, -63}, 0}},            // On the home road's pavement.
    {"BreltoCorporation", {{213, 0.18f, -72.5f}, 180}},  // On the home road's pavement.
    {"Hospital", {{205, 0.15f, -168}, 180}},
    {"Koban", {{87, 0.05f, -140}, 180}},
    {"Sushi", {{100, 0, -18}, 180}},
    {"Yuenchi", {{-64, 0.03f, -30}, -90}},   // Just inside the gate, facing the name arch.
    {"Tekkoujo", {{347, 0.05f, -135}, 98}},  // Inside the gate, the crane and the open shed ahead.
    {"CarRepairShop", {{339.5f, 0.05f, -38}, 90}},
    {"Harbor", {{300, 0.5f, -262}, 180}},
    {"Chapel", {{277, kChapelFloor, -131}, 174}},  // Far enough back to take in the tower, and off the path.
    {"Momogumi", {{-170, 0, 70}, 10}},             // Toward the entrance, with the mural on the east block in view.
    {"Yuhodo", {{311.5f, 2.2f, 112}, -10}},        // On the canal's east walk, looking up the waterway.
    {"Jinja", {{-60, kTerraceHeight, 360}, -90}},
}};

Rect Road::Corridor() const {
    const Vec2 low = glm::min(from, to), high = glm::max(from, to);
    const bool alongX = high.x - low.x >= high.y - low.y;
    const float half = width / 2;
    // Left of the way of travel is north on a road going east, and west on one going north.
    const bool goingUp = alongX ? to.x > from.x : to.y > from.y;
    const float left = pavements == Pavements::Right ? 0 : kPavementWidth;
    const float right = pavements == Pavements::Left ? 0 : kPavementWidth;
    const bool rightIsLow = alongX == goingUp;
    const float lowSide = rightIsLow ? right : left, highSide = rightIsLow ? left : right;
    if (alongX) return {{low.x, low.y - half - lowSide}, {high.x, high.y + half + highSide}};
    return {{low.x - half - lowSide, low.y}, {high.x + half + highSide, high.y}};
}

const WarpPoint& WarpPointNamed(std::string_view name) {
    for (const WarpPoint& point : kWarpPoints)
        if (point.name == name) return point;
    throw std::out_of_range(fmt::format("There is no warp point named \"{}\".", name));
}

}  // namespace kiramo::TownPlan
