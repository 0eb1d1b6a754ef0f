#pragma once

#include "platform/character/character_ability.h"

namespace kiramo {

/// Equips the next weapon in the Inventory (see Inventory::NextWeapon) when its input ("NextWeapon") is pressed.
class NextWeaponAbility : public CharacterAbility {
public:
    NextWeaponAbility() {
        inputName = "NextWeapon";
        startType = AbilityStart::ButtonDown;
    }

    bool IsConcurrent() const override { return true; }
    bool CanStart() override;
    bool MoveStep() override;

protected:
    void Started() override;
};

}  // namespace kiramo
