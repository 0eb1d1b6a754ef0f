/*
 * Collects coloured points, triangles and per-shape offsets in the plane, then projects them onto
 * a head's surface as mesh vertices and blend shapes. Points are known by their index, which
 * triangles and offsets share, so points are only ever appended. The order of calls matters: rows
 * take their offsets before a strip is filled between them, and mirroring copies just what has
 * been drawn so far. Laying the picture on a head leaves the drawing itself unchanged.
 */
#include "content/people/drawing.h"

#include <algorithm>
#include <stdexcept>

namespace kiramo::People {

int Drawing::AddPoint(const Vec2& at, float depth, const Color& color) {
    points_.push_back({at, depth, color});
    // Keeps each shape's list as long as the points, the new entry being zero. Before the first
    // Move there are no lists at all.
    for (std::vector<Vec2>& moves : moves_) moves.resize(points_.size());
    return PointCount() - 1;
}

int Drawing::AddBetween(int from, int to, float share) {
    // Copies, since AddPoint may reallocate points_ and leave references dangling.
    const Point a = points_.at(from), b = points_.at(to);
    const int point = AddPoint(Lerp(a.at, b.at, share), Lerp(a.depth, b.depth, share), Lerp(a.color, b.color, share));
    for (std::vector<Vec2>& moves : moves_) moves[point] = Lerp(moves[from], moves[to], share);
    return point;
}

// The rows between take their offsets here, so a Move made on either edge afterwards does not
// reach them. With `between` 1 the single middle row lies at share 1/2; if the rows differ in
// length, the longer one's surplus points are left out.
void Drawing::AddStrip(const std::vector<int>& lower, const std::vector<int>& upper, int between) {
    std::vector<std::vector<int>> rows{lower};
    for (int row = 1; row <= between; ++row) {
        std::vector<int>& points = rows.emplace_back();
        const float share = static_cast<float>(row) / static_cast<float>(between + 1);
        for (std::size_t i = 0; i < std::min(lower.size(), upper.size()); ++i)
            points.push_back(AddBetween(lower[i], upper[i], share));
    }
    rows.push_back(upper);
    for (std::size_t row = 0; row + 1 < rows.size(); ++row)
        for (std::size_t i = 0; i + 1 < std::min(rows[row].size(), rows[row + 1].size()); ++i) {
            AddTriangle(rows[row][i], rows[row][i + 1], rows[row + 1][i + 1]);
            AddTriangle(rows[row][i], rows[row + 1][i + 1], rows[row + 1][i]);
        }
}

void Drawing::AddFan(int middle, const std::vector<int>& ring) {
    // The remainder joins the last point to the first, so the ring must not repeat its first point
    // at the end.
    for (std::size_t i = 0; i < ring.size(); ++i) AddTriangle(middle, ring[i], ring[(i + 1) % ring.size()]);
}

int Drawing::ShapeIndex(const std::string& name) const {
    const auto found = std::ranges::find(shapeNames_, name);
    if (found == shapeNames_.end()) throw std::invalid_argument("no such shape: " + name);
    return static_cast<int>(found - shapeNames_.begin());
}

void Drawing::Move(const std::string& shape, int point, const Vec2& offset) {
    const int index = ShapeIndex(shape);
    if (moves_.size() < shapeNames_.size()) moves_.resize(shapeNames_.size(), std::vector<Vec2>(points_.size()));
    // Offsets add up when a point is moved twice in the same shape.
    moves_[index].at(point) += offset;
}

void Drawing::Mirror() {
    const int count = PointCount();
    for (int i = 0; i < count; ++i) {
        Point mirrored = points_[i];
        mirrored.at.x = -mirrored.at.x;
        points_.push_back(mirrored);
    }
    for (std::vector<Vec2>& moves : moves_) {
        moves.resize(points_.size());
        for (int i = 0; i < count; ++i) moves[count + i] = {-moves[i].x, moves[i].y};
    }
    const std::size_t triangles = triangles_.size();
    for (std::size_t i = 0; i < triangles; ++i) {
        const auto [a, b, c] = triangles_[i];
        // Mirroring reverses the winding, so two corners change places: with 10 points, triangle
        // 0, 1, 2 becomes 10, 12, 11.
        triangles_.push_back({a + count, c + count, b + count});
    }
}

void Drawing::LayOn(const HeadShape& head, Mesh& mesh) const {
    // Each layer lies its depth off the skin along the skin's own normal, and not straight forward of it: where the
    // face turns away toward its sides, as at the outer corners of the eyes, a layer lifted straight forward would
    // stand off it as a card, which from aside shows as a ragged fringe in front of the cheek.
    const auto laid = [&](const Vec2& at, float depth) {
        return Vec3{at, head.FrontZ(at.x, at.y)} + head.FrontNormal(at.x, at.y) * depth;
    };
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Point& point : points_)
        mesh.vertices.push_back({.position = laid(point.at, point.depth),
                                 .normal = head.SmoothNormal(laid(point.at, 0)),
                                 .color = Pixel::From(point.color)});
    for (const auto& [a, b, c] : triangles_)
        for (const int corner : {a, b, c}) mesh.indices.push_back(first + static_cast<std::uint32_t>(corner));
    // All of it is drawn with the mesh's last section.
    if (!mesh.sections.empty())
        mesh.sections.back().count = static_cast<std::uint32_t>(mesh.indices.size()) - mesh.sections.back().first;
    for (std::size_t shape = 0; shape < shapeNames_.size(); ++shape) {
        auto named = std::ranges::find(mesh.shapes, shapeNames_[shape], &BlendShape::name);
        if (named == mesh.shapes.end()) {
            // Vertices already in the mesh stay still in a shape it did not have.
            mesh.shapes.push_back({shapeNames_[shape], std::vector<Vec3>(first)});
            named = mesh.shapes.end() - 1;
        }
        named->offsets.resize(mesh.vertices.size());
        if (shape >= moves_.size()) continue;
        for (std::size_t i = 0; i < points_.size(); ++i) {
            const Point& point = points_[i];
            // Both ends are laid on the head, so the moved point keeps its depth over the curved
            // skin instead of sliding off in a flat plane.
            named->offsets[first + i] = laid(point.at + moves_[shape][i], point.depth) - laid(point.at, point.depth);
        }
    }
}

}  // namespace kiramo::People
