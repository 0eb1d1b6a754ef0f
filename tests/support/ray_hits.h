#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/math/shapes.h"

namespace kiramo {

/// Whether a ray from `from` along `direction` meets any of the triangles, from either side. A triangle that the ray
/// runs along within `parallel` (the scaled sine of their angle) is passed over.
inline bool RayHits(const Vec3& from, const Vec3& direction, const std::vector<Vec3>& points,
                    const std::vector<std::uint32_t>& triangles, float parallel = 1e-9f) {
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3)
        if (RayMeetsTriangle(from, direction, points[triangles[t]], points[triangles[t + 1]], points[triangles[t + 2]],
                             parallel))
            return true;
    return false;
}

}  // namespace kiramo
