#pragma once

#include <functional>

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
    /// Asked at each press and each start: while it answers true (someone is in a saddle), the jump cannot start
    /// beside another running ability, asks for no state and gives no lift. Empty never holds off.
    std::function<bool()> heldOff;

    bool IsHeldOff() const { return heldOff && heldOff(); }

    bool CanStart() override;
    std::string_view StateFor(AnimationLayer layer) const override;
    bool MoveStep() override;

protected:
    void Started() override;
};

}  // namespace kiramo
