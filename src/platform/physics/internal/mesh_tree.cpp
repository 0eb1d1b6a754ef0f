/*
 * Builds a Bullet search tree over a mesh's triangles and shares one tree between all who ask for
 * the same mesh. Bullet reads the mesh's index and vertex arrays in place, so the tree holds on to
 * the mesh as long as it lives. A search hands Bullet a small adapter, which passes each triangle
 * found to the caller's function as three corners.
 */
#include "platform/physics/internal/mesh_tree.h"

#include <unordered_map>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "platform/physics/internal/bullet.h"
#include "platform/system/per_run.h"

namespace kiramo::Physics::detail {

namespace {
/// A living tree keeps its mesh alive, so its key cannot come to mean another mesh.
PerRun<std::unordered_map<const Mesh*, std::weak_ptr<const MeshTree>>> trees;

struct Visitor : btTriangleCallback {
    explicit Visitor(const std::function<void(std::array<Vec3, 3>)>& function) : visit(function) {}
    void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
        visit({FromBullet(corners[0]), FromBullet(corners[1]), FromBullet(corners[2])});
    }
    // Only a reference, so a visitor must not outlive the function it was made from; Search keeps
    // both within one call.
    const std::function<void(std::array<Vec3, 3>)>& visit;
};
}  // namespace

std::shared_ptr<const MeshTree> MeshTree::Of(const MeshPtr& mesh) {
    if (!mesh || mesh->indices.size() < 3) return nullptr;
    // A mesh that is new here gets an empty entry, and one whose tree has died has an expired
    // entry. Neither can be locked, so both are filled below.
    std::weak_ptr<const MeshTree>& known = (*trees)[mesh.get()];
    std::shared_ptr<const MeshTree> tree = known.lock();
    if (!tree) known = tree = std::make_shared<MeshTree>(mesh);
    return tree;
}

MeshTree::MeshTree(MeshPtr mesh) : mesh_(std::move(mesh)), triangles_(std::make_unique<btTriangleIndexVertexArray>()) {
    for (const std::uint32_t index : mesh_->indices) bounds_.Add(mesh_->vertices[index].position);

    btIndexedMesh view;
    view.m_numTriangles = static_cast<int>(mesh_->indices.size() / 3);
    view.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh_->indices.data());
    view.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
    view.m_numVertices = static_cast<int>(mesh_->vertices.size());
    // Points at the first position; the stride of a whole Vertex then skips the other fields.
    view.m_vertexBase = reinterpret_cast<const unsigned char*>(&mesh_->vertices.front().position);
    view.m_vertexStride = sizeof(Vertex);
    triangles_->addIndexedMesh(view);
    // Must come before the shape is built, which then takes these bounds instead of working them
    // out from the triangles.
    triangles_->setPremadeAabb(ToBullet(bounds_.min), ToBullet(bounds_.max));
    tree_ = std::make_unique<btBvhTriangleMeshShape>(triangles_.get(), /*useQuantizedAabbCompression=*/true);
}

MeshTree::~MeshTree() = default;

void MeshTree::Search(const Box& box, const Vec3& motion, const std::function<void(std::array<Vec3, 3>)>& visit) const {
    Visitor visitor(visit);
    const btVector3 center = ToBullet(box.Center()), half = ToBullet(box.Size() / 2.0f), along = ToBullet(motion);
    if (along.fuzzyZero())
        tree_->processAllTriangles(&visitor, center - half, center + half);
    else
        tree_->performConvexcast(&visitor, center, center + along, -half, half);
}

}  // namespace kiramo::Physics::detail
