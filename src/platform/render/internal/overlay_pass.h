#pragma once

#include "platform/render/internal/gl.h"
#include "platform/render/overlay.h"

namespace kiramo {

/// Draws an Overlay on the bound framebuffer, which must be the size of the screen.
class OverlayPass {
public:
    OverlayPass();
    ~OverlayPass();

    void Draw(const Overlay& overlay, GlTextures& textures);

private:
    GlProgram program_;
    GLuint vertexArray_ = 0;
    GLuint buffer_ = 0;
};

}  // namespace kiramo
