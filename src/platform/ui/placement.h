#pragma once

#include <glm/mat2x2.hpp>

#include "platform/math/shapes.h"

namespace kiramo {

class SceneObject;

/// Where an object's rectangle lies on screen. Local points are in units from the rectangle's bottom left corner.
struct Placement {
    Vec2 size;
    Vec2 origin;        ///< The pixel of the bottom left corner.
    glm::mat2 axes{1};  ///< One unit to the right and one up, in pixels.
    Rect clip;          ///< The pixels on which it may show.

    Vec2 ToScreen(const Vec2& local) const { return origin + axes * local; }
    Vec2 ToLocal(const Vec2& pixel) const;
    /// The upright box around it, in pixels, clipped or not.
    Rect Bounds() const;
    /// The box around some pixels, in local units.
    Rect ToLocal(const Rect& pixels) const;
    float PixelsPerUnit() const { return glm::length(axes[1]); }
    /// Inside the rectangle and not clipped.
    bool Covers(const Vec2& pixel) const;
};

/// Worked out from the widgets as they are now, active or not.
Placement PlacementOf(const SceneObject& object);

}  // namespace kiramo
