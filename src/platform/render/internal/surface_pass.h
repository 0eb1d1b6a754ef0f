#pragma once

#include <map>

#include "platform/render/internal/draw_list.h"
#include "platform/render/internal/gl_meshes.h"
#include "platform/render/internal/lamp_cells.h"
#include "platform/render/internal/surface_shader.h"

namespace kiramo {

/// Draws the items of a draw list on the bound framebuffer. The list's ViewUniforms must be loaded.
class SurfacePass {
public:
    explicit SurfacePass(GlTextures& textures) : textures_(textures) {}

    /// Draws the depth of `casters`, some of the list's, as the sun sees them.
    void DrawCasters(const DrawList& list, const std::vector<DrawItem>& casters);
    /// Comes before DrawSeeThrough.
    void DrawSolid(const DrawList& list);
    void DrawSeeThrough(const DrawList& list);
    void DropUnused() { meshes_.DropUnused(); }
    GlMeshes& Meshes() { return meshes_; }

private:
    void DrawShaded(const DrawItem& item, const DrawList& list);
    /// Sets up the shader and all that it needs to put the item in its place.
    const SurfaceShader& Prepare(const DrawItem& item, const DrawList& list, SurfaceFeatures features);
    const GlMesh& MeshOf(const DrawItem& item) { return item.mesh ? meshes_.CopyOf(item.mesh) : loose_; }
    void Submit(const DrawItem& item);
    GlTextures::Tones BindTexture(int unit, const TexturePtr& texture, bool mapsTones = false);

    GlTextures& textures_;
    GlMeshes meshes_;
    GlMesh loose_;
    std::map<SurfaceFeatures, SurfaceShader> shaders_;
    /// Of the view being drawn.
    std::vector<Vec4> lampVectors_;
    LampCells lampCells_;
    std::uint32_t trianglesHeld_ = 0;
};

}  // namespace kiramo
