#pragma once

#include <string>

#include "platform/character/abilities/next_weapon_ability.h"

namespace kiramo {

/// Puts the weapon in hand away when its input ("Weapon") is pressed, and takes it out again at the next press: the
/// one put away if the body still carries it, else the first weapon it carries. With the hands empty the body fights
/// with its fists.
class HolsterAbility : public WeaponInHandAbility {
public:
    HolsterAbility() : WeaponInHandAbility("Weapon") {}

protected:
    void Started() override;

private:
    NotCloned<std::string> putAway_;  ///< The weapon that the last press put away.
};

}  // namespace kiramo
