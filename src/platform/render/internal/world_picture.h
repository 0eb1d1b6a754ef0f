#pragma once

#include "platform/render/graphics.h"
#include "platform/render/internal/gl.h"

namespace kiramo {

/// What the world is drawn on when it cannot go straight to the screen: to be stretched, or to have its edges smoothed.
class WorldPicture {
public:
    explicit WorldPicture(Graphics::Size size);

    const Graphics::Size size;

    GLuint Framebuffer() const { return framebuffer_; }
    /// Covers the screen with it, and leaves the screen's framebuffer bound.
    void Show(bool smoothEdges);

private:
    GlFramebuffer framebuffer_;
    GlTexture color_;
    GlRenderbuffer depth_;
    GlProgram smoothing_;
    GlVertexArray noVertices_;
};

}  // namespace kiramo
