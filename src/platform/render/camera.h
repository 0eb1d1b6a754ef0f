#pragma once

#include <array>
#include <optional>

#include "platform/math/color.h"
#include "platform/math/shapes.h"
#include "platform/render/listed.h"
#include "platform/scene/layers.h"

namespace kiramo {

/// Looks along its object's +z. Every running camera draws.
class Camera : public Listed<Camera> {
public:
    enum class Background {
        Sky,    ///< What is far melts into it, and is gone by the far clip.
        Color,  ///< `backgroundColor`, and no haze.
        Keep,   ///< What earlier cameras have drawn.
    };

    float fieldOfView = 60;  ///< Degrees from the bottom of the view to its top.
    /// When set, the view has no perspective, sky or sun shadows, and is this many metres from bottom to top.
    std::optional<float> orthographicHeight;
    float nearClip = 0.1f;
    float farClip = 1000;

    LayerSet layers = LayerSet::All();
    /// How far away things on each layer are still seen; 0 for as far as the far clip.
    std::array<float, kLayerCount> layerDistances{};

    int order = 0;                  ///< A higher one draws later, over the lower.
    Rect viewport{{0, 0}, {1, 1}};  ///< In fractions of the screen.
    Background background = Background::Sky;
    Color backgroundColor = kBlack;

    /// The running camera whose object is tagged "MainCamera" now. Cheap.
    static Ref<Camera> Main();

    /// x and y in screen pixels; z is the distance in front of the camera, negative behind it.
    Vec3 WorldToScreen(const Vec3& point) const;
    /// From the near clip through a point in screen pixels.
    Ray ScreenToRay(const Vec2& point) const;
    /// Half the width and height of what is seen `depth` metres ahead.
    Vec2 HalfSizeAt(float depth) const;

private:
    Rect ScreenArea() const;
};

}  // namespace kiramo
