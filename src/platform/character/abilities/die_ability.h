#pragma once

#include <string>

#include "platform/character/character_ability.h"
#include "platform/character/character_mover.h"

namespace kiramo {

/// Lays the body down when its health runs out ("OnDeathDetails") and holds it there, whatever else asks, until
/// "OnRespawn". Starting it stops every other ability.
///
/// A body that dies as a ragdoll (`ragdollDeath`) is handed to EnableRagdoll, which lets its Ragdoll go limp, pushed
/// by the last blow, and which a game may override with a ragdoll of its own; otherwise the body plays `fallenState` on
/// its base layer if its AnimationSet has one, or else topples stiffly onto its back, a cartoon knock-down. Meanwhile
/// the body is kinematic and its capsule a trigger, so that others walk past and shots fly over.
class DieAbility : public CharacterAbility {
public:
    bool ragdollDeath = false;
    std::string fallenState = "Knocked Down";
    float toppleSeconds = 0.45f;
    /// How high the middle of the back lies above the ground once toppled, in metres of the standard body.
    float lyingHeight = 0.12f;

    bool IsRagdoll() const { return ragdoll_; }
    /// Lets the limbs go (true) or gathers them back (false): the body's Ragdoll, if it has one, and `ragdollSwitched`.
    virtual void EnableRagdoll(bool enable);
    Signal<bool> ragdollSwitched;

    bool CanStop() override { return canStop_; }
    std::string_view StateFor(AnimationLayer layer) const override;
    bool AllowsMovement() const override { return false; }
    bool BlocksPlayerInput() const override { return true; }
    bool HoldsOthersOff() const override { return true; }
    bool AllowsItems() const override { return false; }
    bool MoveStep() override { return false; }

    void OnWake() override;
    void OnPhysicsStep() override;

protected:
    /// "OnDeathDetails": stops everything else and starts. A game extends it with what a death means.
    virtual void OnDeath(const Vec3& force, const Vec3& position, Ref<SceneObject> attacker);
    /// "OnRespawn": lets the ability stop, and stops it.
    virtual void OnRespawned();
    /// Whether it may be stopped before the respawn: a game lets a ragdoll that has settled get up.
    void SetCanStop(bool canStop) { canStop_ = canStop; }

    void Started() override;
    void Stopped() override;

private:
    bool HasFallenState() const;

    bool canStop_ = true;
    bool ragdoll_ = false;
    bool toppling_ = false;
    float toppledSeconds_ = 0;
    Vec3 uprightPosition_;
    Quat uprightRotation_;
    Vec3 lastToppledPosition_;
    Quat lastToppledRotation_;
    bool wasKinematic_ = false;
    CapsuleMode capsuleMode_ = CapsuleMode::Solid;
};

}  // namespace kiramo
