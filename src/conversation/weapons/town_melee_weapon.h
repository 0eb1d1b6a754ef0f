#pragma once

#include <optional>
#include <string>

#include "platform/character/weapons/melee_weapon.h"

namespace kiramo {

/// A blade or a fist as the town fights with it. A swing first turns the attacker toward the first live character
/// touching it that stands within reach (its EnemyHitTrigger's list), stepping it in when the target is at the edge
/// of reach; those out of reach or down are dropped from the list. A blow adds a third of the attacker's strength to
/// the weapon's damage: of the legs during a kick, else of the arms. With friendly fire off, a blow on a friendly
/// character still hurts it as its health decides, but shows and sounds nothing.
///
/// Bare hands kick at a run: with a kick state set, a blow struck running is a kick, on the base layer, and one
/// struck standing or walking a punch. The kick strikes through the foot's hit collider, which the kick's clip
/// switches on while it lasts; the weapon's own hit box stays shut meanwhile, so only the foot lands.
class TownMeleeWeapon : public MeleeWeapon {
public:
    /// The state that a blow struck running plays; empty for a weapon that only swings as it is set.
    std::string kickState;
    /// Metres a second asked of the body (of the standard size) from which a blow is a kick: most of the way from a
    /// walk to a run.
    static constexpr float kKickFromSpeed = 3;
    /// The kick's clip and when its foot may land, from its start.
    static constexpr float kKickSeconds = 0.85f, kKickOpensAfter = 0.15f, kKickOpenFor = 0.3f;
    /// The next blow may start this long after a kick starts.
    static constexpr float kAfterAKick = 0.9f;

    /// Squared metres from the hand to a target that the swing turns toward; one beyond kStepInFrom is stepped
    /// toward as well, by half the way.
    static constexpr float kReachSquared = 3.8f;
    static constexpr float kStepInFrom = 3, kStepInBelow = 4;
    static constexpr float kStrengthShare = 1.0f / 3;

protected:
    void AttackStarting() override;
    bool LandsWithHitBox() const override { return !kicking_; }
    float HitDamage(const Health& target) const override;
    void Hit(Health& target, float amount, const Vec3& point, const Collider& struck) override;

private:
    /// Sets the swing up as a punch or a kick.
    void Swing(bool kick);

    /// How a blow is swung: the weapon's own settings for a punch, the kick's for a kick.
    struct Blow {
        AnimationLayer layer;
        std::string state;
        float attackDelay, attackSeconds, openAfter, openFor;
    };
    std::optional<Blow> punch_;
    bool kicking_ = false;
};

}  // namespace kiramo
