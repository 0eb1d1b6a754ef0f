/*
 * Turns trigger touches into calls on the CharacterMover found on the touching collider's body. An
 * entry may first place and play the splash, then emits the signal, and last tells the mover
 * unless swimming is off. The surface height and the inside test both read the collider's box
 * afresh on each call.
 */
#include "platform/character/water.h"

#include "platform/character/character_mover.h"
#include "platform/physics/physics_body.h"
#include "platform/render/emitter.h"

namespace kiramo {

namespace {
Ref<CharacterMover> MoverOf(const Collider& other) {
    const Ref<PhysicsBody> body = other.Body();
    return body ? body->Object().Get<CharacterMover>() : Ref<CharacterMover>{};
}

Box BoundsOf(const SceneObject& object) {
    const Ref<Collider> collider = object.Get<Collider>();
    return collider->Bounds();
}
}  // namespace

float Water::SurfaceHeight() const {
    return BoundsOf(Object()).max.y;
}

bool Water::Contains(const Vec3& point) const {
    const Box bounds = BoundsOf(Object());
    // The top is left out, so a point exactly at the surface height counts as out of the water.
    return point.x >= bounds.min.x && point.x <= bounds.max.x && point.z >= bounds.min.z && point.z <= bounds.max.z &&
           point.y >= bounds.min.y && point.y < bounds.max.y;
}

void Water::OnTriggerEnter(const Collider& other) {
    const Ref<CharacterMover> mover = MoverOf(other);
    if (!mover || other.IsTrigger()) return;
    // A fall at 5 metres a second gives 5, and a rise gives a negative number.
    const float downSpeed = -mover->Velocity().y;
    if (m_EntrySplash && downSpeed > m_EntrySplashVerticalVelocity) {
        m_EntrySplash->Object().transform.SetPosition(mover->GetTransform().Position());
        m_EntrySplash->Play();
    }
    entered.Emit(mover, downSpeed);
    if (!DontSwim) mover->EnterWater(*this);
}

void Water::OnTriggerExit(const Collider& other) {
    if (const Ref<CharacterMover> mover = MoverOf(other)) mover->LeaveWater(*this);
}

}  // namespace kiramo
