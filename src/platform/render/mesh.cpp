#include "platform/render/mesh.h"

namespace kiramo {

Mesh::IndexRange Mesh::Section(int section) const {
    return sections.empty() ? IndexRange{0, static_cast<std::uint32_t>(indices.size())} : sections.at(section);
}

Box Mesh::Bounds() const {
    Box bounds;
    for (const Vertex& vertex : vertices) bounds.Add(vertex.position);
    for (const BlendShape& shape : shapes)
        for (std::size_t i = 0; i < vertices.size(); ++i) bounds.Add(vertices[i].position + shape.offsets[i]);
    return bounds;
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
