/*
 * Runs one attack at a time through a hit box. Attack clears the record of the last one and notes
 * the time, then the physics step or the holder's events open and close the box. Touches that
 * arrive while it is open go to Strike, which deals the blow or push and, for a blow, calls Hit
 * for the event, effect and sound.
 */
#include "platform/character/weapons/melee_weapon.h"

#include <algorithm>

#include "platform/audio/sound_source.h"
#include "platform/character/health.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/clock.h"
#include "platform/scene/events.h"
#include "platform/scene/pool.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

void MeleeWeapon::OnWake() {
    Collider& box = HitBox();
    box.SetTrigger(true);
    box.SetEnabled(false);
    if (!openEvent.empty())
        Listen(Holder(), Event<>{openEvent}, *this, [this] {
            // The event may be raised with no attack under way; closing needs no such test, as
            // Open does nothing when already shut.
            if (attacking_) Open(true);
        });
    if (!closeEvent.empty()) Listen(Holder(), Event<>{closeEvent}, *this, [this] { Open(false); });
}

Collider& MeleeWeapon::HitBox() const {
    const Ref<Collider> box = Object().Get<Collider>();
    return *box;
}

bool MeleeWeapon::CanAttack() const {
    return IsEnabled() && Object().IsActive() && !attacking_ && Clock::Now() - attackStart_ >= attackDelay;
}

bool MeleeWeapon::Attack() {
    if (!CanAttack()) return false;
    AttackStarting();
    attacking_ = true;
    spent_ = false;
    struck_.clear();
    pushed_.clear();
    attackStart_ = Clock::Now();
    return true;
}

void MeleeWeapon::OnPhysicsStep() {
    if (!attacking_) return;
    const auto into = static_cast<float>(Clock::Now() - attackStart_);
    // With the defaults the box is open from 0.1 up to 0.3 seconds into the attack, which ends at
    // 0.45.
    if (openEvent.empty()) Open(into >= openAfter && into < openAfter + openFor);
    if (into >= attackSeconds) {
        attacking_ = false;
        Open(false);
    }
}

void MeleeWeapon::OnDisable() {
    // attackStart_ is kept, so switching the weapon off and on does not shorten the wait for the
    // next attack.
    attacking_ = false;
    Open(false);
}

void MeleeWeapon::Open(bool open) {
    if (open_ == open) return;
    open_ = open;
    // open_ is set even when the box stays shut, so Strike still accepts touches handed over from
    // another collider.
    HitBox().SetEnabled(open && LandsWithHitBox());
}

void MeleeWeapon::OnTriggerEnter(const Collider& other) {
    Strike(other);
}

// Repeated touches by a target that stays inside are harmless: struck_ and pushed_ hold it to one
// blow or push in each attack.
void MeleeWeapon::OnTriggerStay(const Collider& other) {
    Strike(other);
}

Vec3 MeleeWeapon::Facing() const {
    return Holder().transform.Forward();
}

void MeleeWeapon::Strike(const Collider& other) {
    if (!open_ || spent_ || other.IsTrigger()) return;
    SceneObject& holder = Holder();
    if (other.Object().IsWithin(holder)) return;
    const Vec3 point = other.NearestPoint(HitBox().Bounds().Center());
    const Vec3 force = Facing() * impactForce;
    if (const Ref<Health> health = other.Object().GetInParents<Health>()) {
        if (!health->IsAlive() || std::ranges::find(struck_, health) != struck_.end()) return;
        struck_.push_back(health);
        spent_ = singleHit;
        const float amount = HitDamage(*health);
        health->Damage(amount, point, force, 0, holder, other);
        // The damage may have removed the target, so the reference is tested again before it is
        // used.
        if (health) Hit(*health, amount, point, other);
        return;
    }
    const Ref<PhysicsBody> body = other.Body();
    if (body && !body->IsKinematic() && impactForce > 0 && std::ranges::find(pushed_, body) == pushed_.end()) {
        pushed_.push_back(body);
        // A push uses up a single-hit attack just as a blow does.
        spent_ = singleHit;
        body->ApplyForceAt(force, point, Push::Impulse);
    }
}

void MeleeWeapon::Hit(Health& /*target*/, float amount, const Vec3& point, const Collider& struck) {
    SceneObject& holder = Holder();
    if (!damageEvent.empty())
        Raise(struck.Object(), Event<float, Vec3, Vec3, Ref<SceneObject>>{damageEvent}, amount, point,
              Facing() * impactForce, Ref<SceneObject>(holder));
    if (impactSound) PlaySoundAt(impactSound, point);
    if (!hitEffectTemplate) return;
    const Ref<SceneObject> effect = Pool::Take(*hitEffectTemplate, point, RotationBetween(kForward, -Facing()));
    CallLater("Effect", effectSeconds, [effect] {
        if (effect) Pool::Return(*effect);
    });
}

}  // namespace kiramo
