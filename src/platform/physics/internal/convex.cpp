/*
 * Works out how far apart two convex solids are, and how far one can travel before it meets the
 * other. Distances that involve a pill go by its middle line, less the radius; two blocks, or a
 * block and a triangle, go by the axes that could part them. Nearest drives the sweep of a pill,
 * which strides by the distances it gives, while Reach feeds the axis tests that block gaps and
 * block sweeps share. Sweeps of a bare point into a block or triangle have closed forms of their
 * own. Nothing is kept between calls.
 */
#include "platform/physics/internal/convex.h"

#include <algorithm>
#include <limits>

namespace kiramo::Physics::detail {

namespace {
constexpr float kTiny = 1e-6f;
constexpr float kFar = std::numeric_limits<float>::max();
/// A sweep has arrived when it is this near. Far from the origin, floats are not much finer.
constexpr float kArrivedMetres = 4e-4f;
/// A sweep that would go no deeper than this only grazes.
constexpr float kGrazeMetres = 2e-3f;
// A sweep that has not arrived after this many strides counts as a miss.
constexpr int kMostSweepStrides = 32;

/// Of two lines, the points that lie nearest to each other.
std::pair<Vec3, Vec3> NearestOnLines(const Vec3& a, const Vec3& alongA, const Vec3& b, const Vec3& alongB) {
    const Vec3 apart = a - b;
    const float aa = LengthSquared(alongA), bb = LengthSquared(alongB), ab = glm::dot(alongA, alongB);
    const float ra = glm::dot(alongA, apart), rb = glm::dot(alongB, apart);
    const float skew = aa * bb - ab * ab;
    // A line without length has a `whole` of 0 and stays at its start, so spheres and points need
    // no case of their own.
    const auto share = [](float part, float whole) { return whole > 0 ? Clamp01(part / whole) : 0; };

    // Nearly parallel lines have no single answer and would divide by almost nothing, so they
    // start from 0 and leave the rest to the next two steps.
    const float guess = skew > kTiny * aa * bb ? share(ab * rb - ra * bb, skew) : 0;
    // Clamping one share shifts the best place for the other, hence the second pass over A. With A
    // from (0,0,0) to (2,0,0) and B from (3,1,0) to (3,3,0), the guess 1.5 is cut to 1, B's -0.5
    // to 0, and A's 1.5 to 1: the points are (2,0,0) and (3,1,0).
    const float onB = share(ab * guess + rb, bb);
    const float onA = share(ab * onB - ra, aa);
    return {a + alongA * onA, b + alongB * onB};
}

Approach Between(const Vec3& onMover, const Vec3& onPiece, const Vec3& normalIfTouching) {
    // The normal runs from piece to mover. Points this close give no reliable direction, so the
    // caller supplies one.
    const float distance = glm::distance(onMover, onPiece);
    return {onPiece, distance > kTiny ? (onMover - onPiece) / distance : normalIfTouching, distance};
}

// The three NearestToLine take the mover's middle line and leave its radius to the caller.

Approach NearestToLine(const Vec3& a, const Vec3& b, const Pill& pill) {
    const auto [onLine, onPill] = NearestOnLines(a, b - a, pill.a, pill.b - pill.a);
    // Two upright figures on the very same spot must part sideways.
    const Vec3 across = Normalized(glm::cross(pill.b - pill.a, kForward));
    const Approach cores = Between(onLine, onPill, across == Vec3{} ? kUp : across);
    return {cores.point + cores.normal * pill.radius, cores.normal, cores.distance - pill.radius};
}

/// In a block's own space. The squared distance along the line has a slope that rises, and bends only at the
/// planes of the faces: find the two bends between which it passes zero.
Vec3 PointNearestToBlock(const Vec3& a, const Vec3& along, const Vec3& half) {
    const auto slopeAt = [&](float t) {
        const Vec3 point = a + along * t;
        return glm::dot(along, point - glm::clamp(point, -half, half));
    };
    // A slope that does not fall at the start, or does not rise at the end, puts the nearest point
    // at that end. A line without length has slope 0 and leaves here.
    float low = 0, high = 1, lowSlope = slopeAt(low);
    if (lowSlope >= 0) return a;
    float highSlope = slopeAt(high);
    if (highSlope <= 0) return a + along;
    for (int axis = 0; axis < 3; ++axis) {
        if (along[axis] == 0) continue;
        for (const float plane : {-half[axis], half[axis]}) {
            const float t = (plane - a[axis]) / along[axis];
            // Bends outside the bracket cannot hold the zero. The bracket only shrinks, so in the
            // end no bend is left inside it, whatever order they come in.
            if (t <= low || t >= high) continue;
            const float slope = slopeAt(t);
            (slope < 0 ? low : high) = t;
            (slope < 0 ? lowSlope : highSlope) = slope;
        }
    }
    // Between neighbouring bends the slope is straight, so this is exact. For half sizes of 1, a
    // line from (0,3,0) to (4,-1,0) has slope -4 at 0.25 and 4 at 0.5, which gives 0.375: the
    // point (1.5,1.5,0). The divisor is below zero because lowSlope is.
    return a + along * (low + (high - low) * lowSlope / (lowSlope - highSlope));
}

/// In a block's own space: the face through which a line that reaches inside gets out soonest.
Approach ShortestWayOut(const Vec3& a, const Vec3& b, const Vec3& half) {
    Approach best{.distance = -kFar};
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {1.0f, -1.0f}) {
            // The end further behind the face decides, since the whole line must get out. With
            // half sizes of 1 and a line from (0,0.5,0) to (0,3,0), the top face needs 0.5 and a
            // side face 1, so the top wins with distance -0.5.
            const Vec3& deeper = side * a[axis] < side * b[axis] ? a : b;
            const float distance = side * deeper[axis] - half[axis];
            if (distance <= best.distance) continue;
            best = {glm::clamp(deeper, -half, half), {}, distance};
            best.point[axis] = side * half[axis];
            best.normal[axis] = side;
        }
    }
    return best;
}

Approach NearestToLine(const Vec3& worldA, const Vec3& worldB, const Block& block) {
    // Multiplying by the axes from the right undoes the block's turn without an inverse, which
    // holds only while they are unit length and square to each other.
    const Vec3 a = (worldA - block.center) * block.axes, b = (worldB - block.center) * block.axes;
    const Vec3 onLine = PointNearestToBlock(a, b - a, block.half);
    Approach local = Between(onLine, glm::clamp(onLine, -block.half, block.half), {});
    // A line that touches or enters the block leaves no gap to take a normal from, so the faces
    // must give one.
    if (local.distance <= 10 * kTiny) local = ShortestWayOut(a, b, block.half);
    return {block.center + block.axes * local.point, block.axes * local.normal, local.distance};
}

// Looks along the normal only, at any height; a point right on an edge counts as over. The corners
// must run round the normal in the order that makes all three products positive inside.
bool LiesOver(const Triangle& triangle, const Vec3& point) {
    for (int i = 0; i < 3; ++i)
        if (glm::dot(glm::cross(triangle.Edge(i), point - triangle.corners[i]), triangle.normal) < 0) return false;
    return true;
}

Approach NearestToLine(const Vec3& a, const Vec3& b, const Triangle& triangle) {
    const Vec3& normal = triangle.normal;
    const float heightA = glm::dot(a - triangle.corners[0], normal);
    const float heightB = glm::dot(b - triangle.corners[0], normal);
    // The ends lie on opposite sides of the plane. If the line goes through the triangle itself,
    // it leaves towards the side where more of it is: heights 3 and -1 cross at three quarters of
    // the way and give the front normal with distance -1.
    if (heightA * heightB < 0) {
        const Vec3 crossing = a + (b - a) * (heightA / (heightA - heightB));
        if (LiesOver(triangle, crossing))
            return {crossing, heightA + heightB < 0 ? -normal : normal,
                    -std::min(std::abs(heightA), std::abs(heightB))};
    }

    Approach best{.distance = kFar};
    const bool aIsNearer = std::abs(heightA) <= std::abs(heightB);
    for (const bool useA : {aIsNearer, !aIsNearer}) {
        const Vec3& end = useA ? a : b;
        const float height = useA ? heightA : heightB;
        if (!LiesOver(triangle, end)) continue;
        best = {end - normal * height, height < 0 ? -normal : normal, std::abs(height)};
        // With both ends on one side, nothing on the line is nearer to the plane than this end, so
        // no edge can do better. A line that crosses the plane beside the triangle must still try
        // the edges.
        if (useA == aIsNearer && heightA * heightB >= 0) return best;
        break;
    }
    for (int i = 0; i < 3; ++i) {
        const auto [onLine, onEdge] = NearestOnLines(a, b - a, triangle.corners[i], triangle.Edge(i));
        if (const Approach edge = Between(onLine, onEdge, normal); edge.distance < best.distance) best = edge;
    }
    return best;
}

/// Shows `visit` each unit axis that could part a block from a block or triangle, with how far the piece reaches
/// beyond the block's near side along it and against it, for as long as it answers true. Faces come first.
template <class Visit>
void ForEachPartingAxis(const Block& mover, const Convex& piece, Visit&& visit) {
    // Both figures below zero would be impossible; one below zero is a gap. If the block spans -1
    // to 1 and the piece 3 to 5, `ahead` is 6 and `behind` is -2: a gap of 2.
    const auto tryAxis = [&](const Vec3& axis) {
        const float own = glm::dot(glm::abs(axis * mover.axes), mover.half);
        return visit(axis, own + Reach(piece, mover.center, axis), own + Reach(piece, mover.center, -axis));
    };
    const Triangle* triangle = std::get_if<Triangle>(&piece);
    std::array<Vec3, 3> edges;
    if (triangle && !tryAxis(triangle->normal)) return;
    for (int i = 0; i < 3; ++i) {
        edges[i] = triangle ? Normalized(triangle->Edge(i)) : std::get<Block>(piece).axes[i];
        if (!triangle && !tryAxis(edges[i])) return;
        if (!tryAxis(mover.axes[i])) return;
    }
    // Two solids can also be parted edge to edge, where no face shows the gap. Parallel edges span
    // no axis and are skipped, as normalizing their product would be meaningless.
    for (int i = 0; i < 3; ++i)
        for (const Vec3& edge : edges)
            if (const Vec3 across = glm::cross(mover.axes[i], edge); LengthSquared(across) > kTiny)
                if (!tryAxis(glm::normalize(across))) return;
}

/// The widest gap along any parting axis, or the first that is no narrower than `enough`.
float WidestGapUpTo(const Block& mover, const Convex& piece, float enough) {
    float widest = -kFar;
    ForEachPartingAxis(mover, piece, [&](const Vec3&, float ahead, float behind) {
        // While every axis overlaps, both candidates are negative and the greatest is the
        // shallowest overlap.
        widest = std::max({widest, -ahead, -behind});
        return widest < enough;
    });
    return widest;
}

/// Strides to the plane that parts the two, again and again. That never oversteps, since both are convex.
std::optional<Approach> Advance(const Pill& mover, const Vec3& direction, float length, const Convex& piece) {
    float travelled = 0;
    for (int stride = 0; stride < kMostSweepStrides; ++stride) {
        const Vec3 offset = direction * travelled;
        const Approach near = Nearest({mover.a + offset, mover.b + offset, mover.radius}, piece);
        const float closing = -glm::dot(near.normal, direction);
        // Only the first stride can tell a mover that starts inside; a later slight overlap is
        // rounding and counts as arrival.
        if (stride == 0 && near.distance < 0) return std::nullopt;
        // A mover that touches at the start but slides along or away is not a hit.
        if (near.distance <= kArrivedMetres && (stride > 0 || closing > kTiny)) {
            // The floor of 0.1 keeps a shallow approach from blowing up the last small correction:
            // at most ten times what is left.
            travelled += near.distance / std::max(closing, 0.1f);
            if (travelled > length) return std::nullopt;
            return Approach{near.point, near.normal, travelled};
        }
        // Moving along or away from the parting plane, it can never reach what lies behind it.
        if (closing <= kTiny) return std::nullopt;
        // Stops half the arrival distance short of the plane, so that a flat meeting arrives on
        // the next stride. A gap of 1 m closing at 0.5 gives 1.9996 m.
        travelled += (near.distance - kArrivedMetres / 2) / closing;
        if (travelled > length) return std::nullopt;
    }
    return std::nullopt;
}

/// A point's way into a block, in closed form: where it first crosses a face, and which. Nothing if it starts inside.
std::optional<Approach> PointIntoBlock(const Vec3& origin, const Vec3& direction, float length, const Block& block) {
    const Vec3 a = (origin - block.center) * block.axes, along = direction * block.axes;
    float enters = -kFar, leaves = kFar;
    Vec3 face;
    for (int axis = 0; axis < 3; ++axis) {
        if (along[axis] == 0) {
            if (std::abs(a[axis]) > block.half[axis]) return std::nullopt;
            continue;
        }
        const float low = (-block.half[axis] - a[axis]) / along[axis],
                    high = (block.half[axis] - a[axis]) / along[axis];
        // The point is inside once it has passed the near planes of all three axes, so the last of
        // them is the face it enters by.
        if (std::min(low, high) > enters) {
            enters = std::min(low, high);
            face = {};
            face[axis] = along[axis] > 0 ? -1 : 1;
        }
        leaves = std::min(leaves, std::max(low, high));
    }
    // A start inside has its last entry behind it; a miss leaves one axis before it has entered
    // another.
    if (enters < 0 || enters > leaves || enters > length) return std::nullopt;
    return Approach{origin + direction * enters, block.axes * face, enters};
}

/// A point's way onto a triangle's front, in closed form. A point that passes a shared edge meets one of the two
/// triangles, whichever way the rounding goes.
std::optional<Approach> PointOntoTriangle(const Vec3& origin, const Vec3& direction, float length,
                                          const Triangle& triangle) {
    const float closing = glm::dot(triangle.normal, direction);
    if (closing >= 0) return std::nullopt;
    const float distance = glm::dot(triangle.corners[0] - origin, triangle.normal) / closing;
    if (distance < 0 || distance > length) return std::nullopt;
    const Vec3 point = origin + direction * distance;
    for (int i = 0; i < 3; ++i) {
        const Vec3 edge = triangle.Edge(i);
        // The product is the distance from the edge times the edge's length, so scaling the margin
        // by that length allows the same 2 mm outside every edge.
        if (glm::dot(glm::cross(edge, point - triangle.corners[i]), triangle.normal) <
            -kGrazeMetres * glm::length(edge))
            return std::nullopt;
    }
    return Approach{point, triangle.normal, distance};
}

std::optional<Approach> SweepPill(const Pill& mover, const Vec3& direction, float length, const Convex& piece) {
    if (mover.radius == 0 && mover.a == mover.b) {
        if (const Block* block = std::get_if<Block>(&piece)) return PointIntoBlock(mover.a, direction, length, *block);
        if (const Triangle* triangle = std::get_if<Triangle>(&piece))
            return PointOntoTriangle(mover.a, direction, length, *triangle);
    }
    if (mover.radius <= kGrazeMetres) {
        std::optional<Approach> hit = Advance(mover, direction, length, piece);
        // Advance may give a slanting normal at an edge; a mover this thin takes the face's
        // instead.
        if (const Triangle* triangle = std::get_if<Triangle>(&piece); hit && triangle) hit->normal = triangle->normal;
        return hit;
    }
    // A mover that rests on a floor and slides along it must not be stopped, so this comes before
    // the test for touching. The length is unlimited because the thinner pill arrives later than
    // the full one.
    if (!Advance({mover.a, mover.b, mover.radius - kGrazeMetres}, direction, kFar, piece)) return std::nullopt;
    // What overlaps by less than the graze and still heads inwards is stopped at once; Advance
    // would take it for a start inside and answer nothing.
    if (const Approach start = Nearest(mover, piece); start.distance <= 0)
        return Approach{start.point, start.normal, 0};
    return Advance(mover, direction, length, piece);
}

std::optional<Approach> SweepBlock(const Block& mover, const Vec3& direction, float length, const Convex& piece) {
    float enters = -kFar, leaves = kFar;
    ForEachPartingAxis(mover, piece, [&](const Vec3& axis, float ahead, float behind) {
        const float speed = glm::dot(axis, direction);
        if (std::abs(speed) > kTiny) {
            // Each axis overlaps between two distances travelled, and the solids meet when the
            // last axis begins to. With `ahead` 6, `behind` -2 and speed 1, that is from 2 to 6; a
            // negative speed swaps the two, hence min and max.
            enters = std::max(enters, std::min(ahead / speed, -behind / speed));
            leaves = std::min(leaves, std::max(ahead / speed, -behind / speed));
        } else if (ahead < 0 || behind < 0) {
            // Apart on an axis along which nothing moves, they never meet.
            enters = kFar;
        }
        return true;
    });
    if (enters < 0 || enters > std::min(leaves, length)) return std::nullopt;
    return Approach{.distance = enters};
}
}  // namespace

std::array<Vec3, 4> Block::Face(int axis, float side) const {
    const int second = (axis + 1) % 3, third = (axis + 2) % 3;
    const Vec3 middle = center + axes[axis] * (half[axis] * side);
    // Turning v round with `side` reverses the order of the corners, which keeps the opposite face
    // clockwise from outside too.
    const Vec3 u = axes[second] * half[second], v = axes[third] * (half[third] * side);
    return {middle - u - v, middle + u - v, middle + u + v, middle - u + v};
}

Box BoundsOf(const Convex& convex) {
    if (const Pill* pill = std::get_if<Pill>(&convex))
        return {glm::min(pill->a, pill->b) - pill->radius, glm::max(pill->a, pill->b) + pill->radius};
    if (const Block* block = std::get_if<Block>(&convex)) {
        // What Reach answers along each axis and against it, without the products by nothing.
        Box bounds;
        for (int axis = 0; axis < 3; ++axis) {
            const float spread = std::abs(block->axes[0][axis]) * block->half[0] +
                                 std::abs(block->axes[1][axis]) * block->half[1] +
                                 std::abs(block->axes[2][axis]) * block->half[2];
            bounds.min[axis] = block->center[axis] - spread;
            bounds.max[axis] = block->center[axis] + spread;
        }
        return bounds;
    }
    Box bounds;
    for (int axis = 0; axis < 3; ++axis) {
        Vec3 direction;
        direction[axis] = 1;
        // The reach against an axis is the lowest coordinate with its sign turned: corners at 2, 3
        // and 5 reach -2, so the minimum is 2.
        bounds.min[axis] = -Reach(convex, {}, -direction);
        bounds.max[axis] = Reach(convex, {}, direction);
    }
    return bounds;
}

// `direction` must be of unit length, since a pill's radius is added unscaled.
float Reach(const Convex& convex, const Vec3& origin, const Vec3& direction) {
    const auto height = [&](const Vec3& point) { return glm::dot(point - origin, direction); };
    if (const Pill* pill = std::get_if<Pill>(&convex)) return std::max(height(pill->a), height(pill->b)) + pill->radius;
    if (const Block* block = std::get_if<Block>(&convex))
        return height(block->center) + glm::dot(glm::abs(direction * block->axes), block->half);
    const auto& [a, b, c] = std::get<Triangle>(convex).corners;
    return std::max({height(a), height(b), height(c)});
}

Approach Nearest(const Pill& mover, const Convex& piece) {
    Approach near = std::visit([&](const auto& solid) { return NearestToLine(mover.a, mover.b, solid); }, piece);
    near.distance -= mover.radius;
    return near;
}

Approach WidestGap(const Block& mover, const Convex& piece) {
    Approach widest{.distance = -kFar};
    ForEachPartingAxis(mover, piece, [&](const Vec3& axis, float ahead, float behind) {
        // Only a strictly wider gap replaces the last, so on a tie a face keeps its place before
        // an edge pair. The normal points from the piece to the mover.
        if (-ahead > widest.distance) widest = {{}, axis, -ahead};
        if (-behind > widest.distance) widest = {{}, -axis, -behind};
        return true;
    });
    return widest;
}

float Gap(const Convex& mover, const Convex& piece) {
    return GapUpTo(mover, piece, kFar);
}

float GapUpTo(const Convex& mover, const Convex& piece, float enough) {
    if (const Pill* pill = std::get_if<Pill>(&mover)) {
        // The way out that Nearest finds for a line that is itself inside may not be the shortest.
        const float radii = pill->radius + (std::holds_alternative<Pill>(piece) ? std::get<Pill>(piece).radius : 0);
        return std::max(Nearest(*pill, piece).distance, -radii);
    }
    return std::holds_alternative<Pill>(piece) ? GapUpTo(piece, mover, enough)
                                               : WidestGapUpTo(std::get<Block>(mover), piece, enough);
}

std::optional<Approach> Sweep(const Convex& mover, const Vec3& direction, float length, const Convex& piece) {
    const Triangle* triangle = std::get_if<Triangle>(&piece);
    if (triangle && glm::dot(triangle->normal, direction) > -kTiny) return std::nullopt;
    if (const Pill* pill = std::get_if<Pill>(&mover)) return SweepPill(*pill, direction, length, piece);
    // A block that moves towards a pill is the pill moving the other way towards the block. The
    // distance is the same, but point and normal then belong to the block where it started.
    if (const Pill* pill = std::get_if<Pill>(&piece)) return SweepPill(*pill, -direction, length, mover);
    return SweepBlock(std::get<Block>(mover), direction, length, piece);
}

}  // namespace kiramo::Physics::detail
