/*
 * Turns the head a limited step toward the aim point in each frame, then fires if range and angle
 * allow. The check comes after the turn, so it judges the new rotation.
 */
#include "platform/character/weapons/turret.h"

#include "platform/character/weapons/gun.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

Transform& Turret::Head() const {
    return head ? *head : GetTransform();
}

Vec3 Turret::AimPoint() const {
    return target->Position() + aimOffset;
}

bool Turret::IsOnTarget() const {
    if (!target) return false;
    const Transform& aim = Head();
    const Vec3 toward = AimPoint() - aim.Position();
    return glm::length(toward) <= range && AngleBetween(aim.Forward(), toward) <= fireWithinDegrees;
}

void Turret::OnFrame() {
    if (!target) return;
    Transform& aim = Head();
    const Vec3 toward = AimPoint() - aim.Position();
    // Within a millimetre there is no usable direction, so the head neither turns nor fires.
    if (LengthSquared(toward) < 1e-6f) return;
    // Kept upright: the shortest turn onto a target right behind could leave the head upside down.
    const Quat wanted = Facing(toward);
    const float angle = AngleBetween(aim.Rotation(), wanted);
    const float step = degreesPerSecond * Clock::Delta();
    // At 30 degrees a second, a 0.02 s frame allows 0.6 degrees; with 6 to go, Slerp gets 0.1.
    aim.SetRotation(angle <= step ? wanted : Slerp(aim.Rotation(), wanted, step / angle));
    if (gun && IsOnTarget()) gun->Fire(AimPoint());
}

}  // namespace kiramo
