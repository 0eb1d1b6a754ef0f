#pragma once

#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Space is left-handed: x right (east), y up, z forward (north), in metres. Every angle is in degrees.
namespace kiramo {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  ///< Starts as no rotation.
using Mat4 = glm::mat4;  ///< Starts as the identity.

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

inline constexpr float kPi = 3.14159265358979f;

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}

/// To the nearest whole number; a tie goes to the even one.
int RoundToInt(float value);
constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}
/// From `from` at 0 to `to` at 1, and no further either way.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}
/// Where `value` lies between `from` (0) and `to` (1), clamped.
float Fraction(float from, float to, float value);
/// `value` brought into [0, period).
float Wrap(float value, float period);
float MoveToward(float from, float to, float maxStep);
/// The shortest turn from one heading to another, in [-180, 180).
float TurnBetween(float fromDegrees, float toDegrees);

inline float LengthSquared(const Vec3& v) {
    return glm::dot(v, v);
}
/// The unit vector along `v`, or zero when `v` has no direction.
Vec3 Normalized(const Vec3& v);
/// `v` without its height.
inline Vec3 Flat(const Vec3& v) {
    return {v.x, 0, v.z};
}
bool IsFinite(const Vec3& v);
Vec3 MoveToward(const Vec3& from, const Vec3& to, float maxStep);
float AngleBetween(const Vec3& a, const Vec3& b);
/// The compass heading of a direction: 0 along +z, 90 along +x.
float YawOf(const Vec3& direction);

/// Turns about z, then x, then y. A yaw (y) of 90 faces +x; a pitch (x) of 90 faces down.
Quat FromEuler(const Vec3& degrees);
inline Quat FromEuler(float x, float y, float z) {
    return FromEuler(Vec3{x, y, z});
}
/// The inverse of FromEuler, each angle in [0, 360).
Vec3 ToEuler(const Quat& rotation);
Quat AroundAxis(const Vec3& axis, float degrees);
/// The rotation whose +z is `forward` and whose +y leans toward `up`; no rotation for a zero `forward`.
Quat Facing(const Vec3& forward, const Vec3& up = kUp);
/// The shortest rotation that takes one direction onto another.
Quat RotationBetween(const Vec3& from, const Vec3& to);
float AngleBetween(const Quat& a, const Quat& b);
/// Along the shorter arc; `t` is clamped to 0..1.
Quat Slerp(const Quat& from, const Quat& to, float t);
Quat TurnToward(const Quat& from, const Quat& to, float maxDegrees);

/// Scales, then rotates, then moves.
Mat4 Compose(const Vec3& position, const Quat& rotation = {}, const Vec3& scale = Vec3{1});
inline Vec3 ApplyToPoint(const Mat4& matrix, const Vec3& point) {
    return Vec3{matrix * Vec4{point, 1}};
}

}  // namespace kiramo
