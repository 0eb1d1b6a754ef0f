#pragma once

#include <array>
#include <functional>
#include <memory>

#include "platform/math/shapes.h"
#include "platform/render/mesh.h"

class btBvhTriangleMeshShape;
class btTriangleIndexVertexArray;

namespace kiramo::Physics::detail {

/// A mesh's triangles, sorted for searching, in the mesh's own space.
class MeshTree {
public:
    /// The one tree that all colliders with this mesh share. Null for a mesh without triangles.
    static std::shared_ptr<const MeshTree> Of(const MeshPtr& mesh);

    explicit MeshTree(MeshPtr mesh);
    ~MeshTree();

    const Box& Bounds() const { return bounds_; }
    /// Shows `visit` at least the triangles that `box` touches on its way along `motion`.
    void Search(const Box& box, const Vec3& motion, const std::function<void(std::array<Vec3, 3>)>& visit) const;

private:
    MeshPtr mesh_;
    Box bounds_;
    std::unique_ptr<btTriangleIndexVertexArray> triangles_;
    std::unique_ptr<btBvhTriangleMeshShape> tree_;
};

}  // namespace kiramo::Physics::detail
