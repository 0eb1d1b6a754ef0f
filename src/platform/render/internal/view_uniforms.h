#pragma once

#include <string_view>

#include "platform/render/internal/draw_list.h"
#include "platform/render/internal/gl.h"

namespace kiramo {

/// What all the world's shaders know of the view being drawn. They work in the world's axes, measured from the eye.
class ViewUniforms {
public:
    /// Declares the uniforms, and `SkyColor(sineOfElevation)`.
    static const std::string_view kSource;

    void Load(const DrawList& list);

private:
    GlBuffer buffer_;
};

}  // namespace kiramo
