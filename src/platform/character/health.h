#pragma once

#include <vector>

#include "platform/math/math.h"
#include "platform/scene/component.h"
#include "platform/scene/signal.h"

namespace kiramo {

class Collider;

/// How much a body has left: health, and a shield before it that takes blows first and grows back after a quiet
/// while. Every blow comes through Damage, which a game's own health can override to add its rules and then call the
/// base. The body's named events tell the rest (character_events.h): "OnHealthDamageDetails" for every blow, and
/// "OnDeathDetails" once, when both run out. "OnRespawn" fills them again and switches a body that was put away back
/// on.
///
/// A blow also pushes: the body's PhysicsBody, if it is free to move, gets the force as an impulse at the point
/// struck, or, with a radius, as a blast from that point.
class Health : public Component {
public:
    /// Scales the blows that strike one collider of the body, such as a head, when they come without a radius.
    struct HitMultiplier {
        Ref<Collider> collider;
        float multiplier = 1;
    };

    float maxHealth = 100;
    float maxShield = 0;
    /// Seconds after the last blow before the shield grows back, and how fast it does, in points a second.
    float shieldRegenerationDelay = 4;
    float shieldRegenerationRate = 10;
    /// While set, blows cost nothing, but they still push and are still told of.
    bool invincible = false;
    /// Seconds after death before the body is switched off; 0 leaves it lying.
    float deactivateOnDeathDelay = 0;
    std::vector<HitMultiplier> hitMultipliers;

    float CurrentHealth() const { return health_; }
    float CurrentShield() const { return shield_; }
    bool IsAlive() const { return health_ > 0 || shield_ > 0; }

    /// `amount` points struck at `position` with `force` (an impulse, in newton seconds), by `attacker`, on the
    /// collider `hit` (empty when it is not known). A `radius` above 0 makes it a blast, which pushes outward from
    /// `position` and ignores the multipliers. A dead body takes no more.
    virtual void Damage(float amount, const Vec3& position, const Vec3& force, float radius = 0,
                        Ref<SceneObject> attacker = {}, Ref<Collider> hit = {});
    /// Adds health, never beyond the maximum. A dead body is not healed: it respawns.
    virtual void Heal(float amount);
    /// Empties health and shield at once, invincible or not.
    void Kill(Ref<SceneObject> attacker = {});
    /// Health and shield back to their maxima.
    void Refill();
    void SetHealth(float health);
    void SetShield(float shield);

    /// After every change of health or shield.
    Signal<> changed;

    void OnWake() override;
    void OnFrame() override;

protected:
    /// The push of a blow, on the body if it is free to move: after the blow has cost what it costs, before it is
    /// told of. A game may throw the body instead.
    virtual void PushBody(const Vec3& position, const Vec3& force, float radius);
    /// Raises "OnDeathDetails" and starts the count to switching the body off.
    void Die(const Vec3& position, const Vec3& force, Ref<SceneObject> attacker);

private:
    float Multiplier(const Ref<Collider>& hit) const;

    float health_ = 0;
    float shield_ = 0;
    bool dead_ = false;
    float quietSeconds_ = 0;  ///< Since the last blow.
};

}  // namespace kiramo
