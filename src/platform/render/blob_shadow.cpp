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
    ground_->reset();
    if (!Service<Stage>().WasInView({Bounds(), Object().Layer(), drawDistance})) return;
    const Ref<PhysicsBody> body = Object().GetInParents<PhysicsBody>();
    const SceneObject& owner = body ? body->Object() : Object();
    for (const CastHit& hit : Physics::CastRayAll({GetTransform().Position() + kUp * kHeadroom, -kUp}, reach)) {
        if (hit.collider->Object().IsWithin(owner)) continue;
        *ground_ = Ground{hit.point, hit.normal};
        return;
    }
}

Box BlobShadow::Bounds() const {
    Box column = Box::Around(GetTransform().Position(), Vec3{std::max(size.x, size.y)});
    column.min.y -= reach;
    return column;
}

}  // namespace kiramo
