#pragma once

#include <limits>
#include <optional>

#include "platform/math/math.h"

namespace kiramo {

/// How far from `from`, in lengths of `direction`, a ray along it meets the triangle with corners `a`, `b` and `c`,
/// from either side; nothing where it misses it, meets it behind `from`, or runs along it within `parallel` (the
/// scaled sine of their angle).
inline std::optional<float> RayMeetsTriangle(const Vec3& from, const Vec3& direction, const Vec3& a, const Vec3& b,
                                             const Vec3& c, float parallel = 1e-12f) {
    const Vec3 ab = b - a, ac = c - a, across = glm::cross(direction, ac);
    const float det = glm::dot(ab, across);
    if (std::abs(det) < parallel) return std::nullopt;
    const Vec3 offset = from - a;
    const float u = glm::dot(offset, across) / det;
    if (u < 0 || u > 1) return std::nullopt;
    const Vec3 up = glm::cross(offset, ab);
    const float v = glm::dot(direction, up) / det;
    if (v < 0 || u + v > 1) return std::nullopt;
    const float along = glm::dot(ac, up) / det;
    return along > 0 ? std::optional(along) : std::nullopt;
}

/// A box along the axes. It starts empty and grows to hold what is added.
struct Box {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    static Box Around(const Vec3& center, const Vec3& size) { return {center - size / 2.0f, center + size / 2.0f}; }

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) / 2.0f; }
    Vec3 Size() const { return max - min; }
    void Add(const Vec3& point) { Add(Box{point, point}); }
    void Add(const Box& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    bool Contains(const Vec3& point) const { return Overlaps({point, point}); }
    bool Overlaps(const Box& other) const;
    Vec3 NearestPoint(const Vec3& point) const { return glm::clamp(point, min, max); }
    /// The box that holds this one after it has been moved, turned and scaled.
    Box Transformed(const Mat4& matrix) const;
};

/// An area of the screen or of a picture.
struct Rect {
    Vec2 min;
    Vec2 max;

    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    Vec2 Size() const { return max - min; }
    bool Contains(const Vec2& p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};  ///< Of length 1.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace kiramo
