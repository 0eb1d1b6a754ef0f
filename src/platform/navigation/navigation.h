#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/math/math.h"

namespace kiramo {

enum class PathStatus : std::uint8_t {
    Complete,
    Partial,  ///< The goal cannot be reached, or is well off the mesh: the path ends as near to it as it can.
    Invalid,  ///< The start is not on the mesh.
};

struct WalkPath {
    PathStatus status = PathStatus::Invalid;
    std::vector<Vec3> corners;  ///< From the start to the end, both included; none when invalid.

    float Length() const;
};

/// Questions to the WalkMesh that is in play. Without one, nothing is found.
namespace Navigation {

/// A point counts as on the mesh within this many metres of it. That takes in a seat, a doormat and a jump.
inline constexpr float kOnMeshDistance = 1.5f;

/// The nearest place to stand, at the height of the real floor.
std::optional<Vec3> NearestPoint(const Vec3& point, float radius);
WalkPath FindPath(const Vec3& from, const Vec3& to);

}  // namespace Navigation
}  // namespace kiramo
