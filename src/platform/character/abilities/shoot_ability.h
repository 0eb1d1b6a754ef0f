#pragma once

#include "platform/character/character_ability.h"

namespace kiramo {

/// Fires the equipped gun once toward the AimAbility's aim each time its input ("Fire") is pressed, as fast as the
/// gun allows.
class ShootAbility : public CharacterAbility {
public:
    ShootAbility() {
        inputName = "Fire";
        startType = AbilityStart::ButtonDown;
    }

    bool IsConcurrent() const override { return true; }
    bool CanStart() override;
    bool MoveStep() override;

protected:
    void Started() override;
};

}  // namespace kiramo
