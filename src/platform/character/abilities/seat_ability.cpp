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
    MoveToTarget(target.position, target.rotation, minimumSpeed, [this, arrived = std::move(arrived)] {
        Hold();
        if (arrived) arrived();
    });
}

void SeatAbility::Hold() {
    CharacterMover& mover = Mover();
    mover.Stop();
    // Held by code: the seat and the desk before it must not push the body about, nor it them.
    if (!seated_) {
        capsuleMode_ = mover.GetCapsuleMode();
        if (capsuleMode_ == CapsuleMode::Solid) mover.SetCapsuleMode(CapsuleMode::Trigger);
    }
    seated_ = true;
    const Pose at = HeldAt();
    mover.SetPosition(at.position);
    mover.SetRotation(at.rotation);
}

void SeatAbility::Release() {
    if (!seated_) return;
    seated_ = false;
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
