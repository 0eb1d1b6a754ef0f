#include "platform/character/abilities/seat_ability.h"

#include "platform/character/character_mover.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

bool SeatAbility::MoveStep() {
    if (!seated_) return true;
    const Pose at = HeldAt();
    CharacterMover& mover = Mover();
    mover.Stop();
    mover.SetPosition(at.position);
    mover.SetRotation(at.rotation);
    return false;
}

void SeatAbility::Settle(const Pose& target, bool instant, float minimumSpeed, std::function<void()> arrived) {
    if (instant) {
        Mover().SetPosition(target.position);
        Mover().SetRotation(target.rotation);
        Hold();
        if (arrived) arrived();
        return;
    }
    // The last steps lead in between the chair and the desk, which a solid capsule could not pass.
    LetGoOfSolids();
    MoveToTarget(target.position, target.rotation, minimumSpeed, [this, arrived = std::move(arrived)] {
        Hold();
        if (arrived) arrived();
    });
}

void SeatAbility::LetGoOfSolids() {
    if (capsuleTaken_) return;
    CharacterMover& mover = Mover();
    capsuleMode_ = mover.GetCapsuleMode();
    capsuleTaken_ = true;
    if (capsuleMode_ == CapsuleMode::Solid) mover.SetCapsuleMode(CapsuleMode::Trigger);
}

void SeatAbility::Hold() {
    CharacterMover& mover = Mover();
    mover.Stop();
    // Held by code: the seat and the desk before it must not push the body about, nor it them.
    LetGoOfSolids();
    seated_ = true;
    const Pose at = HeldAt();
    mover.SetPosition(at.position);
    mover.SetRotation(at.rotation);
}

void SeatAbility::Release() {
    seated_ = false;
    if (!capsuleTaken_) return;
    capsuleTaken_ = false;
    CharacterMover& mover = Mover();
    if (mover.GetCapsuleMode() == CapsuleMode::Trigger) mover.SetCapsuleMode(capsuleMode_);
}

void SeatAbility::StandUpright() {
    Transform& body = GetTransform();
    const float yaw = YawOf(body.Forward());
    const Quat upright = AroundAxis(kUp, yaw);
    if (Object().Parent())
        body.SetRotation(upright);
    else
        Mover().SetRotation(upright);
}

void SeatAbility::Stopped() {
    Release();
}

}  // namespace kiramo
