#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/shapes.h"

namespace kiramo {

struct Vertex {
    Vec3 position;
    Vec3 normal{0, 1, 0};
    Vec2 uv{};
    Pixel color{};
};

/// The bones that move one vertex, the heaviest first; the weights add up to 1. A mesh that never uses more than two
/// is quicker to draw.
struct BoneWeights {
    std::array<std::uint8_t, 4> bones{};
    std::array<float, 4> weights{1, 0, 0, 0};
};

/// A change of form, such as a smile, that a model can wear by degrees. It leaves the normals alone.
struct BlendShape {
    std::string name;
    /// How far each vertex has moved at a weight of 100: one for each vertex of the mesh, or, where `moved` lists
    /// vertices, one for each of those.
    std::vector<Vec3> offsets;
    /// Empty, or the vertices that move, in the order of their offsets.
    std::vector<std::uint32_t> moved{};

    /// The vertex that an offset moves.
    std::uint32_t VertexOf(std::size_t offset) const {
        return moved.empty() ? static_cast<std::uint32_t>(offset) : moved[offset];
    }
};

/// Triangles. The front of triangle a, b, c is the side toward which cross(b - a, c - a) points: from there its
/// corners run clockwise.
struct Mesh {
    struct IndexRange {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  ///< Three for each triangle.
    /// Each section is drawn with a material of its own. Empty for a mesh that is all one section.
    std::vector<IndexRange> sections{};
    std::vector<BoneWeights> skin{};  ///< Empty, or one for each vertex.
    std::vector<BlendShape> shapes{};
    /// For a mesh that nothing reads but the renderer, such as merged scenery or a body's far level: once the graphics
    /// driver has its copy, it lets go of its vertices, indices, skin and shapes and keeps only its sections. Set it
    /// only on a mesh that was made as a non-const one.
    bool onlyDrawn = false;
    /// For a mesh that is another worn in some of its blend shapes, as a face that blinks: it has the same indices
    /// and skin as that one, which the driver then keeps once for both.
    std::shared_ptr<const Mesh> shapedFrom{};

    int SectionCount() const { return sections.empty() ? 1 : static_cast<int>(sections.size()); }
    IndexRange Section(int section) const;
    /// Holds the mesh at rest and in each of its blend shapes.
    Box Bounds() const;
    /// Has each blend shape keep only the vertices that it moves, where that takes less memory: a face's shapes move
    /// its drawn eyes, brows and mouth, and leave the skull, which holds most of its vertices, where it is. The mesh
    /// wears its shapes exactly as before.
    void KeepOnlyMovedVertices();
};

/// A mesh is shared, between models and colliders too, and does not change once it is.
using MeshPtr = std::shared_ptr<const Mesh>;

/// Moves, turns and scales vertices, keeping their normals square to the surface.
class VertexTransform {
public:
    explicit VertexTransform(const Mat4& matrix);

    Vertex operator()(Vertex vertex) const;
    const glm::mat3& ForNormals() const { return forNormals_; }
    /// If so, the corners of every triangle must be put in the opposite order.
    bool Mirrors() const { return mirrors_; }

private:
    Mat4 matrix_;
    glm::mat3 forNormals_;
    bool mirrors_;
};

}  // namespace kiramo
