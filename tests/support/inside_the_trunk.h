#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "content/people/figure.h"

namespace kiramo {

/// Where a point in a standing body's own space lies `leeway` metres or more inside its clothed trunk or, with `arms`,
/// the top of one of its arms as they are modelled hanging, which of them it is in; empty where it is in neither.
inline std::string InsideTheTrunk(const People::Figure& figure, const Vec3& at, float leeway, bool arms = true) {
    for (const float side : {-1.0f, 1.0f}) {
        if (!arms) break;
        const Vec3 shoulder = figure.Shoulder(side), axis = figure.ArmAxis(side);
        const float along = std::clamp(glm::dot(at - shoulder, axis), 0.0f, figure.joints.upperArm);
        if (glm::distance(at, shoulder + axis * along) < figure.shape.upperArm - leeway) return "an arm";
    }
    const People::Section trunk = People::TrunkAt(figure, at.y);
    const float depth = at.z > trunk.forward ? trunk.front : trunk.back;
    const float across = std::abs(at.x) / (trunk.halfWidth - leeway),
                along = std::abs(at.z - trunk.forward) / (depth - leeway);
    return std::pow(across, trunk.squareness) + std::pow(along, trunk.squareness) < 1 ? "the trunk" : "";
}

}  // namespace kiramo
