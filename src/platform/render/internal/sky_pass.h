#pragma once

#include "platform/render/internal/draw_list.h"
#include "platform/render/internal/gl_meshes.h"

namespace kiramo {

/// Fills what the solid things have left bare with the sky: its gradient, then stars, sun or moon, and clouds.
/// The list's ViewUniforms must be loaded.
class SkyPass {
public:
    explicit SkyPass(GlTextures& textures);

    /// Leaves blending on.
    void Draw(const DrawList& list);

private:
    GlTextures& textures_;
    GlProgram gradient_;
    GlProgram pictures_;
    TexturePtr sheet_;
    GlMesh triangles_;
};

}  // namespace kiramo
