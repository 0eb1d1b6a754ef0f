#pragma once

#include "platform/character/weapons/melee_weapon.h"

namespace kiramo {

/// A blade or a fist as the town fights with it. A swing first turns the attacker toward the first live character
/// touching it that stands within reach (its EnemyHitTrigger's list), stepping it in when the target is at the edge
/// of reach; those out of reach or down are dropped from the list. A blow adds a third of the attacker's strength to
/// the weapon's damage: of the legs during a kick, else of the arms. With friendly fire off, a blow on a friendly
/// character still hurts it as its health decides, but shows and sounds nothing.
class TownMeleeWeapon : public MeleeWeapon {
public:
    /// Squared metres from the hand to a target that the swing turns toward; one beyond kStepInFrom is stepped
    /// toward as well, by half the way.
    static constexpr float kReachSquared = 3.8f;
    static constexpr float kStepInFrom = 3, kStepInBelow = 4;
    static constexpr float kStrengthShare = 1.0f / 3;

protected:
    void AttackStarting() override;
    float HitDamage(const Health& target) const override;
    void Hit(Health& target, float amount, const Vec3& point, const Collider& struck) override;
};

}  // namespace kiramo
