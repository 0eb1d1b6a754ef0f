#pragma once

#include <array>
#include <string>
#include <vector>

#include "content/people/head_shape.h"
#include "platform/render/mesh.h"

namespace kiramo::People {

/// A flat picture in face space's x and y, of points that blend shapes can move, laid on the face afterwards. Each
/// point lies a depth of its own over the skin, so that a lid drawn later covers an eye drawn earlier wherever the
/// two meet, from any side.
class Drawing {
public:
    /// The shapes that the points may move, in the order in which the mesh will number them.
    explicit Drawing(std::vector<std::string> shapeNames) : shapeNames_(std::move(shapeNames)) {}

    int AddPoint(const Vec2& at, float depth, const Color& color);
    /// Counter-clockwise in x and y, so that it faces out of the face.
    void AddTriangle(int a, int b, int c) { triangles_.push_back({a, b, c}); }
    /// Quads between two rows of points that run toward +x, the first below the second, with `between` more rows
    /// of points between them that follow them in every shape. A tall strip needs them, or its middle would sink
    /// into the rounded face.
    void AddStrip(const std::vector<int>& lower, const std::vector<int>& upper, int between = 0);
    /// Triangles from the middle to a ring that runs counter-clockwise.
    void AddFan(int middle, const std::vector<int>& ring);
    /// Where the point goes in a shape at 100. Throws for a name that was not given.
    void Move(const std::string& shape, int point, const Vec2& offset);
    Vec2 At(int point) const { return points_.at(point).at; }
    int PointCount() const { return static_cast<int>(points_.size()); }

    /// Adds the mirror image across x = 0.
    void Mirror();
    /// Appends the points, on the surface of `head`, to `mesh`, with a blend shape for every shape name. The shapes
    /// that `mesh` has already must hold an offset for each of its vertices.
    void LayOn(const HeadShape& head, Mesh& mesh) const;

private:
    struct Point {
        Vec2 at;
        float depth;
        Color color;
    };
    int ShapeIndex(const std::string& name) const;
    /// A point part of the way from one to another, in every shape too.
    int AddBetween(int from, int to, float share);

    std::vector<std::string> shapeNames_;
    std::vector<Point> points_;
    std::vector<std::array<int, 3>> triangles_;
    std::vector<std::vector<Vec2>> moves_;  ///< For each shape, for each point.
};

}  // namespace kiramo::People
