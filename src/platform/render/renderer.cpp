/*
 * Draws the world and then the overlay on top, with one set of textures for both, and reads the
 * screen back as an image.
 */
#include "platform/render/renderer.h"

#include "platform/render/internal/gl.h"
#include "platform/render/internal/overlay_pass.h"
#include "platform/render/internal/world_pass.h"
#include "platform/system/screen.h"

namespace kiramo {

struct Renderer::Passes {
    // Must stay above `world`, which is built from it: members are made in the order of their
    // declaration.
    GlTextures textures;
    WorldPass world{textures};
    OverlayPass overlay;
};

Renderer::Renderer() : passes_(std::make_unique<Passes>()) {}
Renderer::~Renderer() = default;

void Renderer::Draw(const Overlay& overlay) {
    passes_->world.Draw();
    passes_->overlay.Draw(overlay, passes_->textures);
    passes_->textures.DropUnused();
    LetIdleShaderCompilerGo();
}

Image Renderer::ReadScreen() const {
    Image image(RoundToInt(Screen::Size().x), RoundToInt(Screen::Size().y));
    // OpenGL returns the bottom row first. The loop below then makes each pixel opaque, whatever
    // alpha drawing left there.
    glReadPixels(0, 0, image.Width(), image.Height(), GL_RGBA, GL_UNSIGNED_BYTE, image.Data());
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) image.At(x, y).a = 255;
    return image;
}

}  // namespace kiramo
