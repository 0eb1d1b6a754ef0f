#pragma once

#include "platform/character/character_ability.h"

namespace kiramo {

class MeleeWeapon;

/// Attacks with a melee weapon when its input is pressed ("Fire" by default): with the equipped one if the primary
/// item is a melee weapon, or else, while the hands are empty, with `weapon`, the body's own fist or foot. It plays
/// the weapon's state for as long as the attack lasts, and runs beside the other abilities.
class MeleeAbility : public CharacterAbility {
public:
    MeleeAbility() {
        inputName = "Fire";
        startType = AbilityStart::ButtonDown;
    }

    Ref<MeleeWeapon> weapon;

    /// What it would attack with now, if anything.
    Ref<MeleeWeapon> CurrentWeapon() const;

    bool IsConcurrent() const override { return true; }
    bool CanStart() override;
    std::string_view StateFor(AnimationLayer layer) const override;
    bool AllowsMovement() const override;
    bool MoveStep() override;

protected:
    void Started() override;

private:
    Ref<MeleeWeapon> attacking_;
};

}  // namespace kiramo
