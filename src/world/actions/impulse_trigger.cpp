#include "world/actions/impulse_trigger.h"

#include "characters/controller/die.h"
#include "platform/character/health.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

void ImpulseTrigger::OnTriggerEnter(const Collider& other) {
    SceneObject& body = other.Object();
    if (body.tag != "Character 1" && body.tag != "Player" && body.tag != "Enemy") return;
    if (!Attacker) return;
    const Vec3 at = body.transform.Position();
    const Vec3 from = Attacker->transform.Position();
    apos = {(at.x + from.x) / 2, at.y, (at.z + from.z) / 2};
    if (const Ref<Die> die = body.Get<Die>(); die && die->IsRagdoll()) return;
    if (const Ref<Health> health = body.Get<Health>())
        health->Damage(DamageAmount, apos, power, kPushRadius, Attacker, Object().Get<Collider>());
}

}  // namespace kiramo
