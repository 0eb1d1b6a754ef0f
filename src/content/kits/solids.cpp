/*
 * Builds simple solids as meshes. Round and swept shapes are stacks of rings: Skin joins
 * neighbouring rings into walls, and Cap closes an end by laying it flat for Triangulate. Winding
 * decides which way a surface faces, so Loft measures how its rings run and turns the mesh over if
 * need be, while Lathe relies on the order of its profile. Cuboids do without rings and go face by
 * face.
 */
#include "content/kits/solids.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace kiramo::Solids {

namespace {
using Rings = std::vector<std::vector<Vec3>>;
using Triangles = std::vector<std::array<int, 3>>;

// Positive when b lies anticlockwise of a, negative when clockwise, zero when they are in line.
float Cross(const Vec2& a, const Vec2& b) {
    return a.x * b.y - a.y * b.x;
}

/// Cuts off one convex corner after another. The triangles run clockwise, whichever way the outline does.
Triangles Triangulate(const std::vector<Vec2>& outline) {
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    float area = 0;
    for (std::size_t i = 2; i < outline.size(); ++i)
        area += Cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
    // The sum is twice the signed area, positive for an anticlockwise outline. Only the indices
    // are reversed, so the results still point into the caller's outline: the square (0,0), (1,0),
    // (1,1), (0,1) sums to 2, is walked as 3, 2, 1, 0 and gives the triangles 0 3 2 and 2 1 0.
    if (area > 0) std::ranges::reverse(left);

    Triangles triangles;
    // A full round of corners without a cut ends the loop with the triangles found so far, so an
    // outline that crosses itself cannot keep it running.
    for (std::size_t i = 0, misses = 0; left.size() >= 3 && misses < left.size(); i = (i + 1) % left.size()) {
        const std::array ear{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
        const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
        const auto isInside = [&](int other) {
            const Vec2 p = outline[other];
            return p != a && p != b && p != c && Cross(b - a, p - a) <= 0 && Cross(c - b, p - b) <= 0 &&
                   Cross(a - c, p - c) <= 0;
        };
        const float turn = Cross(b - a, c - b);
        ++misses;
        // A negative turn is a convex corner. One in line with its neighbours passes this test
        // too, and is dropped without a triangle.
        if (turn > 0 || (turn < 0 && std::ranges::any_of(left, isInside))) continue;
        if (turn < 0) triangles.push_back(ear);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
        misses = 0;
    }
    return triangles;
}

/// Square to the ring, toward the side from which it runs clockwise, and twice as long as its area.
Vec3 AreaVector(const std::vector<Vec3>& ring) {
    Vec3 sum;
    for (std::size_t i = 2; i < ring.size(); ++i) sum += glm::cross(ring[i - 1] - ring[0], ring[i] - ring[0]);
    return sum;
}

/// Closes a ring, facing the side from which it runs clockwise.
MeshBuilder Cap(const std::vector<Vec3>& ring) {
    MeshBuilder cap;
    const Vec3 area = AreaVector(ring);
    // A ring shrunk to a point has no plane to face, and its zero vector could not be normalized.
    if (glm::length(area) == 0) return cap;
    const Quat ontoPlane = glm::conjugate(Facing(-glm::normalize(area)));
    std::vector<Vec2> outline;
    for (const Vec3& point : ring) {
        // Turned this way the ring lies flat and its z can be dropped. The vertices go in in the
        // same order, so Triangulate's indices fit them.
        outline.emplace_back(ontoPlane * (point - ring[0]));
        cap.AddVertex({point});
    }
    for (const auto& [a, b, c] : Triangulate(outline)) cap.AddTriangle(a, b, c);
    return cap;
}

/// Faces outward when each ring runs clockwise as seen from the one before it. It has no normals yet.
MeshBuilder Skin(const Rings& rings) {
    if (rings.size() < 2 || rings[0].size() < 3) throw std::invalid_argument("a skin needs two rings of three points");
    const int sides = static_cast<int>(rings[0].size()), rows = static_cast<int>(rings.size());
    MeshBuilder skin;
    for (int row = 0; row < rows; ++row) {
        if (std::ssize(rings[row]) != sides) throw std::invalid_argument("rings differ in their numbers of points");
        // The first point comes again at the end with u = 1, so that a texture does not run
        // backwards across the last side.
        for (int side = 0; side <= sides; ++side)
            skin.AddVertex({rings[row][side % sides], kUp, Vec2(side, row) / Vec2(sides, rows - 1)});
    }
    for (int row = 0; row + 1 < rows; ++row) {
        for (int side = 0; side < sides; ++side) {
            // Four sides make five vertices a row: at row 0, side 3, low is 3 and high is 8,
            // giving 3 8 9 and 3 9 4. Where neighbouring points of a ring coincide, as at a
            // sphere's pole, the triangle on that edge is left out.
            const int low = row * (sides + 1) + side, high = low + sides + 1, next = (side + 1) % sides;
            if (rings[row + 1][side] != rings[row + 1][next]) skin.AddTriangle(low, high, high + 1);
            if (rings[row][side] != rings[row][next]) skin.AddTriangle(low, high + 1, low + 1);
        }
    }
    return skin;
}

/// Whether each ring, on the whole, runs clockwise as seen from the one before it.
bool RunsClockwise(const Rings& rings) {
    // A sum serves as well as an average: the rings have equally many points, so the sign is the
    // same.
    const auto middle = [](const std::vector<Vec3>& ring) { return std::accumulate(ring.begin(), ring.end(), Vec3{}); };
    float sum = 0;
    for (std::size_t i = 1; i < rings.size(); ++i)
        sum += glm::dot(AreaVector(rings[i - 1]) + AreaVector(rings[i]), middle(rings[i - 1]) - middle(rings[i]));
    return sum >= 0;
}

/// Calls `visit` with the outward, right and up directions of each face of a cuboid, as seen from outside.
template <class Visit>
void ForEachFace(Visit visit) {
    for (const Vec3& out : {kRight, -kRight, kForward, -kForward, kUp, -kUp}) {
        // For the top and bottom, kUp would be parallel to out and the cross product zero.
        const Vec3 up = out.y == 0 ? kUp : kForward;
        visit(out, glm::cross(out, up), up);
    }
}
}  // namespace

MeshBuilder Cuboid(const Vec3& size) {
    MeshBuilder cuboid;
    const Vec3 half = size / 2.0f;
    ForEachFace([&](const Vec3& out, const Vec3& right, const Vec3& up) {
        cuboid.AddFace({(out - right - up) * half, (out - right + up) * half, (out + right + up) * half,
                        (out + right - up) * half});
    });
    return cuboid;
}

MeshBuilder BevelledCuboid(const Vec3& size, float bevel) {
    // Past half the shortest side, the flat faces would turn inside out.
    bevel = std::min({bevel, size.x / 2, size.y / 2, size.z / 2});
    // A plain cuboid's faces, pulled apart; each vertex is then known by its corner and its face's direction.
    MeshBuilder cuboid = Cuboid(Vec3{2});
    std::vector<std::pair<Vec3, Vec3>> known;
    cuboid.Edit([&](Vertex& vertex) {
        known.emplace_back(vertex.position, vertex.normal);
        // For a size of 0.32, 0.12, 0.62 and a bevel of 0.03, corner (1,1,1) lands at (0.13, 0.06,
        // 0.28) on the top face and at (0.16, 0.03, 0.28) on the right one; the gap is the bevel.
        vertex.position = vertex.position * (size / 2.0f - bevel) + vertex.normal * bevel;
    });
    const auto at = [&](const Vec3& corner, const Vec3& out) {
        // Exact comparison works because corners and directions hold only -1, 0 and 1. A pair's
        // place in the list is its vertex's index.
        return static_cast<int>(std::ranges::find(known, std::pair(corner, out)) - known.begin());
    };
    ForEachFace([&](const Vec3& out, const Vec3& right, const Vec3& up) {
        // Each face gives half of the strip along each of its edges; the top and the bottom give the corners too.
        for (const Vec3& side : {right, up, -right, -up}) {
            const Vec3 along = glm::cross(out, side), corner = out + side + along;
            // Two points on this face and one on its neighbour; the neighbour's own turn adds the
            // other half from the opposite end.
            cuboid.AddTriangle(at(corner, out), at(out + side - along, out), at(corner, side));
            if (out.y != 0) cuboid.AddTriangle(at(corner, out), at(corner, side), at(corner, along));
        }
    });
    return cuboid;
}

MeshBuilder Sphere(float radius, int sides, int rows) {
    // The poles are set at a radius of exactly 0, since Skin leaves out only triangles whose
    // points are equal.
    std::vector<Vec2> profile{{0, -radius}};
    for (int row = 1; row < rows; ++row) {
        const float angle = kPi * static_cast<float>(row) / static_cast<float>(rows);
        profile.emplace_back(radius * std::sin(angle), -radius * std::cos(angle));
    }
    profile.emplace_back(0, radius);
    return Lathe(profile, sides, 180);
}

MeshBuilder Cylinder(float radius, float height, int sides) {
    // Below the 90 degrees at the rims, which stay sharp, but above the 72 between the walls of a
    // five-sided cylinder, which are smoothed.
    constexpr float kAllButTheRims = 80;
    return Loft({Ring({}, Vec2{radius}, sides), Ring(kUp * height, Vec2{radius}, sides)}, Ends::Capped, kAllButTheRims);
}

// Each point is a distance from the axis and a height. The profile must run from the foot up to
// face outward, and must start and end on the axis to be closed, as no caps are added.
MeshBuilder Lathe(const std::vector<Vec2>& profile, int sides, float creaseDegrees) {
    Rings rings;
    for (const Vec2& point : profile) rings.push_back(Ring(kUp * point.y, Vec2{point.x}, sides));
    return Skin(rings).Smooth(creaseDegrees);
}

// Starts at -z and goes by way of +x, which is clockwise seen from below, before the rotation
// about the center.
std::vector<Vec3> Ring(const Vec3& center, const Vec2& radii, int sides, const Quat& rotation) {
    std::vector<Vec3> ring;
    for (int side = 0; side < sides; ++side) {
        const float angle = 2 * kPi * static_cast<float>(side) / static_cast<float>(sides);
        ring.push_back(center + rotation * Vec3{radii.x * std::sin(angle), 0, -radii.y * std::cos(angle)});
    }
    return ring;
}

MeshBuilder Loft(const Rings& rings, Ends ends, float creaseDegrees) {
    MeshBuilder loft = Skin(rings);
    // Cap faces back along the stack at both ends, so the last one is turned over. This comes
    // before the check below, which then turns walls and caps together.
    if (ends == Ends::Capped) loft.Append(Cap(rings.front())).Append(Cap(rings.back()).TurnInsideOut());
    if (!RunsClockwise(rings)) loft.TurnInsideOut();
    return loft.Smooth(creaseDegrees);
}

MeshBuilder Polygon(const std::vector<Vec2>& outline) {
    Box bounds;
    for (const Vec2& point : outline) bounds.Add(Vec3{point, 0});
    MeshBuilder polygon;
    // The texture is stretched over the outline's bounds, so the outline needs both width and
    // height.
    for (const Vec2& point : outline)
        polygon.AddVertex({{point, 0}, -kForward, (point - Vec2{bounds.min}) / Vec2{bounds.Size()}});
    for (const auto& [a, b, c] : Triangulate(outline)) polygon.AddTriangle(a, b, c);
    return polygon;
}

MeshBuilder Extrude(const std::vector<Vec2>& outline, float depth, float creaseDegrees) {
    Rings rings(2);
    for (const Vec2& point : outline) {
        rings[0].emplace_back(point, -depth / 2);
        rings[1].emplace_back(point, depth / 2);
    }
    const MeshBuilder face = Polygon(outline).Move(kForward * (-depth / 2));
    // The faces join after Loft has smoothed the walls, so they keep their own flat normals and
    // texture.
    return Loft(rings, Ends::Open, creaseDegrees).Append(face).Append(MeshBuilder(face).Scale({1, 1, -1}));
}

}  // namespace kiramo::Solids
