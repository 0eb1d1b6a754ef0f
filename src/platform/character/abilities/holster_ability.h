#pragma once

#include <string>

#include "platform/character/character_ability.h"

namespace kiramo {

/// Puts the weapon in hand away when its input ("Weapon") is pressed, and takes it out again at the next press: the
/// one put away if the body still carries it, else the first weapon it carries. With the hands empty the body fights
/// with its fists.
class HolsterAbility : public CharacterAbility {
public:
    HolsterAbility() {
        inputName = "Weapon";
        startType = AbilityStart::ButtonDown;
    }

    bool IsConcurrent() const override { return true; }
    bool CanStart() override;
    bool MoveStep() override;

protected:
    void Started() override;

private:
    NotCloned<std::string> putAway_;  ///< The weapon that the last press put away.
};

}  // namespace kiramo
