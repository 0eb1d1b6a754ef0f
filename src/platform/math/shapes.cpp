/*
 * Tests boxes for overlap, touching faces included, and fits an upright box around a transformed
 * one.
 */
#include "platform/math/shapes.h"

namespace kiramo {

bool Box::Overlaps(const Box& other) const {
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

Box Box::Transformed(const Mat4& matrix) const {
    if (IsEmpty()) return {};
    const Vec3 size = Size();
    // Absolute values make the extents add up: a unit square turned by 45 degrees becomes 0.71 +
    // 0.71 = 1.41 wide.
    return Around(
        ApplyToPoint(matrix, Center()),
        glm::abs(Vec3{matrix[0]}) * size.x + glm::abs(Vec3{matrix[1]}) * size.y + glm::abs(Vec3{matrix[2]}) * size.z);
}

}  // namespace kiramo
