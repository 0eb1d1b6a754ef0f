#pragma once

#include <array>
#include <optional>
#include <variant>

#include "platform/math/shapes.h"

// The three solids that every collider breaks down into, in world space. Their distances are worked out in closed
// form: an iterative search loses its footing when a foot meets a floor hundreds of metres wide.
namespace kiramo::Physics::detail {

/// Everything within `radius` of a line: a capsule, a sphere or a point.
struct Pill {
    Vec3 a;
    Vec3 b;
    float radius = 0;
};

struct Block {
    Vec3 center;
    glm::mat3 axes;
    Vec3 half;

    /// Clockwise from outside, like a triangle's front. `side` is 1 or -1.
    std::array<Vec3, 4> Face(int axis, float side) const;
};

struct Triangle {
    std::array<Vec3, 3> corners;
    Vec3 normal;

    Vec3 Edge(int from) const { return corners[(from + 1) % 3] - corners[from]; }
};

/// Where a function takes a `mover` and a `piece`, the mover is never a triangle.
using Convex = std::variant<Pill, Block, Triangle>;

/// Where a mover comes nearest to a piece, or reaches deepest into it.
struct Approach {
    Vec3 point;   ///< On the piece.
    Vec3 normal;  ///< Out of the piece.
    float distance = 0;
};

Box BoundsOf(const Convex& convex);
/// How far the solid reaches beyond the plane through `origin` that faces `direction`.
float Reach(const Convex& convex, const Vec3& origin, const Vec3& direction);

/// The distance is negative where they overlap.
Approach Nearest(const Pill& mover, const Convex& piece);
/// The axis along which a block and a block or triangle lie furthest apart. The point is not worked out.
Approach WidestGap(const Block& mover, const Convex& piece);
/// Negative where they overlap. Neither can change that sign by moving less than this far.
float Gap(const Convex& mover, const Convex& piece);
/// As Gap where that is narrower than `enough`; otherwise any width no narrower, found sooner: for the nearest of
/// many pieces.
float GapUpTo(const Convex& mover, const Convex& piece, float enough);

/// Where the mover first meets the piece within `length` along the unit `direction`; the distance is that travelled.
/// Nothing if it starts inside, or comes at a triangle from behind. For a block, only the distance is worked out.
std::optional<Approach> Sweep(const Convex& mover, const Vec3& direction, float length, const Convex& piece);

}  // namespace kiramo::Physics::detail
