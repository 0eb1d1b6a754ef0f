#pragma once

#include "platform/math/math.h"

namespace kiramo::Physics::detail {

/// The axis of the turn from one rotation to another, as long as the angle in radians.
inline Vec3 TurnVector(const Quat& from, const Quat& to) {
    const Quat turn = to * glm::conjugate(from);
    const Vec3 axis = Vec3{turn.x, turn.y, turn.z} * (turn.w < 0 ? -1.0f : 1.0f);
    const float sine = glm::length(axis);
    return sine > 0 ? axis * (2 * std::atan2(sine, std::abs(turn.w)) / sine) : Vec3{};
}

}  // namespace kiramo::Physics::detail
