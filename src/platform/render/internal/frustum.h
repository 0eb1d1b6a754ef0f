#pragma once

#include <array>

#include "platform/math/shapes.h"

namespace kiramo {

/// The shape of a view that looks along +z from the origin.
struct Lens {
    Vec2 halfSize;  ///< Half the width and height at the origin: zero, in perspective.
    Vec2 widening;  ///< What each metre of depth adds to that: zero, without perspective.
    float nearClip = 0;
    float farClip = 0;

    bool HasPerspective() const { return widening.y != 0; }
    Mat4 Projection() const;
};

/// The part of the world that a lens takes in. Near its edges, a test may let through what lies just outside.
class Frustum {
public:
    Frustum(const Vec3& eye, const Quat& rotation, const Lens& lens);

    /// Whether the box does, or would at some point on being moved by `sweep`.
    bool Touches(const Box& box, const Vec3& sweep = {}) const;
    bool Touches(const Vec3& center, float radius) const;

private:
    struct Plane {
        Vec3 inward;
        float offset;
    };
    std::array<Plane, 6> planes_;
};

}  // namespace kiramo
