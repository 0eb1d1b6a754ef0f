/*
 * Follows a fall from the air to the ground. MoveStep adds up the time in the air, and on touching
 * the ground either stops or, after a long fall, sets landingLeft_, which switches StateFor to the
 * landing until it runs out.
 */
#include "platform/character/abilities/fall_ability.h"

#include "platform/character/character_mover.h"
#include "platform/character/motion_states.h"
#include "platform/scene/clock.h"

namespace kiramo {

bool FallAbility::CanStart() {
    const CharacterMover& mover = Mover();
    return !mover.IsGrounded() && mover.AirborneSeconds() >= graceSeconds && mover.Velocity().y < 0 && !mover.InWater();
}

std::string_view FallAbility::StateFor(AnimationLayer layer) const {
    if (layer != AnimationLayer::Base) return {};
    return IsLanding() ? MotionStates::kLand : MotionStates::kFall;
}

void FallAbility::Started() {
    // Counts from when the body left the ground, so the grace time is part of the 0.4 seconds that
    // earn a landing.
    fallenSeconds_ = Mover().AirborneSeconds();
    landingLeft_ = 0;
}

bool FallAbility::MoveStep() {
    CharacterMover& mover = Mover();
    if (IsLanding()) {
        landingLeft_ -= Clock::kPhysicsStep;
        // Asked again after the subtraction, to catch the step on which the landing runs out.
        if (!IsLanding()) mover.TryStopAbility(*this);
    } else if (mover.IsGrounded()) {
        if (fallenSeconds_ >= landingAfterSeconds)
            landingLeft_ = landingSeconds;
        else
            mover.TryStopAbility(*this);
    } else if (mover.InWater()) {
        mover.TryStopAbility(*this);
    } else {
        fallenSeconds_ += Clock::kPhysicsStep;
    }
    return true;
}

}  // namespace kiramo
