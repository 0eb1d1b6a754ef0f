#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "platform/render/internal/sky_pass.h"
#include "platform/render/internal/surface_pass.h"
#include "platform/render/internal/view_uniforms.h"
#include "platform/render/internal/world_picture.h"

namespace kiramo {

/// Draws what every camera sees on the screen; black where there is no camera.
class WorldPass {
public:
    explicit WorldPass(GlTextures& textures) : textures_(textures), surfaces_(textures) {}

    void Draw();

private:
    struct ShadowMap {
        /// What the shadows of still scenery were last drawn for.
        struct Still {
            Vec3 center;
            Vec3 toSun;
            std::vector<std::tuple<MeshPtr, std::uint32_t, const Material*, Mat4>> casters;

            bool operator==(const Still&) const = default;
        };

        ShadowMap();
        GlFramebuffer framebuffer;
        GlTexture depth;
        /// The depth of still scenery alone, which each frame starts from.
        GlFramebuffer stillFramebuffer;
        GlRenderbuffer stillDepth;
        std::optional<Still> stillDrawn;
    };

    /// Makes or drops the world's own picture, as the settings need.
    void ChooseTarget();
    void BindTarget() const { glBindFramebuffer(GL_FRAMEBUFFER, picture_->Framebuffer()); }
    void DrawView(const DrawList& list);
    void DrawShadowMap(const DrawList& list);

    GlTextures& textures_;
    ViewUniforms uniforms_;
    SurfacePass surfaces_;
    // Each is made when first needed.
    std::optional<SkyPass> sky_;
    std::optional<ShadowMap> shadowMap_;
    std::optional<WorldPicture> picture_;
};

}  // namespace kiramo
