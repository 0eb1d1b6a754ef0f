/*
 * Runs one flight of a projectile that is reused through the pool. Launch and Throw note who fired
 * it, set the body moving and start the clocks; the flight then ends in Detonate or in the expiry
 * call. Both clear flying_ before handing the object back, so a late contact or a second Detonate
 * does nothing.
 */
#include "platform/character/weapons/projectile.h"

#include "platform/character/weapons/explosion.h"
#include "platform/physics/contact.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/pool.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

void Projectile::StartClocks() {
    flying_ = true;
    // Calls left from an earlier start would otherwise cut this flight short.
    CancelAllCalls();
    if (fuseSeconds > 0) CallLater("Fuse", fuseSeconds, [this] { Detonate(); });
    CallLater("Expire", lifeSeconds, [this] {
        flying_ = false;
        Pool::Return(Object());
    });
}

void Projectile::Launch(Ref<SceneObject> originator, const Vec3& velocity, const Vec3& spin) {
    originator_ = std::move(originator);
    const Ref<PhysicsBody> body = Object().Get<PhysicsBody>();
    body->SetVelocity(velocity);
    body->SetAngularVelocity(spin);
    StartClocks();
}

void Projectile::Throw(Ref<SceneObject> originator, const Vec3& force, const Vec3& torque) {
    originator_ = std::move(originator);
    const Ref<PhysicsBody> body = Object().Get<PhysicsBody>();
    // An impulse adds to the velocity the body already has, so that is zeroed first.
    body->SetVelocity({});
    body->SetAngularVelocity({});
    body->ApplyForce(force, Push::Impulse);
    body->ApplyTorque(torque, Push::Impulse);
    StartClocks();
}

void Projectile::Detonate() {
    if (!flying_) return;
    flying_ = false;
    // The pending expiry would otherwise return the object to the pool a second time.
    CancelAllCalls();
    const Transform& transform = GetTransform();
    if (explosionTemplate) Explosion::Spawn(*explosionTemplate, transform.Position(), {}, originator_);
    Pool::Return(Object());
}

void Projectile::OnCollisionEnter(const Contact& contact) {
    if (!flying_ || fuseSeconds > 0) return;
    // A rocket that grazes the one who fired it flies on.
    if (originator_ && contact.OtherObject().IsWithin(*originator_)) return;
    Detonate();
}

}  // namespace kiramo
