/*
 * Keeps a gun raised and the body facing its aim. MoveStep checks the conditions of CanStart again
 * at each step, since the gun or the leave to use items can go while the ability runs. AimPoint is
 * worked out afresh on each call, so the turn follows a moving target or camera.
 */
#include "platform/character/abilities/aim_ability.h"

#include <algorithm>

#include "platform/character/character_mover.h"
#include "platform/character/character_player_input.h"
#include "platform/character/weapons/gun.h"
#include "platform/physics/casts.h"
#include "platform/scene/clock.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

bool AimAbility::CanStart() {
    return EquippedGun(Object()) && Mover().AllowsItems();
}

std::string_view AimAbility::StateFor(AnimationLayer layer) const {
    const Ref<Gun> gun = EquippedGun(Object());
    return gun && layer == AnimationLayer::UpperBody ? std::string_view(gun->aimState) : std::string_view{};
}

Vec3 AimAbility::AimPoint() const {
    if (target) return target->Position();
    const Transform& body = GetTransform();
    const Ref<SceneObject> camera = Object().Get<CharacterPlayerInput>() ? FindByTag("MainCamera") : nullptr;
    if (!camera) return body.Position() + Vec3{0, 1.2f * Mover().Size(), 0} + body.Forward() * reach;
    const Ray view{camera->transform.Position(), camera->transform.Forward()};
    // Passes over hits on the body itself, which may stand in the camera's view.
    for (const CastHit& hit : Physics::CastRayAll(view, reach))
        if (!hit.collider->Object().IsWithin(Object())) return hit.point;
    return view.origin + view.direction * reach;
}

bool AimAbility::MoveStep() {
    if (!EquippedGun(Object()) || !Mover().AllowsItems()) {
        Mover().TryStopAbility(*this);
        return true;
    }
    // Turns toward the aim while standing; walking, the body turns its own way.
    CharacterMover& mover = Mover();
    // Flattened, so that an aim above or below turns the body without tilting it; within a
    // centimetre of straight overhead there is no direction to turn to.
    const Vec3 toward = Flat(AimPoint() - GetTransform().Position());
    if (mover.IsMoving() || LengthSquared(toward) < 1e-4f) return true;
    const float yaw = YawOf(GetTransform().Forward());
    const float step = turnDegreesPerSecond * Clock::kPhysicsStep;
    // The clamp limits the turn to one step's worth and lets the last step end on the aim instead
    // of swinging past it.
    mover.SetRotation(AroundAxis(kUp, yaw + std::clamp(TurnBetween(yaw, YawOf(toward)), -step, step)));
    return true;
}

}  // namespace kiramo
