#pragma once

#include "platform/character/character_ability.h"

namespace kiramo {

/// Leaps from the ground when the player presses "Jump", with the take-off state, until the body starts to come
/// down; the fall takes over from there.
class JumpAbility : public CharacterAbility {
public:
    JumpAbility() {
        inputName = "Jump";
        startType = AbilityStart::ButtonDown;
    }

    /// Of the feet at the top, in the standard body's metres.
    float jumpHeight = 0.9f;
    /// A press this soon after running off an edge still jumps.
    float lateSeconds = 0.1f;

    bool CanStart() override;
    std::string_view StateFor(AnimationLayer layer) const override;
    bool MoveStep() override;

protected:
    void Started() override;
};

}  // namespace kiramo
