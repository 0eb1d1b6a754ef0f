#include "platform/render/internal/gl_meshes.h"

#include <algorithm>

namespace kiramo {

namespace {
void Describe(GLuint location, int count, GLenum type, bool normalized, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, normalized, stride, reinterpret_cast<void*>(offset));
}

template <class T>
void Fill(GLenum target, const GlBuffer& buffer, std::span<const T> values) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(values.size_bytes()), values.data(), GL_STATIC_DRAW);
}
}  // namespace

GlMesh::GlMesh() {
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    Describe(0, 3, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, position));
    Describe(1, 3, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, normal));
    Describe(2, 2, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, uv));
    Describe(3, 4, GL_UNSIGNED_BYTE, true, sizeof(Vertex), offsetof(Vertex, color));
}

GlMesh::GlMesh(const Mesh& mesh) : GlMesh() {
    SetVertices(mesh.vertices);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices_, std::span(mesh.indices));
    indexed_ = true;
    if (!mesh.skin.empty()) SetSkin(mesh.skin);
}

void GlMesh::SetVertices(std::span<const Vertex> vertices) {
    Fill(GL_ARRAY_BUFFER, vertices_, vertices);
}

void GlMesh::SetSkin(const std::vector<BoneWeights>& skin) {
    Fill(GL_ARRAY_BUFFER, skin_, std::span(skin));
    Describe(4, 4, GL_UNSIGNED_BYTE, false, sizeof(BoneWeights), offsetof(BoneWeights, bones));
    Describe(5, 4, GL_FLOAT, false, sizeof(BoneWeights), offsetof(BoneWeights, weights));
    for (const BoneWeights& vertex : skin) {
        const auto count = std::ranges::count_if(vertex.weights, [](float weight) { return weight > 0; });
        bonesPerVertex_ = std::max(bonesPerVertex_, static_cast<int>(count));
    }
}

void GlMesh::Draw(Mesh::IndexRange range) const {
    glBindVertexArray(array_);
    const auto count = static_cast<GLsizei>(range.count);
    if (indexed_)
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(range.first * sizeof(std::uint32_t)));
    else
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(range.first), count);
}

void GlMeshes::DropUnused() {
    std::erase_if(copies_, [](const auto& entry) { return entry.first.expired(); });
}

}  // namespace kiramo
