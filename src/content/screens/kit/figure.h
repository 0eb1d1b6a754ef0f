#pragma once

#include <functional>
#include <vector>

#include "platform/math/shapes.h"
#include "platform/render/image.h"

namespace kiramo {

/// A flat shape, known by how far each point lies outside it, so that it can be painted smoothly at any size.
/// x is right, y is up, and angles run anticlockwise from x.
class Figure {
public:
    static Figure Disc(const Vec2& center, float radius);
    static Figure Oval(const Vec2& center, const Vec2& radii);
    static Figure Slab(const Vec2& center, const Vec2& size, float cornerRadius = 0);
    /// A line through the points, with round ends.
    static Figure Stroke(std::vector<Vec2> points, float width);
    static Figure Arc(const Vec2& center, float radius, float fromDegrees, float toDegrees, float width);
    static Figure Polygon(std::vector<Vec2> corners);

    Figure operator+(const Figure& other) const;
    Figure operator-(const Figure& other) const;
    /// Where both are.
    Figure operator&(const Figure& other) const;
    /// With `other` laid on top and set off by a gap.
    Figure Under(const Figure& other, float gap) const { return *this - other.Grown(gap) + other; }

    /// Larger all round, which rounds its corners.
    Figure Grown(float by) const;
    /// A line along its edge.
    Figure Outline(float width) const;
    Figure Moved(const Vec2& by) const;
    Figure Turned(float degrees) const;
    Figure Scaled(float factor) const;
    /// Together with its reflection from right to left.
    Figure Mirrored() const;
    /// Together with copies turned evenly about the origin.
    Figure Around(int count) const;

    /// Paints it over an image that shows `area`. `blur` widens the edge, for shadows.
    void Paint(Image& image, const Rect& area, const Color& color, float blur = 0) const;

private:
    explicit Figure(std::function<float(const Vec2&)> distance) : distance_(std::move(distance)) {}

    std::function<float(const Vec2&)> distance_;
};

}  // namespace kiramo
