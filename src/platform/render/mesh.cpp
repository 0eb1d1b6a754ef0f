#include "platform/render/mesh.h"

namespace kiramo {

Mesh::IndexRange Mesh::Section(int section) const {
    return sections.empty() ? IndexRange{0, static_cast<std::uint32_t>(indices.size())} : sections.at(section);
}

Box Mesh::Bounds() const {
    Box bounds;
    for (const Vertex& vertex : vertices) bounds.Add(vertex.position);
    for (const BlendShape& shape : shapes)
        for (std::size_t i = 0; i < shape.offsets.size(); ++i)
            bounds.Add(vertices[shape.VertexOf(i)].position + shape.offsets[i]);
    return bounds;
}

void Mesh::KeepOnlyMovedVertices() {
    for (BlendShape& shape : shapes) {
        if (!shape.moved.empty()) continue;
        std::vector<std::uint32_t> moved;
        for (std::size_t i = 0; i < shape.offsets.size(); ++i)
            if (shape.offsets[i] != Vec3{}) moved.push_back(static_cast<std::uint32_t>(i));
        // A shape that moves nothing still names one vertex, as an empty list would mean all of them.
        if (moved.empty() && !shape.offsets.empty()) moved.push_back(0);
        // Each vertex kept costs its number as well as its offset.
        const std::size_t keptBytes = moved.size() * (sizeof(Vec3) + sizeof(std::uint32_t));
        if (keptBytes >= shape.offsets.size() * sizeof(Vec3)) continue;
        std::vector<Vec3> offsets;
        offsets.reserve(moved.size());
        for (const std::uint32_t vertex : moved) offsets.push_back(shape.offsets[vertex]);
        shape.offsets = std::move(offsets);
        shape.moved = std::move(moved);
    }
}

VertexTransform::VertexTransform(const Mat4& matrix) : matrix_(matrix) {
    // Cofactors in place of an inverse, which an axis scaled to nothing would not have.
    const Vec3 x{matrix[0]}, y{matrix[1]}, z{matrix[2]};
    forNormals_ = {glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)};
    mirrors_ = glm::dot(x, forNormals_[0]) < 0;
    const float size = glm::length(forNormals_[0]) + glm::length(forNormals_[1]) + glm::length(forNormals_[2]);
    if (size > 0) forNormals_ *= (mirrors_ ? -3 : 3) / size;
}

Vertex VertexTransform::operator()(Vertex vertex) const {
    vertex.position = ApplyToPoint(matrix_, vertex.position);
    vertex.normal = Normalized(forNormals_ * vertex.normal);
    return vertex;
}

}  // namespace kiramo
