/*
 * Sets off a pooled blast: one sphere query finds the colliders, and each is sorted by whether a
 * Health is found for it among its parents. Those with one take scaled damage and push, while the
 * rest pass only a push to their body. Two lists, local to the call, keep a target with several
 * colliders from being counted twice.
 */
#include "platform/character/weapons/explosion.h"

#include <algorithm>
#include <vector>

#include "platform/character/health.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/pool.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

Explosion& Explosion::Spawn(const SceneObject& original, const Vec3& position, const Quat& rotation,
                            Ref<SceneObject> attacker) {
    SceneObject& copy = Pool::Take(original, position, rotation);
    const Ref<Explosion> explosion = copy.Get<Explosion>();
    explosion->Explode(std::move(attacker));
    return *explosion;
}

float Explosion::Falloff(float distance) const {
    // At radius 4 and distance 1 the share is 0.75, so 60 damage becomes 45; a radius of zero
    // gives no share instead of dividing by it.
    return radius > 0 ? std::clamp(1 - distance / radius, 0.0f, 1.0f) : 0;
}

void Explosion::Explode(Ref<SceneObject> attacker) {
    const Vec3 center = GetTransform().Position();
    std::vector<Ref<Health>> struck;
    std::vector<Ref<PhysicsBody>> thrown;
    for (const Ref<Collider>& collider : Physics::InSphere(center, radius, filter)) {
        if (!collider) continue;
        const float share = Falloff(glm::distance(collider->NearestPoint(center), center));
        if (share <= 0) continue;
        if (const Ref<Health> health = collider->Object().GetInParents<Health>()) {
            if (std::ranges::find(struck, health) != struck.end() || !health->IsAlive()) continue;
            struck.push_back(health);
            // The half metre added upward tilts the throw off the ground, and still gives a
            // direction when the target stands exactly at the centre.
            const Vec3 outward = Normalized(health->GetTransform().Position() - center + Vec3{0, 0.5f, 0});
            health->Damage(damage * share, center, outward * (force * share), radius, attacker, collider);
        } else if (const Ref<PhysicsBody> body = collider->Body();
                   body && !body->IsKinematic() && std::ranges::find(thrown, body) == thrown.end()) {
            thrown.push_back(body);
            body->ApplyExplosion(force, center, radius, Push::Impulse);
        }
    }
    CallLater("Linger", lingerSeconds, [this] { Pool::Return(Object()); });
}

}  // namespace kiramo
