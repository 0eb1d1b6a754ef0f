#pragma once

#include "platform/character/character_ability.h"

namespace kiramo {

/// Ducks down while "Crouch" is toggled on: a lower capsule, a slower pace and the crouching state. It stands up
/// again only where there is room overhead.
class CrouchAbility : public CharacterAbility {
public:
    CrouchAbility() {
        inputName = "Crouch";
        startType = AbilityStart::ButtonDown;
        stopType = AbilityStop::ButtonToggle;
    }

    /// From the feet to the top of the head, in the standard body's metres.
    float crouchedHeight = 1.05f;
    float speedShare = 0.45f;

    bool CanStart() override;
    bool CanStop() override;
    std::string_view StateFor(AnimationLayer layer) const override;
    float SpeedFactor() const override { return speedShare; }

protected:
    void Started() override;
    void Stopped() override;

private:
    float standingHeight_ = 0;
};

}  // namespace kiramo
