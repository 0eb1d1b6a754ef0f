/*
 * Supplies the scalar, vector and rotation helpers, taking and giving degrees and converting to
 * radians only around glm and the standard library. Normalized returns zero for a vector without
 * direction, and AroundAxis and Facing test for that zero before they build a rotation. Limited
 * turns combine AngleBetween, which measures the whole turn, with Slerp, which covers a fraction
 * of it.
 */
#include "platform/math/math.h"

#include <algorithm>

namespace kiramo {

namespace {
// Compared with squared lengths, so it stands for a length of 1e-6.
constexpr float kTinySquared = 1e-12f;

Vec3 AnyPerpendicular(const Vec3& direction) {
    // Crossing two nearly parallel vectors leaves almost nothing, so a direction close to z is
    // crossed with up instead. Expects a unit vector.
    return Normalized(glm::cross(std::abs(direction.z) < 0.9f ? kForward : kUp, direction));
}
}  // namespace

int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

float Fraction(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float Wrap(float value, float period) {
    const float wrapped = value - std::floor(value / period) * period;
    // Rounding can land on the period itself: -1e-9 with a period of 360 comes out as 360, and
    // must read as 0.
    return wrapped < period && wrapped > 0 ? wrapped : 0;
}

float MoveToward(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

float TurnBetween(float fromDegrees, float toDegrees) {
    // From 350 to 10: -340 + 180 = -160 wraps to 200, and less 180 that is a turn of 20. An exact
    // half turn gives -180.
    return Wrap(toDegrees - fromDegrees + 180, 360) - 180;
}

Vec3 Normalized(const Vec3& v) {
    const float squared = LengthSquared(v);
    return squared > kTinySquared ? v / std::sqrt(squared) : Vec3{};
}

bool IsFinite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Vec3 MoveToward(const Vec3& from, const Vec3& to, float maxStep) {
    return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

float AngleBetween(const Vec3& a, const Vec3& b) {
    const float sine = glm::length(glm::cross(a, b));
    const float cosine = glm::dot(a, b);
    // The lengths of both vectors cancel out in atan2, so neither has to be a unit vector, and
    // small angles stay more exact than with an arc cosine.
    return sine == 0 && cosine == 0 ? 0 : Degrees(std::atan2(sine, cosine));
}

float YawOf(const Vec3& direction) {
    return Degrees(std::atan2(direction.x, direction.z));
}

Quat FromEuler(const Vec3& degrees) {
    return glm::angleAxis(Radians(degrees.y), kUp) * glm::angleAxis(Radians(degrees.x), kRight) *
           glm::angleAxis(Radians(degrees.z), kForward);
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    Vec3 radians{std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(right.y, up.y)};
    if (level < 1e-4f) {  // Straight up or down, yaw and roll are the same turn: call it all yaw.
        radians.y = std::atan2(-right.z, right.x);
        radians.z = 0;
    }
    // Rounding noise just below zero must read as 0, not as 360.
    const auto tidy = [](float angle) { return std::abs(angle) < 1e-6f ? 0 : Wrap(Degrees(angle), 360); };
    return {tidy(radians.x), tidy(radians.y), tidy(radians.z)};
}

Quat AroundAxis(const Vec3& axis, float degrees) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3{} ? Quat{} : glm::angleAxis(Radians(degrees), unit);
}

Quat Facing(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{}) return {};
    const Vec3 x = Normalized(glm::cross(up, z));
    // With `forward` along `up` there is no sideways axis to build from, so the roll is left to
    // the shortest rotation.
    if (x == Vec3{}) return RotationBetween(kForward, z);
    return glm::normalize(glm::quat_cast(glm::mat3{x, glm::cross(z, x), z}));
}

Quat RotationBetween(const Vec3& from, const Vec3& to) {
    const Vec3 a = Normalized(from), b = Normalized(to);
    const Vec3 axis = glm::cross(a, b);
    if (LengthSquared(axis) > kTinySquared) return AroundAxis(axis, AngleBetween(a, b));
    // No cross product means the directions are equal or opposite. Opposite ones have no single
    // axis, so any perpendicular serves for the half turn.
    return glm::dot(a, b) < 0 ? AroundAxis(AnyPerpendicular(a), 180) : Quat{};
}

float AngleBetween(const Quat& a, const Quat& b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; dropping the sign of w picks the
    // shorter turn, 0 to 180.
    return 2 * Degrees(std::atan2(glm::length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat TurnToward(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    // With 90 degrees to go and 30 allowed, Slerp gets a third. A negative limit gives a negative
    // fraction, which Slerp clamps to no turn.
    return angle <= std::max(maxDegrees, 0.0f) ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0}, Vec4{position, 1}};
}

}  // namespace kiramo
