#pragma once

#include <limits>

#include "platform/math/math.h"

namespace kiramo {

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
