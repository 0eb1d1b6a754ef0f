/*
 * Describes flat shapes as signed distance functions, negative inside, zero on the edge and
 * positive outside, and paints them into images. Basic shapes come from the static functions; the
 * operators and modifiers wrap copies of those functions in new ones, so a result does not depend
 * on the figures it came from. Nothing is computed until Paint calls the outermost function once
 * for each pixel, so every added step costs time per pixel.
 */
#include "content/screens/kit/figure.h"

#include <limits>

namespace kiramo {

namespace {
// Projects the point onto each segment and clamps to its ends. For (0,0) to (10,0) and the point
// (13,4), 130 / 100 clamps to 1, leaving (3,4) and a distance of 5. Neighbouring points must
// differ, as the squared length is the divisor. Fewer than two points give the largest float, so
// nothing is painted.
float DistanceToPath(const Vec2& point, const std::vector<Vec2>& path) {
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vec2 along = path[i] - path[i - 1], out = point - path[i - 1];
        nearest = std::min(nearest, glm::length(out - along * Clamp01(glm::dot(out, along) / glm::dot(along, along))));
    }
    return nearest;
}

// Counts the edges crossed on the way right from the point; an odd number means inside. Comparing
// both ends with the same > counts a shared corner once and skips level edges, so the division
// never meets zero.
bool IsEnclosed(const Vec2& point, const std::vector<Vec2>& closedPath) {
    bool inside = false;
    for (std::size_t i = 1; i < closedPath.size(); ++i) {
        const Vec2 &a = closedPath[i - 1], &b = closedPath[i];
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

Vec2 Heading(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}
}  // namespace

Figure Figure::Disc(const Vec2& center, float radius) {
    return Figure([=](const Vec2& p) { return glm::distance(p, center) - radius; });
}

Figure Figure::Oval(const Vec2& center, const Vec2& radii) {
    // An estimate, and a good one near the edge.
    return Figure([=](const Vec2& p) {
        const float reach = glm::length((p - center) / radii), slope = glm::length((p - center) / (radii * radii));
        // At the very centre the slope is 0, so the depth is given directly as the smaller radius.
        return slope > 0 ? reach * (reach - 1) / slope : -std::min(radii.x, radii.y);
    });
}

Figure Figure::Slab(const Vec2& center, const Vec2& size, float cornerRadius) {
    return Figure([=](const Vec2& p) {
        // For a size of 10 x 6, a corner radius of 1 and a point 8 to the right of the centre,
        // this is (4, -2), and the result is 4 + 0 - 1 = 3. The radius must not exceed half the
        // shorter side.
        const Vec2 beyond = glm::abs(p - center) - size / 2.0f + cornerRadius;
        return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - cornerRadius;
    });
}

Figure Figure::Stroke(std::vector<Vec2> points, float width) {
    return Figure([=](const Vec2& p) { return DistanceToPath(p, points) - width / 2; });
}

Figure Figure::Arc(const Vec2& center, float radius, float fromDegrees, float toDegrees, float width) {
    const Vec2 first = center + Heading(fromDegrees) * radius, last = center + Heading(toDegrees) * radius;
    return Figure([=](const Vec2& p) {
        const float degrees = Degrees(std::atan2(p.y - center.y, p.x - center.x));
        // The sweep runs from the first angle up to the second, which may pass 360: from 300 to
        // 420, a point at 10 degrees wraps to 70, within 120. Elsewhere the nearer end counts,
        // which rounds the tips.
        if (Wrap(degrees - fromDegrees, 360) <= toDegrees - fromDegrees)
            return std::abs(glm::distance(p, center) - radius) - width / 2;
        return std::min(glm::distance(p, first), glm::distance(p, last)) - width / 2;
    });
}

Figure Figure::Polygon(std::vector<Vec2> corners) {
    // Repeating the first corner closes the path for both helpers. There must be at least one
    // corner.
    corners.push_back(corners.front());
    return Figure([=](const Vec2& p) { return DistanceToPath(p, corners) * (IsEnclosed(p, corners) ? -1 : 1); });
}

Figure Figure::operator+(const Figure& other) const {
    return Figure([a = distance_, b = other.distance_](const Vec2& p) { return std::min(a(p), b(p)); });
}

Figure Figure::operator-(const Figure& other) const {
    // Being inside `other` becomes being outside the result: depths of -3 and -1 give max(-3, 1) =
    // 1.
    return Figure([a = distance_, b = other.distance_](const Vec2& p) { return std::max(a(p), -b(p)); });
}

Figure Figure::operator&(const Figure& other) const {
    return Figure([a = distance_, b = other.distance_](const Vec2& p) { return std::max(a(p), b(p)); });
}

Figure Figure::Grown(float by) const {
    // A negative amount shrinks the figure.
    return Figure([own = distance_, by](const Vec2& p) { return own(p) - by; });
}

Figure Figure::Outline(float width) const {
    // The line straddles the edge: a disc of radius 10 outlined at 2 covers 9 to 11.
    return Figure([own = distance_, width](const Vec2& p) { return std::abs(own(p)) - width / 2; });
}

Figure Figure::Moved(const Vec2& by) const {
    return Figure([own = distance_, by](const Vec2& p) { return own(p - by); });
}

Figure Figure::Turned(float degrees) const {
    return Figure([own = distance_, x = Heading(degrees), y = Heading(degrees + 90)](const Vec2& p) {
        // Turns the point back rather than the figure forward. At 90 degrees (0,5) is looked up as
        // (5,0), so what lay along x now lies along y.
        return own({glm::dot(p, x), glm::dot(p, y)});
    });
}

Figure Figure::Scaled(float factor) const {
    // The result is multiplied back so that it stays a true distance, which stroke widths and soft
    // edges rely on. The factor must be above 0.
    return Figure([own = distance_, factor](const Vec2& p) { return own(p / factor) * factor; });
}

Figure Figure::Mirrored() const {
    return Figure([own = distance_](const Vec2& p) { return std::min(own(p), own({-p.x, p.y})); });
}

Figure Figure::Around(int count) const {
    Figure all = *this;
    // Each copy is turned from the original, not from the growing union: a count of 4 adds 90, 180
    // and 270 degrees.
    for (int i = 1; i < count; ++i) all = all + Turned(360.0f * i / count);
    return all;
}

void Figure::Paint(Image& image, const Rect& area, const Color& color, float blur) const {
    const Vec2 pixelSize = area.Size() / Vec2(image.Width(), image.Height());
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const float distance = distance_(area.min + (Vec2(x, y) + 0.5f) * pixelSize);
            // Without blur the edge fades over one pixel: half cover on the edge, full cover half
            // a pixel inside. Only the pixel's height is used, so pixels should be square in
            // `area`. Blur is in the figure's units and fades equally far to both sides.
            const float cover = blur > 0 ? glm::smoothstep(-blur, blur, -distance) : 0.5f - distance / pixelSize.y;
            image.At(x, y).Cover(color.WithAlpha(color.a * Clamp01(cover)));
        }
    }
}

}  // namespace kiramo
