#pragma once

#include <functional>
#include <vector>

#include "platform/math/shapes.h"
#include "platform/render/texture.h"

namespace kiramo {

/// What a shape is filled with: one colour, or one for each point.
class Ink {
public:
    Ink(const Color& color) : colorAt_([color](const Vec2&) { return color; }) {}
    explicit Ink(std::function<Color(const Vec2&)> colorAt) : colorAt_(std::move(colorAt)) {}
    static Ink Gradient(const Vec2& from, const Color& fromColor, const Vec2& to, const Color& toColor);
    static Ink Radial(const Vec2& center, float radius, const Color& inner, const Color& outer);

    Color At(const Vec2& point) const { return colorAt_(point); }

private:
    std::function<Color(const Vec2&)> colorAt_;
};

/// Paints smooth-edged shapes, each over the last, to make a texture. Measures are in pixels from the bottom left.
///
///     TexturePtr eye = Painter(64, 64).Ellipse({32, 32}, {20, 28}, kIris).Circle({24, 44}, 6, kWhite).ToTexture();
class Painter {
public:
    Painter(int width, int height, const Color& background = kClear) : image_(width, height, background) {}

    Painter& Rectangle(const Rect& area, const Ink& ink, float cornerRadius = 0);
    Painter& Circle(const Vec2& center, float radius, const Ink& ink) { return Ellipse(center, Vec2{radius}, ink); }
    Painter& Ellipse(const Vec2& center, const Vec2& radii, const Ink& ink);
    /// The outline may be concave.
    Painter& Polygon(const std::vector<Vec2>& outline, const Ink& ink);
    /// A line with round ends and joins.
    Painter& Stroke(const std::vector<Vec2>& points, float width, const Ink& ink) {
        return Stroke(points, width, width, ink);
    }
    /// The same, tapering from its first point to its last.
    Painter& Stroke(const std::vector<Vec2>& points, float startWidth, float endWidth, const Ink& ink);
    /// Any shape within `bounds`, given how far outside its edge each point is (negative inside).
    Painter& Shape(const Rect& bounds, const std::function<float(const Vec2&)>& distanceAt, const Ink& ink);

    /// Points along a curve that bends toward `pull`, for strokes and outlines.
    static std::vector<Vec2> Curve(const Vec2& from, const Vec2& pull, const Vec2& to);

    const Image& Picture() const { return image_; }
    /// Clear pixels take on the colours near them, so that filtering leaves no dark fringe.
    TexturePtr ToTexture(Texture::Edges edges = Texture::Edges::Repeat) const;

private:
    Image image_;
};

}  // namespace kiramo
