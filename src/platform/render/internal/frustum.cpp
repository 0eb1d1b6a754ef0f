/*
 * Turns a lens into a projection matrix and into six world-space planes, against which boxes and
 * spheres are tested for culling.
 */
#include "platform/render/internal/frustum.h"

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>

namespace kiramo {

Mat4 Lens::Projection() const {
    // `halfSize` holds at the origin, but the projection wants the extent at the near plane.
    const Vec2 half = halfSize + widening * nearClip;
    return HasPerspective() ? glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                            : glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

// A point is inside a plane when dot(inward, point) + offset >= 0. The planes start in the lens's
// own space, where the left one reads x + widening.x * z + halfSize.x >= 0.
Frustum::Frustum(const Vec3& eye, const Quat& rotation, const Lens& lens)
    : planes_{{{{0, 0, -1}, lens.farClip},
               {{1, 0, lens.widening.x}, lens.halfSize.x},
               {{-1, 0, lens.widening.x}, lens.halfSize.x},
               {{0, 0, 1}, -lens.nearClip},
               {{0, 1, lens.widening.y}, lens.halfSize.y},
               {{0, -1, lens.widening.y}, lens.halfSize.y}}} {
    for (Plane& plane : planes_) {
        // The length is taken before `inward` is overwritten, and the offset needs the turned unit
        // normal. Unit normals make the tests' results true distances.
        const float length = glm::length(plane.inward);
        plane.inward = rotation * plane.inward / length;
        plane.offset = plane.offset / length - glm::dot(plane.inward, eye);
    }
}

bool Frustum::Touches(const Box& box, const Vec3& sweep) const {
    if (box.IsEmpty()) return false;
    const Vec3 center = box.Center(), half = box.Size() / 2.0f;
    return std::ranges::all_of(planes_, [&](const Plane& plane) {
        // The sweep counts only where it leads inward: with a half size of 1 along the normal and
        // 3 of sweep, a centre up to 4 outside passes.
        const float reach = glm::dot(glm::abs(plane.inward), half) + std::max(0.0f, glm::dot(plane.inward, sweep));
        return glm::dot(plane.inward, center) + plane.offset >= -reach;
    });
}

bool Frustum::Touches(const Vec3& center, float radius) const {
    return std::ranges::all_of(
        planes_, [&](const Plane& plane) { return glm::dot(plane.inward, center) + plane.offset >= -radius; });
}

}  // namespace kiramo
