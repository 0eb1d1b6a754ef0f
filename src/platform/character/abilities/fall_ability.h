#pragma once

#include "platform/character/character_ability.h"

namespace kiramo {

/// Falls, with its looping state, whenever the body has been off the ground for a moment and is not held up by
/// anything else, such as water; a long enough fall ends in a landing.
class FallAbility : public CharacterAbility {
public:
    FallAbility() { startType = AbilityStart::Automatic; }

    /// Off the ground this long before it counts as a fall, so that the body does not flail over every kerb.
    float graceSeconds = 0.15f;
    /// A fall this long ends with the landing state.
    float landingAfterSeconds = 0.4f;
    float landingSeconds = 0.35f;

    bool IsLanding() const { return landingLeft_ > 0; }

    bool CanStart() override;
    std::string_view StateFor(AnimationLayer layer) const override;
    bool MoveStep() override;

protected:
    void Started() override;

private:
    float fallenSeconds_ = 0;
    float landingLeft_ = 0;
};

}  // namespace kiramo
