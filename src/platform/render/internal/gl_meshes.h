#pragma once

#include <map>
#include <span>

#include "platform/render/internal/gl.h"
#include "platform/render/mesh.h"

namespace kiramo {

/// Vertices in the driver's hands, at these locations: 0 position, 1 normal, 2 uv, 3 colour, 4 bones, 5 weights.
/// The driver keeps them packed smaller than a Mesh does.
class GlMesh {
public:
    GlMesh();
    /// With `sharing`, the driver's copy of the mesh that this one is shaped from, whose indices and skin it draws
    /// with.
    explicit GlMesh(const Mesh& mesh, const GlMesh* sharing = nullptr);

    void SetVertices(std::span<const Vertex> vertices);
    /// A mesh without indices takes the range as one of vertices.
    void Draw(Mesh::IndexRange range) const;
    /// The most bones that move any one vertex.
    int BonesPerVertex() const { return bonesPerVertex_; }

private:
    void SetIndices(const Mesh& mesh);
    void SetSkin(const std::vector<BoneWeights>& skin);
    void DescribeSkin() const;

    GlVertexArray array_;
    GlBuffer vertices_;
    std::shared_ptr<const GlBuffer> indices_ = std::make_shared<GlBuffer>();
    std::shared_ptr<const GlBuffer> skin_ = std::make_shared<GlBuffer>();
    GLenum indexType_ = 0;  ///< None: the range is one of vertices.
    int bonesPerVertex_ = 0;
};

/// The driver's copies of the meshes that have been drawn.
class GlMeshes {
public:
    /// Sends the mesh the first time, and the one it is shaped from if that has not been; a mesh that is only drawn
    /// then lets go of its own vertices.
    const GlMesh& CopyOf(const MeshPtr& mesh);
    /// Frees the copies of meshes that no one holds any more.
    void DropUnused();

private:
    std::map<std::weak_ptr<const Mesh>, GlMesh, std::owner_less<>> copies_;
};

}  // namespace kiramo
