#pragma once

#include <vector>

#include "platform/math/color.h"
#include "platform/math/shapes.h"
#include "platform/render/texture.h"

namespace kiramo {

/// Flat triangles drawn over the world, in order and at the window's full size: how the UI reaches the screen.
struct Overlay {
    struct Vertex {
        Vec2 position;  ///< In screen pixels.
        Vec2 uv;
        Pixel color;
    };
    struct Batch {
        TexturePtr texture;  ///< Plain white when empty.
        Rect clip;           ///< In screen pixels.
        float hueShift = 0;  ///< Degrees round the colour wheel.
        std::vector<Vertex> triangles;
    };

    std::vector<Batch> batches;
};

}  // namespace kiramo
