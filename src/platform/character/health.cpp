/*
 * Blows spend shield first and then health, and the blow that leaves both at zero leads to a
 * single death. Damage and Kill both end in Die, whose dead_ flag turns away further blows,
 * healing and shield growth until Refill clears it. Changes to either pool emit changed before the
 * damage or death event is raised.
 */
#include "platform/character/health.h"

#include <algorithm>

#include "platform/character/character_events.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

void Health::OnWake() {
    Refill();
    Listen(Object(), CharacterEvents::kOnRespawn, *this, [this] {
        CancelCalls("Deactivate");
        Refill();
    });
}

void Health::Refill() {
    health_ = maxHealth;
    shield_ = maxShield;
    dead_ = false;
    quietSeconds_ = 0;
    changed.Emit();
}

void Health::SetHealth(float health) {
    health_ = std::clamp(health, 0.0f, maxHealth);
    changed.Emit();
}

void Health::SetShield(float shield) {
    shield_ = std::clamp(shield, 0.0f, maxShield);
    changed.Emit();
}

float Health::Multiplier(const Ref<Collider>& hit) const {
    // Without this, an unknown collider would match an entry whose own collider is empty.
    if (!hit) return 1;
    for (const HitMultiplier& entry : hitMultipliers)
        if (entry.collider == hit) return entry.multiplier;
    return 1;
}

void Health::Damage(float amount, const Vec3& position, const Vec3& force, float radius, Ref<SceneObject> attacker,
                    Ref<Collider> hit) {
    if (dead_) return;
    if (radius <= 0) amount *= Multiplier(hit);
    if (invincible) amount = 0;
    amount = std::max(amount, 0.0f);
    // With 20 shield and 100 health, a blow of 30 takes 20 here and the remaining 10 from health,
    // leaving 90.
    const float onShield = std::min(amount, shield_);
    shield_ -= onShield;
    health_ = std::max(0.0f, health_ - (amount - onShield));
    quietSeconds_ = 0;
    changed.Emit();
    PushBody(position, force, radius);
    Raise(Object(), CharacterEvents::kOnHealthDamageDetails, amount, position, force, attacker);
    // Checked after the events, since a listener may have healed the body or already killed it,
    // and death must not be told twice.
    if (!IsAlive() && !dead_) Die(position, force, attacker);
}

void Health::PushBody(const Vec3& position, const Vec3& force, float radius) {
    if (LengthSquared(force) <= 0) return;
    const Ref<PhysicsBody> body = Object().Get<PhysicsBody>();
    if (!body || body->IsKinematic() || !body->IsRunning()) return;
    if (radius > 0)
        body->ApplyExplosion(glm::length(force), position, radius, Push::Impulse);
    else
        body->ApplyForceAt(force, position, Push::Impulse);
}

void Health::Die(const Vec3& position, const Vec3& force, Ref<SceneObject> attacker) {
    dead_ = true;
    Raise(Object(), CharacterEvents::kOnDeathDetails, force, position, attacker);
    if (deactivateOnDeathDelay > 0)
        CallLater("Deactivate", deactivateOnDeathDelay, [this] {
            // Refill called directly revives the body without cancelling this call, so dead_ is
            // tested again when the delay ends.
            if (dead_) Object().SetActive(false);
        });
}

void Health::Kill(Ref<SceneObject> attacker) {
    if (dead_) return;
    health_ = shield_ = 0;
    changed.Emit();
    Die(GetTransform().Position(), {}, std::move(attacker));
}

void Health::Heal(float amount) {
    if (dead_ || amount <= 0) return;
    SetHealth(health_ + amount);
}

void Health::OnFrame() {
    if (dead_ || shield_ >= maxShield) return;
    quietSeconds_ += Clock::Delta();
    // At 10 points a second, a frame of 0.02 seconds adds 0.2, and SetShield stops it at
    // maxShield.
    if (quietSeconds_ >= shieldRegenerationDelay) SetShield(shield_ + shieldRegenerationRate * Clock::Delta());
}

}  // namespace kiramo
