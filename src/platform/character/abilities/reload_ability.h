#pragma once

#include "platform/character/character_ability.h"

namespace kiramo {

/// Reloads the equipped gun from its reserve when its input ("Reload") is pressed, playing "Reload" on the upper
/// body until the magazine is full.
class ReloadAbility : public CharacterAbility {
public:
    ReloadAbility() {
        inputName = "Reload";
        startType = AbilityStart::ButtonDown;
    }

    bool IsConcurrent() const override { return true; }
    bool CanStart() override;
    std::string_view StateFor(AnimationLayer layer) const override;
    bool MoveStep() override;

protected:
    void Started() override;
};

}  // namespace kiramo
