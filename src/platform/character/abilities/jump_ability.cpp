/*
 * Gives the mover a single upward launch in Started, then only watches the vertical speed in
 * MoveStep to tell when the rise is over.
 */
#include "platform/character/abilities/jump_ability.h"

#include <algorithm>
#include <cmath>

#include "platform/character/character_mover.h"
#include "platform/character/motion_states.h"

namespace kiramo {

bool JumpAbility::CanStart() {
    const CharacterMover& mover = Mover();
    if (IsHeldOff() && std::ranges::any_of(mover.Abilities(), [this](const Ref<CharacterAbility>& other) {
            return other.Get() != this && other->IsActive();
        }))
        return false;
    return (mover.IsGrounded() || mover.AirborneSeconds() < lateSeconds) && !mover.InWater() &&
           mover.GetCapsuleMode() == CapsuleMode::Solid;
}

std::string_view JumpAbility::StateFor(AnimationLayer layer) const {
    if (IsHeldOff()) return {};
    return layer == AnimationLayer::Base ? MotionStates::kJump : std::string_view{};
}

void JumpAbility::Started() {
    if (IsHeldOff()) return;
    CharacterMover& mover = Mover();
    // The speed that just reaches a height h against gravity g is sqrt(2gh): with g at 9.81, the
    // default 0.9 and size 1, about 4.2.
    mover.Launch(std::sqrt(2 * mover.gravity * jumpHeight * mover.Size()));
}

bool JumpAbility::MoveStep() {
    const CharacterMover& mover = Mover();
    // A held-off start had no launch, so a body that is not rising already ends the ability here
    // at its first step.
    if (mover.Velocity().y <= 0 || mover.IsGrounded()) Mover().TryStopAbility(*this);
    return true;
}

}  // namespace kiramo
