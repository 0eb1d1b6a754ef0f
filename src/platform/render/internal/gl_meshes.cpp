#include "platform/render/internal/gl_meshes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

namespace kiramo {

namespace {
/// A vertex as the driver keeps it: the normal packed into ten bits a side, which is finer than any shading shows.
struct PackedVertex {
    Vec3 position;
    std::uint32_t normal;
    Vec2 uv;
    Pixel color;
};

/// Bone weights in 255ths that still add up to a whole, so that a skinned vertex neither shrinks nor grows.
struct PackedWeights {
    std::array<std::uint8_t, 4> bones;
    std::array<std::uint8_t, 4> weights;
};

std::uint32_t PackNormal(const Vec3& normal) {
    constexpr float kMost = 511;
    std::uint32_t packed = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const auto part = static_cast<std::int32_t>(std::lround(std::clamp(normal[axis], -1.0f, 1.0f) * kMost));
        packed |= (static_cast<std::uint32_t>(part) & 0x3FF) << (10 * axis);
    }
    return packed;
}

PackedWeights Pack(const BoneWeights& skin) {
    PackedWeights packed{skin.bones, {}};
    int total = 0;
    for (int i = 0; i < 4; ++i) {
        packed.weights[i] = static_cast<std::uint8_t>(std::lround(std::clamp(skin.weights[i], 0.0f, 1.0f) * 255));
        total += packed.weights[i];
    }
    // What rounding has lost or added goes to the heaviest bone, which the skin lists first.
    packed.weights[0] = static_cast<std::uint8_t>(std::clamp(packed.weights[0] + 255 - total, 0, 255));
    return packed;
}

void Describe(GLuint location, int count, GLenum type, bool normalized, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, normalized, stride, reinterpret_cast<void*>(offset));
}

template <class T>
void Fill(GLenum target, const GlBuffer& buffer, std::span<const T> values) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(values.size_bytes()), values.data(), GL_STATIC_DRAW);
}

/// Gives the driver's copy to a mesh that is only drawn: it keeps its sections, and nothing else.
void LetGo(const Mesh& drawn) {
    auto& mesh = const_cast<Mesh&>(drawn);
    if (mesh.sections.empty()) mesh.sections.push_back(mesh.Section(0));
    // Assigning an empty list would keep the memory; swapping with an empty vector frees it.
    std::vector<Vertex>().swap(mesh.vertices);
    std::vector<std::uint32_t>().swap(mesh.indices);
    std::vector<BoneWeights>().swap(mesh.skin);
    std::vector<BlendShape>().swap(mesh.shapes);
    mesh.shapedFrom.reset();  // The driver's copy holds what it shares with it.
}
}  // namespace

GlMesh::GlMesh() {
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    Describe(0, 3, GL_FLOAT, false, sizeof(PackedVertex), offsetof(PackedVertex, position));
    Describe(1, 4, GL_INT_2_10_10_10_REV, true, sizeof(PackedVertex), offsetof(PackedVertex, normal));
    Describe(2, 2, GL_FLOAT, false, sizeof(PackedVertex), offsetof(PackedVertex, uv));
    Describe(3, 4, GL_UNSIGNED_BYTE, true, sizeof(PackedVertex), offsetof(PackedVertex, color));
}

GlMesh::GlMesh(const Mesh& mesh, const GlMesh* sharing) : GlMesh() {
    SetVertices(mesh.vertices);
    if (!sharing) {
        SetIndices(mesh);
        if (!mesh.skin.empty()) SetSkin(mesh.skin);
        return;
    }
    indices_ = sharing->indices_;
    indexType_ = sharing->indexType_;
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, *indices_);
    skin_ = sharing->skin_;
    bonesPerVertex_ = sharing->bonesPerVertex_;
    if (bonesPerVertex_ > 0) DescribeSkin();
}

void GlMesh::SetIndices(const Mesh& mesh) {
    // Most meshes have too few vertices to need more than two bytes to an index.
    if (mesh.vertices.size() <= std::numeric_limits<std::uint16_t>::max() + std::size_t{1}) {
        const std::vector<std::uint16_t> shortIndices(mesh.indices.begin(), mesh.indices.end());
        Fill(GL_ELEMENT_ARRAY_BUFFER, *indices_, std::span(shortIndices));
        indexType_ = GL_UNSIGNED_SHORT;
    } else {
        Fill(GL_ELEMENT_ARRAY_BUFFER, *indices_, std::span(mesh.indices));
        indexType_ = GL_UNSIGNED_INT;
    }
}

void GlMesh::SetVertices(std::span<const Vertex> vertices) {
    std::vector<PackedVertex> packed(vertices.size());
    std::ranges::transform(vertices, packed.begin(), [](const Vertex& vertex) {
        return PackedVertex{vertex.position, PackNormal(vertex.normal), vertex.uv, vertex.color};
    });
    Fill(GL_ARRAY_BUFFER, vertices_, std::span<const PackedVertex>(packed));
}

void GlMesh::SetSkin(const std::vector<BoneWeights>& skin) {
    std::vector<PackedWeights> packed(skin.size());
    std::ranges::transform(skin, packed.begin(), Pack);
    Fill(GL_ARRAY_BUFFER, *skin_, std::span<const PackedWeights>(packed));
    DescribeSkin();
    for (const PackedWeights& vertex : packed) {
        const auto count = std::ranges::count_if(vertex.weights, [](std::uint8_t weight) { return weight > 0; });
        bonesPerVertex_ = std::max(bonesPerVertex_, static_cast<int>(count));
    }
}

void GlMesh::DescribeSkin() const {
    glBindBuffer(GL_ARRAY_BUFFER, *skin_);
    Describe(4, 4, GL_UNSIGNED_BYTE, false, sizeof(PackedWeights), offsetof(PackedWeights, bones));
    Describe(5, 4, GL_UNSIGNED_BYTE, true, sizeof(PackedWeights), offsetof(PackedWeights, weights));
}

void GlMesh::Draw(Mesh::IndexRange range) const {
    glBindVertexArray(array_);
    const auto count = static_cast<GLsizei>(range.count);
    if (indexType_ == GL_UNSIGNED_SHORT)
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_SHORT,
                       reinterpret_cast<void*>(range.first * sizeof(std::uint16_t)));
    else if (indexType_ == GL_UNSIGNED_INT)
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(range.first * sizeof(std::uint32_t)));
    else
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(range.first), count);
}

const GlMesh& GlMeshes::CopyOf(const MeshPtr& mesh) {
    if (const auto found = copies_.find(mesh); found != copies_.end()) return found->second;
    const GlMesh* sharing = mesh->shapedFrom ? &CopyOf(mesh->shapedFrom) : nullptr;
    const GlMesh& copy = copies_.try_emplace(mesh, *mesh, sharing).first->second;
    if (mesh->onlyDrawn) LetGo(*mesh);
    return copy;
}

void GlMeshes::DropUnused() {
    std::erase_if(copies_, [](const auto& entry) { return entry.first.expired(); });
}

}  // namespace kiramo
