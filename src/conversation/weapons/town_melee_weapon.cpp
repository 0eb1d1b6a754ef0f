/*
 * Prepares each swing before it starts and adjusts what its blow does. AttackStarting first picks
 * punch or kick and loads those timings into the weapon's own fields, then turns the attacker
 * toward a target from its EnemyHitTrigger. HitDamage and Hit then add the holder's strength and
 * filter blows on friendly characters.
 */
#include "conversation/weapons/town_melee_weapon.h"

#include "characters/character_status.h"
#include "core/save/save_game_manager.h"
#include "platform/character/character_mover.h"
#include "platform/character/health.h"
#include "platform/scene/scene_object.h"
#include "world/doors/enemy_hit_trigger.h"

namespace kiramo {

void TownMeleeWeapon::Swing(bool kick) {
    // The punch settings are saved at the first swing, before a kick can overwrite the fields that
    // hold them. From then on each swing writes all six fields anew, so a change made to them
    // directly lasts only until the next swing.
    if (!punch_) punch_ = Blow{layer, state, attackDelay, attackSeconds, openAfter, openFor};
    kicking_ = kick;
    const Blow blow =
        kick ? Blow{AnimationLayer::Base, kickState, kAfterAKick, kKickSeconds, kKickOpensAfter, kKickOpenFor}
             : *punch_;
    layer = blow.layer;
    state = blow.state;
    attackDelay = blow.attackDelay;
    attackSeconds = blow.attackSeconds;
    openAfter = blow.openAfter;
    openFor = blow.openFor;
}

void TownMeleeWeapon::AttackStarting() {
    SceneObject& attacker = Holder();
    if (!kickState.empty()) {
        const Ref<CharacterMover> mover = attacker.Get<CharacterMover>();
        // The threshold grows with the body: at size 1.2 a kick needs a wished speed of 3.6.
        // Without a mover the blow is a punch.
        Swing(mover && glm::length(Flat(mover->Wish())) >= kKickFromSpeed * mover->Size());
    }
    const Ref<EnemyHitTrigger> tracker = attacker.Get<EnemyHitTrigger>();
    if (!tracker) return;
    const Ref<SceneObject> parent = Object().Parent();
    const Vec3 from = (parent ? parent->transform : GetTransform()).Position();
    // Each pass either returns with a target or drops the first entry, so the loop relies on
    // DeleteHitEnemy turning Enter off once the list is empty.
    while (tracker->Enter) {
        const Ref<SceneObject> target = tracker->Enemy[0];
        const Ref<Health> health = target ? target->Get<Health>() : Ref<Health>{};
        const Vec3 at = target ? target->transform.Position() : Vec3{};
        if (health && health->CurrentHealth() > 0 && LengthSquared(at - from) <= kReachSquared) {
            Transform& body = attacker.transform;
            // Taken at the attacker's own height, so neither the turn nor the step tilts or lifts
            // the body.
            const Vec3 lookAt{at.x, body.Position().y, at.z};
            const Vec3 toward = lookAt - body.Position();
            // Turned about the vertical only: the shortest turn onto a target right behind could be a somersault.
            if (LengthSquared(toward) > 1e-8f) body.SetRotation(kiramo::Facing(toward));
            // Still a squared distance: the half-way step applies from about 1.73 m up to the 1.95
            // m that the reach check above lets through.
            const float distance = LengthSquared(at - from);
            if (distance > kStepInFrom && distance < kStepInBelow) body.SetPosition((body.Position() + lookAt) / 2.0f);
            return;
        }
        tracker->DeleteHitEnemy(0);
    }
}

float TownMeleeWeapon::HitDamage(const Health& /*target*/) const {
    const Ref<CharacterStatus> status = Holder().Get<CharacterStatus>();
    if (!status) return damage;
    // For example, damage 10 with a strength of 30 gives 20. The limb is chosen by the status's
    // isKickAttack, not by kicking_.
    return damage + (status->isKickAttack ? status->LegStrength : status->ArmStrength) * kStrengthShare;
}

void TownMeleeWeapon::Hit(Health& target, float amount, const Vec3& point, const Collider& struck) {
    const Ref<SaveGameManager> save = SaveGameManager::Instance;
    // Without a save manager the blow lands as usual.
    if (save && !save->FriendlyFire && target.Object().tag == "Character 1") return;
    MeleeWeapon::Hit(target, amount, point, struck);
}

}  // namespace kiramo
