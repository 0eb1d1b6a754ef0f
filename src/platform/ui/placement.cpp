/*
 * Converts points and boxes between pixels and local units, for rectangles that may be turned or
 * squashed flat.
 */
#include "platform/ui/placement.h"

#include <glm/matrix.hpp>

namespace kiramo {

namespace {
template <class Map>
Rect BoxAround(const Rect& rect, Map map) {
    // All four corners are mapped, since after a turn any of them may be outermost.
    Rect box{map(rect.min), map(rect.min)};
    for (const Vec2& corner : {rect.max, Vec2{rect.min.x, rect.max.y}, Vec2{rect.max.x, rect.min.y}})
        box = {glm::min(box.min, map(corner)), glm::max(box.max, map(corner))};
    return box;
}
}  // namespace

Vec2 Placement::ToLocal(const Vec2& pixel) const {
    return glm::determinant(axes) == 0 ? Vec2{} : glm::inverse(axes) * (pixel - origin);
}

Rect Placement::Bounds() const {
    return BoxAround({{}, size}, [this](const Vec2& local) { return ToScreen(local); });
}

Rect Placement::ToLocal(const Rect& pixels) const {
    return BoxAround(pixels, [this](const Vec2& pixel) { return ToLocal(pixel); });
}

bool Placement::Covers(const Vec2& pixel) const {
    // `ToLocal` gives the corner for a flat rectangle, which could count as inside without the
    // determinant test.
    return clip.Contains(pixel) && glm::determinant(axes) != 0 && Rect{{}, size}.Contains(ToLocal(pixel));
}

}  // namespace kiramo
