/*
 * Paints smooth-edged shapes into an image, measured in pixels. Each shape method describes its
 * outline as a function that gives the distance to the edge, negative inside, and passes it with
 * its bounds to Shape, which turns distance into coverage and lays the ink's colour over what is
 * there. Later shapes therefore cover earlier ones. ToTexture works on a copy, so painting can go
 * on afterwards.
 */
#include "content/kits/painter.h"

#include <algorithm>
#include <limits>

namespace kiramo {

namespace {
constexpr float kFar = std::numeric_limits<float>::max();

/// How far along the segment its nearest point to `point` lies, from 0 to 1.
float ShareAlong(const Vec2& from, const Vec2& to, const Vec2& point) {
    return Fraction(0, glm::dot(to - from, to - from), glm::dot(point - from, to - from));
}

Rect Around(const std::vector<Vec2>& points, float margin) {
    Rect bounds{Vec2{kFar}, Vec2{-kFar}};
    for (const Vec2& point : points)
        bounds = {glm::min(bounds.min, point - margin), glm::max(bounds.max, point + margin)};
    return bounds;
}

/// Spreads outward from what is painted, a pixel at a time.
void BleedIntoClear(Image& image) {
    std::vector<glm::ivec2> reached;
    std::vector<bool> isReached(static_cast<std::size_t>(image.Width()) * image.Height());
    const auto reach = [&](int x, int y, const Pixel& from) {
        if (x < 0 || y < 0 || x >= image.Width() || y >= image.Height() || isReached[y * image.Width() + x]) return;
        isReached[y * image.Width() + x] = true;
        // Only the colour is spread and the alpha stays, so nothing new shows. Filtering blends
        // neighbouring pixels, and the clear ones would otherwise tint the edges of what is
        // painted.
        image.At(x, y) = {from.r, from.g, from.b, image.At(x, y).a};
        reached.emplace_back(x, y);
    };
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (image.At(x, y).a > 0) reach(x, y, image.At(x, y));
    // The list is also the queue and grows as it is read, hence the index and the copied position
    // instead of an iterator and a reference.
    for (std::size_t i = 0; i < reached.size(); ++i) {
        const glm::ivec2 at = reached[i];
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
            reach(at.x + dx, at.y + dy, image.At(at.x, at.y));
    }
}
}  // namespace

Ink Ink::Gradient(const Vec2& from, const Color& fromColor, const Vec2& to, const Color& toColor) {
    return Ink([=](const Vec2& point) { return Lerp(fromColor, toColor, ShareAlong(from, to, point)); });
}

Ink Ink::Radial(const Vec2& center, float radius, const Color& inner, const Color& outer) {
    return Ink(
        [=](const Vec2& point) { return Lerp(inner, outer, Fraction(0, radius, glm::distance(point, center))); });
}

Painter& Painter::Rectangle(const Rect& area, const Ink& ink, float cornerRadius) {
    // A radius over half the shorter side would make the corners overlap.
    const float radius = std::min({cornerRadius, area.Size().x / 2, area.Size().y / 2});
    const auto distanceAt = [&](const Vec2& point) {
        const Vec2 beyond = glm::abs(point - area.Center()) - area.Size() / 2.0f + radius;
        // In an area of 20 by 10 with radius 2, a point 1 pixel beyond the middle of the right
        // side has beyond = (3, -3), which gives 3 + 0 - 2 = 1.
        return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
    };
    return Shape(area, distanceAt, ink);
}

Painter& Painter::Ellipse(const Vec2& center, const Vec2& radii, const Ink& ink) {
    // An estimate, but a close one near the edge, where it matters.
    const auto distanceAt = [&](const Vec2& point) {
        const Vec2 onCircle = (point - center) / radii;
        const float reach = glm::length(onCircle);
        // With radii (10, 5), a point 12 to the right of the centre gives 0.2 * 1.2 / 0.12 = 2.
        // The centre itself would divide 0 by 0.
        return reach > 0 ? (reach - 1) * reach / glm::length(onCircle / radii) : -std::min(radii.x, radii.y);
    };
    return Shape({center - radii, center + radii}, distanceAt, ink);
}

Painter& Painter::Polygon(const std::vector<Vec2>& outline, const Ink& ink) {
    const auto distanceAt = [&](const Vec2& point) {
        float nearest = kFar;
        bool inside = false;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
            nearest = std::min(nearest, glm::distance(point, Lerp(from, to, ShareAlong(from, to, point))));
            // A corner exactly on the row counts as not above it for both its edges, so a crossing
            // there is counted once. Level edges never span a row, which spares the next line a
            // division by zero.
            const bool spansRow = (from.y > point.y) != (to.y > point.y);
            if (spansRow && point.x < Lerp(from.x, to.x, Fraction(from.y, to.y, point.y))) inside = !inside;
        }
        return inside ? -nearest : nearest;
    };
    return Shape(Around(outline, 0), distanceAt, ink);
}

Painter& Painter::Stroke(const std::vector<Vec2>& points, float startWidth, float endWidth, const Ink& ink) {
    const auto distanceAt = [&](const Vec2& point) {
        float nearest = kFar;
        for (std::size_t i = 1; i < points.size(); ++i) {
            const float share = ShareAlong(points[i - 1], points[i], point);
            // The taper goes by segments, not by length: with three points and widths 8 to 4, the
            // middle of the second segment is at 0.75 and 5 wide.
            const float width = Lerp(startWidth, endWidth, (i - 1 + share) / (points.size() - 1));
            nearest = std::min(nearest, glm::distance(point, Lerp(points[i - 1], points[i], share)) - width / 2);
        }
        return nearest;
    };
    return Shape(Around(points, std::max(startWidth, endWidth) / 2), distanceAt, ink);
}

Painter& Painter::Shape(const Rect& bounds, const std::function<float(const Vec2&)>& distanceAt, const Ink& ink) {
    const Rect area = bounds.Intersection({{}, Vec2(image_.Width(), image_.Height())});
    if (area.IsEmpty()) return *this;
    const glm::ivec2 from = glm::floor(area.min), to = glm::ceil(area.max);
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            const Vec2 point = Vec2(x, y) + 0.5f;
            // The distance is taken at the pixel's centre: half a pixel inside covers fully, on
            // the edge by half, and half a pixel outside not at all. An edge on a whole pixel thus
            // stays crisp.
            const float coverage = Clamp01(0.5f - distanceAt(point));
            if (coverage == 0) continue;
            const Color color = ink.At(point);
            image_.At(x, y).Cover(color.WithAlpha(color.a * coverage));
        }
    }
    return *this;
}

std::vector<Vec2> Painter::Curve(const Vec2& from, const Vec2& pull, const Vec2& to) {
    constexpr int kSegments = 16;
    std::vector<Vec2> points;
    for (int i = 0; i <= kSegments; ++i) {
        const float t = static_cast<float>(i) / kSegments;
        // The curve leans toward the pull without reaching it: from (0, 0) by (4, 8) to (8, 0),
        // the middle is (4, 4).
        points.push_back(Lerp(Lerp(from, pull, t), Lerp(pull, to, t), t));
    }
    return points;
}

TexturePtr Painter::ToTexture(Texture::Edges edges) const {
    Image image = image_;
    BleedIntoClear(image);
    return std::make_shared<Texture>(std::move(image), edges);
}

}  // namespace kiramo
