/*
 * Finds the ground below an object by casting a ray, and keeps the result between calls.
 */
#include "platform/render/blob_shadow.h"

#include <algorithm>

#include "platform/physics/casts.h"
#include "platform/physics/physics_body.h"
#include "platform/render/internal/stage.h"

namespace kiramo {

namespace {
/// Metres above the object from which it looks down, so that it may lie on the ground itself.
constexpr float kHeadroom = 0.1f;
}  // namespace

void BlobShadow::FindGround() {
    const Vec3 at = GetTransform().Position();
    // Both are cleared out of view, so that coming back casts afresh even from the same place.
    if (!Service<Stage>().WasInView({Bounds(), Object().Layer(), drawDistance})) {
        ground_->reset();
        foundFrom_->reset();
        return;
    }
    // Only a ground that was found is kept: after a miss, the cast is repeated on the next call.
    if (*ground_ && *foundFrom_ == at) return;
    ground_->reset();
    *foundFrom_ = at;
    const Ref<PhysicsBody> body = Object().GetInParents<PhysicsBody>();
    const SceneObject& owner = body ? body->Object() : Object();
    for (const CastHit& hit : Physics::CastRayAll({at + kUp * kHeadroom, -kUp}, reach)) {
        if (hit.collider->Object().IsWithin(owner)) continue;
        *ground_ = Ground{hit.point, hit.normal};
        return;
    }
}

Box BlobShadow::Bounds() const {
    // The longer side serves on each axis, since the box does not turn with the object.
    Box column = Box::Around(GetTransform().Position(), Vec3{std::max(size.x, size.y)});
    column.min.y -= reach;
    return column;
}

}  // namespace kiramo
