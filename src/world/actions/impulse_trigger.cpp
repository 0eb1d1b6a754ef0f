/*
 * Turns a touch into a blow: the person is taken off a segway, the one to blame is settled, the
 * point of contact is worked out, and health takes the damage with the push.
 */
#include "world/actions/impulse_trigger.h"

#include "characters/controller/die.h"
#include "characters/effects/particle_manager.h"
#include "platform/character/character_mover.h"
#include "platform/character/health.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"
#include "vehicles/cars/car_attack.h"
#include "vehicles/segway/segway_ride.h"

namespace kiramo {

void ImpulseTrigger::OnTriggerEnter(const Collider& other) {
    SceneObject& body = other.Object();
    if (body.tag != "Character 1" && body.tag != "Player" && body.tag != "Enemy") return;
    // Pushed off a segway, lying or not.
    if (const Ref<CharacterMover> mover = body.Get<CharacterMover>()) mover->ForceStop(body.Get<SegwayRide>());
    // On a car, whoever drives it is to blame.
    if (const Ref<CarAttack> car = Object().GetInParents<CarAttack>(); car && car->GetAttacker())
        Attacker = car->GetAttacker();
    // The contact point needs the attacker's position, so without one there is no blow; the segway
    // ride has been stopped all the same.
    if (!Attacker) return;
    const Vec3 at = body.transform.Position();
    const Vec3 from = Attacker->transform.Position();
    // A person at (4, 1, 0) and an attacker at (0, 3, 2) give (2, 1, 1).
    apos = {(at.x + from.x) / 2, at.y, (at.z + from.z) / 2};
    // A body already in ragdoll takes no further damage, though `apos` has been moved to it.
    if (const Ref<Die> die = body.Get<Die>(); die && die->IsRagdoll()) return;
    if (const Ref<Health> health = body.Get<Health>())
        health->Damage(DamageAmount, apos, power, kPushRadius, Attacker, Object().Get<Collider>());
}

void ImpulseTrigger::AttackSparkMake(const Vec3& pos) {
    if (const Ref<ParticleManager> effects = ParticleManager::Instance()) effects->AttackSparkAt(*this, pos);
}

}  // namespace kiramo
