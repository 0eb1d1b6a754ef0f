/*
 * Swaps the capsule's height for a lower one while crouched, and asks for headroom at the
 * remembered standing height before it lets the body rise.
 */
#include "platform/character/abilities/crouch_ability.h"

#include "platform/character/character_mover.h"
#include "platform/character/motion_states.h"

namespace kiramo {

bool CrouchAbility::CanStart() {
    const CharacterMover& mover = Mover();
    return mover.IsGrounded() && !mover.InWater();
}

bool CrouchAbility::CanStop() {
    return Mover().HasHeadroom(standingHeight_);
}

std::string_view CrouchAbility::StateFor(AnimationLayer layer) const {
    return layer == AnimationLayer::Base ? MotionStates::kCrouch : std::string_view{};
}

void CrouchAbility::Started() {
    CharacterMover& mover = Mover();
    // Read before the capsule shrinks, since CanStop and Stopped both rely on it.
    standingHeight_ = mover.CapsuleHeight();
    mover.SetCapsuleHeight(crouchedHeight * mover.Size());
}

void CrouchAbility::Stopped() {
    Mover().SetCapsuleHeight(standingHeight_);
}

}  // namespace kiramo
