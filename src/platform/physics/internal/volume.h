#pragma once

#include "platform/physics/collider.h"
#include "platform/physics/internal/convex.h"
#include "platform/physics/internal/mesh_tree.h"

namespace kiramo::Physics::detail {

inline Box Widened(const Box& box, float margin) {
    return {box.min - margin, box.max + margin};
}

/// The space that a collider takes up in the world at one moment.
class Volume {
public:
    enum class MeshAs { Triangles, Box };

    Volume() = default;
    Volume(const Collider& collider, MeshAs meshAs);

    /// False for an empty mesh, and for a pose that is not finite or is lost far outside the world.
    bool Exists() const { return exists_; }
    /// The shape itself, or the block around a mesh.
    const Convex& Outline() const { return outline_; }
    const Box& Bounds() const { return bounds_; }
    bool IsMesh() const { return meshAs_ == MeshAs::Triangles && mesh_; }
    /// No point of the surface has moved further than this since `before`.
    float TravelSince(const Volume& before) const;

    /// Shows `visit` at least the convex pieces that `box` touches on its way along `motion`.
    template <class Visit>
    void ForEachPiece(const Box& box, const Vec3& motion, Visit&& visit) const {
        if (IsMesh())
            ForEachTriangle(box, motion, std::ref(visit));
        else
            visit(outline_);
    }

    /// As the functions of the same names for two convex solids. A gap wider than `horizon` may read as that.
    float Gap(const Convex& mover, float horizon) const;
    std::optional<Approach> Sweep(const Convex& mover, const Vec3& direction, float length) const;

private:
    void ForEachTriangle(const Box& box, const Vec3& motion, const std::function<void(const Convex&)>& visit) const;

    Convex outline_;
    Box bounds_;
    bool exists_ = false;
    MeshAs meshAs_ = MeshAs::Box;
    std::shared_ptr<const MeshTree> mesh_;
    Mat4 meshToWorld_;
    Mat4 worldToMesh_;
};

/// The shape of a collider that is no mesh.
Convex ConvexOf(const Collider& collider);
Mat4 MeshToWorld(const Collider& collider);
/// A triangle of a mesh in the world, with its front kept outward under a mirroring scale.
std::array<Vec3, 3> PlaceTriangle(std::array<Vec3, 3> corners, const Mat4& meshToWorld);

}  // namespace kiramo::Physics::detail
