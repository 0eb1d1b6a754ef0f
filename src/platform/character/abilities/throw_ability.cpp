/*
 * Times a throw in physics steps: Started resets the clock, MoveStep calls Release once when
 * releaseSeconds have passed and asks to stop at throwSeconds. The grenade leaves the Inventory
 * only in Release, not at the press.
 */
#include "platform/character/abilities/throw_ability.h"

#include "platform/character/abilities/aim_ability.h"
#include "platform/character/character_mover.h"
#include "platform/character/inventory.h"
#include "platform/character/motion_states.h"
#include "platform/character/weapons/projectile.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/clock.h"
#include "platform/scene/pool.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

bool ThrowAbility::CanStart() {
    const Ref<Inventory> inventory = Object().Get<Inventory>();
    return grenadeTemplate && inventory && inventory->Has(kind) && Mover().AllowsItems();
}

std::string_view ThrowAbility::StateFor(AnimationLayer layer) const {
    return layer == AnimationLayer::UpperBody ? MotionStates::kThrow : std::string_view{};
}

void ThrowAbility::Started() {
    elapsed_ = 0;
    released_ = false;
}

bool ThrowAbility::MoveStep() {
    elapsed_ += Clock::kPhysicsStep;
    if (!released_ && elapsed_ >= releaseSeconds) Release();
    // Checked after the release, so a step that passes both times still throws.
    if (elapsed_ >= throwSeconds) Mover().TryStopAbility(*this);
    return true;
}

void ThrowAbility::Stopped() {
    // Stopped before letting go, it keeps its grenade.
    released_ = true;
}

void ThrowAbility::Release() {
    released_ = true;
    const Ref<Inventory> inventory = Object().Get<Inventory>();
    // The last one may have gone since CanStart, so nothing is taken from the pool unless one was
    // really removed.
    if (!inventory || inventory->Remove(kind, 1) == 0) return;
    const Transform& body = GetTransform();
    const Vec3 from = hand ? hand->Position() : body.Position() + kUp * (1.3f * Mover().Size()) + body.Forward() * 0.3f;
    const Ref<AimAbility> aim = Object().Get<AimAbility>();
    // The aim's height is dropped, as the rise comes from upward alone.
    const Vec3 toward = aim && aim->IsActive() ? Normalized(Flat(aim->AimPoint() - from)) : Flat(body.Forward());
    SceneObject& grenade = Pool::Take(*grenadeTemplate, from, body.Rotation());
    // The thrower's own velocity is added, so a running throw carries farther. Standing still, the
    // defaults give 9 ahead and 9 * 0.35 = 3.15 up.
    grenade.Get<Projectile>()->Launch(Object(), (Normalized(toward) + kUp * upward) * speed + Mover().Velocity());
}

}  // namespace kiramo
