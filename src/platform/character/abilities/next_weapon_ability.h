#pragma once

#include <string>

#include "platform/character/character_ability.h"

namespace kiramo {

/// A press that changes what the hands hold, done as it starts; it can start only while the Inventory carries a
/// weapon.
class WeaponInHandAbility : public CharacterAbility {
public:
    bool IsConcurrent() const override { return true; }
    bool CanStart() override;
    bool MoveStep() override;

protected:
    explicit WeaponInHandAbility(std::string input) {
        inputName = std::move(input);
        startType = AbilityStart::ButtonDown;
    }
};

/// Equips the next weapon in the Inventory (see Inventory::NextWeapon) when its input ("NextWeapon") is pressed.
class NextWeaponAbility : public WeaponInHandAbility {
public:
    NextWeaponAbility() : WeaponInHandAbility("NextWeapon") {}

protected:
    void Started() override;
};

}  // namespace kiramo
