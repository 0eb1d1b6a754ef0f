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
    // A capsule that is switched on since, solid, as a body that comes into view has it, would press into the seat
    // and the desk, which would push the body off its point in every step: it passes through them, as one made solid
    // through the mover does, and stays solid to blows.
    const bool solid = mover.GetCapsuleMode() == CapsuleMode::Solid;
    if (capsuleTaken_ && solid && !capsuleWasSolid_) mover.PassThroughWhatItStandsIn();
    capsuleWasSolid_ = solid;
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
    capsuleWasSolid_ = false;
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
