#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/math/math.h"

namespace kiramo {

/// Whether a ray from `from` along `direction` meets any of the triangles, from either side. A triangle that the ray
/// runs along within `parallel` (the scaled sine of their angle) is passed over.
inline bool RayHits(const Vec3& from, const Vec3& direction, const std::vector<Vec3>& points,
                    const std::vector<std::uint32_t>& triangles, float parallel = 1e-9f) {
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const Vec3 a = points[triangles[t]], ab = points[triangles[t + 1]] - a, ac = points[triangles[t + 2]] - a;
        const Vec3 across = glm::cross(direction, ac);
        const float det = glm::dot(ab, across);
        if (std::abs(det) < parallel) continue;
        const Vec3 offset = from - a;
        const float u = glm::dot(offset, across) / det;
        const Vec3 up = glm::cross(offset, ab);
        const float v = glm::dot(direction, up) / det;
        if (u >= 0 && v >= 0 && u + v <= 1 && glm::dot(ac, up) / det > 0) return true;
    }
    return false;
}

}  // namespace kiramo
