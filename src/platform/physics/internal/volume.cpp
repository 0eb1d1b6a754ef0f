/*
 * Turns a collider into world-space geometry and answers distance and sweep queries on it. The
 * constructor settles an outline, bounds and, for a mesh, the matrices to and from its own space.
 * The queries then use either the outline alone or the triangles that ForEachTriangle finds. All
 * of it is a snapshot, so a moved collider needs a new Volume.
 */
#include "platform/physics/internal/volume.h"

namespace kiramo::Physics::detail {

namespace {
constexpr float kEdgeOfWorldMetres = 1e6f;
/// Keeps a ray that runs along the side of a triangle's box from slipping past it.
constexpr float kSearchSlackMetres = 1e-3f;

Block BlockOf(const Transform& transform, const Vec3& center, const Vec3& size) {
    return {transform.PointToWorld(center), glm::mat3_cast(transform.Rotation()),
            glm::abs(size * transform.Scale()) / 2.0f};
}
}  // namespace

Convex ConvexOf(const Collider& collider) {
    const Transform& transform = collider.GetTransform();
    if (const BoxShape* box = collider.ShapeAs<BoxShape>()) return BlockOf(transform, collider.Center(), box->size);

    const Vec3 center = transform.PointToWorld(collider.Center()), scale = glm::abs(transform.Scale());
    if (const SphereShape* sphere = collider.ShapeAs<SphereShape>())
        return Pill{center, center, std::abs(sphere->radius) * std::max({scale.x, scale.y, scale.z})};

    const auto& capsule = std::get<CapsuleShape>(collider.Shape());
    const int axis = static_cast<int>(capsule.axis);
    const float radius = std::abs(capsule.radius) * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    Vec3 toEnd;
    // Height includes the round ends. Height 2 with radius 0.5 leaves 0.5 from the center to each
    // end; height 0.8 would leave -0.1, so the capsule becomes a sphere.
    toEnd[axis] = std::max(0.0f, capsule.height * scale[axis] / 2 - radius);
    toEnd = transform.DirectionToWorld(toEnd);
    return Pill{center - toEnd, center + toEnd, radius};
}

Mat4 MeshToWorld(const Collider& collider) {
    return collider.GetTransform().LocalToWorld() * Compose(collider.Center());
}

std::array<Vec3, 3> PlaceTriangle(std::array<Vec3, 3> corners, const Mat4& meshToWorld) {
    for (Vec3& corner : corners) corner = ApplyToPoint(meshToWorld, corner);
    // A mirroring scale reverses the winding of the corners and with it the normal; swapping two
    // restores it.
    if (glm::determinant(glm::mat3(meshToWorld)) < 0) std::swap(corners[1], corners[2]);
    return corners;
}

Volume::Volume(const Collider& collider, MeshAs meshAs) : meshAs_(meshAs) {
    if (const MeshPtr* mesh = collider.ShapeAs<MeshPtr>()) {
        meshToWorld_ = MeshToWorld(collider);
        worldToMesh_ = glm::inverse(meshToWorld_);
        mesh_ = MeshTree::Of(*mesh);
        // Returning here leaves `exists_` false. A scale of zero has no inverse, which shows as
        // values that are not finite.
        if (!mesh_ || !IsFinite(Vec3{worldToMesh_[3]})) return;
        const Box& local = mesh_->Bounds();
        outline_ = BlockOf(collider.GetTransform(), collider.Center() + local.Center(), local.Size());
    } else {
        outline_ = ConvexOf(collider);
    }
    bounds_ = IsMesh() ? mesh_->Bounds().Transformed(meshToWorld_) : BoundsOf(outline_);
    // A comparison with NaN is false, so a pose that yields NaN does not exist either.
    exists_ = glm::length(bounds_.min) + glm::length(bounds_.max) < kEdgeOfWorldMetres;
}

float Volume::TravelSince(const Volume& before) const {
    if (outline_.index() != before.outline_.index()) return kEdgeOfWorldMetres;
    if (const Pill* pill = std::get_if<Pill>(&outline_)) {
        const Pill& was = std::get<Pill>(before.outline_);
        return std::max(glm::distance(pill->a, was.a), glm::distance(pill->b, was.b)) +
               std::abs(pill->radius - was.radius);
    }
    const Block &block = std::get<Block>(outline_), &was = std::get<Block>(before.outline_);
    float travel = glm::distance(block.center, was.center);
    // A corner is the center plus or minus the three half axes, so their changes add up to an
    // upper limit. Half a turn about y with halves of 1 gives 2 + 0 + 2 = 4, while a corner moves
    // 2.83.
    for (int i = 0; i < 3; ++i) travel += glm::distance(block.axes[i] * block.half[i], was.axes[i] * was.half[i]);
    return travel;
}

float Volume::Gap(const Convex& mover, float horizon) const {
    if (!IsMesh()) return detail::Gap(mover, outline_);
    float gap = horizon;
    ForEachTriangle(Widened(BoundsOf(mover), horizon), {}, [&](const Convex& triangle) {
        // The smallest gap so far is the limit for the next triangle, and once the overlap is
        // deeper than `horizon` the rest are skipped.
        if (gap >= -horizon) gap = std::min(gap, GapUpTo(mover, triangle, gap));
    });
    return gap;
}

std::optional<Approach> Volume::Sweep(const Convex& mover, const Vec3& direction, float length) const {
    std::optional<Approach> first;
    ForEachPiece(BoundsOf(mover), direction * length, [&](const Convex& piece) {
        // Later pieces are swept only as far as the nearest hit so far.
        if (const auto hit = detail::Sweep(mover, direction, first ? first->distance : length, piece)) first = hit;
    });
    return first;
}

void Volume::ForEachTriangle(const Box& box, const Vec3& motion,
                             const std::function<void(const Convex&)>& visit) const {
    const Box local = Widened(box, kSearchSlackMetres).Transformed(worldToMesh_);
    mesh_->Search(local, glm::mat3(worldToMesh_) * motion, [&](std::array<Vec3, 3> corners) {
        corners = PlaceTriangle(corners, meshToWorld_);
        const Vec3 across = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
        // A triangle without area has no normal, and normalizing would divide by zero.
        if (LengthSquared(across) > 0) visit(Triangle{corners, glm::normalize(across)});
    });
}

}  // namespace kiramo::Physics::detail
