/*
 * Runs a death from the event to the respawn. OnDeath locks the ability through canStop_ and
 * starts it; Started saves the pose, the kinematic flag and the capsule mode, then chooses
 * ragdoll, fallen state or topple. OnPhysicsStep carries out the topple alone. OnRespawned unlocks
 * and stops it, and Stopped puts back what Started saved.
 */
#include "platform/character/abilities/die_ability.h"

#include <algorithm>

#include "platform/animation/animation_player.h"
#include "platform/character/character_events.h"
#include "platform/character/ragdoll.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

void DieAbility::OnWake() {
    Listen(Object(), CharacterEvents::kOnDeathDetails, *this,
           [this](Vec3 force, Vec3 position, Ref<SceneObject> attacker) { OnDeath(force, position, attacker); });
    Listen(Object(), CharacterEvents::kOnRespawn, *this, [this] { OnRespawned(); });
}

void DieAbility::OnDeath(const Vec3& force, const Vec3& position, Ref<SceneObject> /*attacker*/) {
    CharacterMover& mover = Mover();
    mover.StopAllAbilities();
    canStop_ = false;
    // A death that could not start must not leave the ability locked.
    if (!mover.TryStartAbility(*this)) canStop_ = true;
    // Comes after the start, because Started is what sets ragdoll_ and makes the limbs limp.
    if (const Ref<Ragdoll> ragdoll = Object().Get<Ragdoll>(); ragdoll && ragdoll_) ragdoll->Push(force, position);
}

void DieAbility::OnRespawned() {
    canStop_ = true;
    if (IsActive()) Mover().TryStopAbility(*this);
}

void DieAbility::EnableRagdoll(bool enable) {
    // Repeated calls end here, so ragdollSwitched is emitted only on a change.
    if (ragdoll_ == enable) return;
    ragdoll_ = enable;
    if (const Ref<Ragdoll> ragdoll = Object().Get<Ragdoll>()) ragdoll->SetLimp(enable);
    ragdollSwitched.Emit(enable);
}

bool DieAbility::HasFallenState() const {
    const Ref<AnimationPlayer> player = Object().Get<AnimationPlayer>();
    return player && !fallenState.empty() && player->Set().HasState(AnimationLayer::Base, fallenState);
}

std::string_view DieAbility::StateFor(AnimationLayer layer) const {
    return layer == AnimationLayer::Base && !ragdollDeath && HasFallenState() ? std::string_view(fallenState)
                                                                              : std::string_view{};
}

void DieAbility::Started() {
    CharacterMover& mover = Mover();
    mover.Stop();
    mover.CancelWalk();
    PhysicsBody& body = mover.Body();
    // Saved before it is overwritten, so that a body that was kinematic in life stays so after the
    // respawn.
    wasKinematic_ = body.IsKinematic();
    body.SetVelocity({});
    body.SetKinematic(true);
    capsuleMode_ = mover.GetCapsuleMode();
    if (capsuleMode_ == CapsuleMode::Solid) mover.SetCapsuleMode(CapsuleMode::Trigger);
    const Transform& transform = GetTransform();
    uprightPosition_ = transform.Position();
    uprightRotation_ = transform.Rotation();
    toppledSeconds_ = 0;
    // Until the first topple step, the upright pose is the one that Stopped compares with.
    lastToppledPosition_ = uprightPosition_;
    lastToppledRotation_ = uprightRotation_;
    if (ragdollDeath)
        EnableRagdoll(true);
    else
        toppling_ = !HasFallenState();
}

/// Tips the body about its heels until it lies on its back.
void DieAbility::OnPhysicsStep() {
    if (!IsActive() || !toppling_) return;
    toppledSeconds_ = std::min(toppleSeconds, toppledSeconds_ + Clock::kPhysicsStep);
    // A topple of no length lies down at the first step.
    const float share = toppleSeconds > 0 ? toppledSeconds_ / toppleSeconds : 1;
    // Falling speeds up as it goes, as a plank does.
    const float eased = share * share;
    const Vec3 back = -(uprightRotation_ * kForward);
    // The turn that carries up onto the body's backward direction, applied over the upright
    // rotation, leaves it lying face up.
    const Quat lying = RotationBetween(kUp, back) * uprightRotation_;
    const float height = lyingHeight * Mover().Size();
    // Always worked out from the saved upright pose, not the last one, so errors do not build up
    // over the steps.
    GetTransform().SetPose(uprightPosition_ + kUp * (height * eased), Slerp(uprightRotation_, lying, eased));
    // Read back from the transform rather than kept from the sum, since Stopped compares for exact
    // equality.
    lastToppledPosition_ = GetTransform().Position();
    lastToppledRotation_ = GetTransform().Rotation();
}

void DieAbility::Stopped() {
    CharacterMover& mover = Mover();
    if (ragdoll_) EnableRagdoll(false);
    // A body that was moved while it lay, as a respawn does, keeps the place and turn it was given.
    const Transform& transform = GetTransform();
    const bool moved = transform.Position() != lastToppledPosition_ || transform.Rotation() != lastToppledRotation_;
    // Only a topple moved the body, so only a topple is undone, and not when something else has
    // placed the body since.
    if (toppling_ && !moved) GetTransform().SetPose(uprightPosition_, uprightRotation_);
    toppling_ = false;
    mover.Body().SetKinematic(wasKinematic_);
    // Started changed only a Solid capsule, so any other mode is left alone.
    if (capsuleMode_ == CapsuleMode::Solid) mover.SetCapsuleMode(CapsuleMode::Solid);
}

}  // namespace kiramo
