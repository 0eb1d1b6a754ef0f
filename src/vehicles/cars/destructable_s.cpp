/*
 * Turns one blow into its effects: an optional explosion, harm or a push for the object struck,
 * and marks on the surface. Collide does it all in one call and keeps nothing between blows; a
 * blow without a struck transform still explodes and leaves its marks.
 */
#include "vehicles/cars/destructable_s.h"

#include "platform/character/health.h"
#include "platform/character/weapons/explosion.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/events.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace kiramo {

void DestructableS::OnWake() {
    m_Collider = Object().Get<Collider>();
}

void DestructableS::Collide(Ref<SceneObject> originator, Ref<Transform> collisionTransform,
                            const Vec3& collisionPoint, const Vec3& collisionNormal, bool /*destroy*/) {
    // The blast goes off at this object's own position, not at the point of contact.
    if (m_Explosion) {
        SceneObject& blast = Clone(*m_Explosion, GetTransform().Position(), GetTransform().Rotation());
        blast.SetActive(true);
        if (const Ref<Explosion> explosion = blast.Get<Explosion>()) explosion->Explode(originator);
    }
    if (collisionTransform) {
        SceneObject& hit = collisionTransform->Object();
        // The force points against this object's forward: facing +z with the default 5, it is (0,
        // 0, -5).
        const Vec3 force = GetTransform().Forward() * -m_ImpactForce;
        if (!m_DamageEvent.empty())
            Raise(hit, Event<float, Vec3, Vec3, Ref<SceneObject>>{m_DamageEvent}, m_DamageAmount, collisionPoint, force,
                  originator);
        // Health is searched up through the parents, so a blow to a limb counts for the whole
        // character. The event above and the push below go to the struck object itself.
        const Ref<Health> health = hit.GetInParents<Health>();
        if (health && health->CurrentHealth() > 0) {
            health->Damage(m_DamageAmount, collisionPoint, force, 0, originator, hit.Get<Collider>());
        } else if (m_ImpactForce > 0) {
            if (const Ref<PhysicsBody> body = hit.Get<PhysicsBody>())
                body->ApplyForceAt(force, collisionPoint, Push::Impulse);
        }
    }
    // The marks of the blow, turned along the surface struck.
    const Quat facing = RotationBetween(Vec3{0, 0, 1}, collisionNormal);
    for (const Ref<SceneObject>& effect : {m_DefaultDecal, m_DefaultDust})
        if (effect) Clone(*effect, collisionPoint, facing).SetActive(true);
}

}  // namespace kiramo
