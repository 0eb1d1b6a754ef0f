/*
 * Carries out one strike on behalf of whatever hit something. Collide sets off the explosion, then
 * raises the damage event, then deals damage or a shove, and last leaves the decal and dust, which
 * go back to the pool after a delay.
 */
#include "characters/controller/destructable_s.h"

#include "platform/character/health.h"
#include "platform/character/item_pickup.h"
#include "platform/character/weapons/explosion.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/events.h"
#include "platform/scene/pool.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

void DestructableS::OnWake() {
    m_Transform = GetTransform();
    m_Collider = Object().Get<Collider>();
}

void DestructableS::Collide(Ref<SceneObject> originator, Ref<Transform> collisionTransform, const Vec3& collisionPoint,
                            const Vec3& collisionNormal, bool /*destroy*/) {
    const Transform& own = GetTransform();
    if (m_Explosion) Explosion::Spawn(*m_Explosion, own.Position(), own.Rotation(), originator);
    // The explosion above needs no target; everything from here on does.
    if (!collisionTransform) return;

    SceneObject& struck = collisionTransform->Object();
    // Minus turns it against the facing: with the default 5, the push points straight back. A
    // negative m_ImpactForce would turn it forward, but the shove below is then skipped.
    const Vec3 force = own.Forward() * -m_ImpactForce;
    if (!m_DamageEvent.empty())
        Raise(struck, Event<float, Vec3, Vec3, Ref<SceneObject>>{m_DamageEvent}, m_DamageAmount, own.Position(), force,
              originator);

    // A pickup takes neither damage nor shove, though it still gets the event and the marks.
    if (!struck.GetInParents<ItemPickup>()) {
        const Ref<Health> health = struck.GetInParents<Health>();
        // The struck part may be a limb, so the health is sought up through its parents. A body
        // already at 0 falls to the other branch and is shoved like a loose thing.
        if (health && health->CurrentHealth() > 0) {
            health->Damage(m_DamageAmount, collisionPoint, force, 0, originator, struck.Get<Collider>());
        } else if (m_ImpactForce > 0) {
            if (const Ref<PhysicsBody> body = struck.Get<PhysicsBody>(); body && !body->IsKinematic())
                body->ApplyForceAt(force, collisionPoint, Push::Impulse);
        }
    }

    const Quat facing = RotationBetween(kForward, collisionNormal);
    PlaceEffect(m_DefaultDecal, collisionPoint, facing);
    PlaceEffect(m_DefaultDust, collisionPoint, facing);
}

void DestructableS::PlaceEffect(const Ref<SceneObject>& effect, const Vec3& point, const Quat& rotation) {
    if (!effect) return;
    // The template's own rotation is applied first and then turned to face out along the surface
    // normal.
    const Ref<SceneObject> copy = Pool::Take(*effect, point, rotation * effect->transform.Rotation());
    CallLater("Effect", effectSeconds, [copy] {
        if (copy) Pool::Return(*copy);
    });
}

}  // namespace kiramo
