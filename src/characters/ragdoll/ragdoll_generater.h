#pragma once

#include <string_view>

#include "platform/animation/skeleton.h"
#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace kiramo {

class AnimationPlayer;
class CharacterAI;
class CharacterStatus;
class Collider;
class DamageVisualization;
class FootPlacement;
class Health;
class PhysicsBody;
class Ragdoll;

/// Lets a person fall limp when knocked down, killed or carried off, and stand up again. The body's own Ragdoll does
/// the physics; this decides when, switches the rest of the body (capsule, controller, feet, brain) around it, makes
/// the parts from a template body's shape (`RagdollCopy`, with a RagdollTemplate), gets the body up with "getup_A2",
/// hides a dead body that lies far from the player, and holds the fixed poses of being carried and of driving.
///
/// A dead body does not get up by itself: RagdollOFF does nothing at health 0, so it lies until it is frozen,
/// respawned or destroyed.
class RagdollGenerater : public Component {
public:
    /// The template body, with a RagdollTemplate.
    Ref<SceneObject> RagdollCopy;

    // Which bone each name means.
    Bone HeadBone = Bone::Head, NeckBone = Bone::Neck, ShoulderL = Bone::LeftShoulder, ShoulderR = Bone::RightShoulder,
         ArmL = Bone::LeftUpperArm, ArmR = Bone::RightUpperArm, Arm2L = Bone::LeftLowerArm, Arm2R = Bone::RightLowerArm,
         LegL = Bone::LeftUpperLeg, LegR = Bone::RightUpperLeg, KneeL = Bone::LeftLowerLeg, KneeR = Bone::RightLowerLeg,
         FootL = Bone::LeftFoot, FootR = Bone::RightFoot, HandL = Bone::LeftHand, HandR = Bone::RightHand,
         Hip = Bone::Hips, UpperBody = Bone::Spine, Chest = Bone::Chest, Chest2 = Bone::UpperChest;

    /// The eleven bones that fall, and those the poses turn besides; looked up when the template is first given.
    Ref<Transform> Head_T, Hip_T, UpperBody_T, ArmL_T, ArmR_T, Arm2L_T, Arm2R_T, LegL_T, LegR_T, KneeL_T, KneeR_T;
    Ref<Transform> Chest_T, Chest2_T, ShoulderL_T, ShoulderR_T, HandL_T, HandR_T, FootL_T, FootR_T;

    Ref<PhysicsBody> m_Rigidbody;
    Ref<AnimationPlayer> m_Animator;
    Ref<Collider> m_CapsuleCollider;
    Ref<CharacterStatus> m_CharacterStatus;
    Ref<Health> m_Health;
    Ref<FootPlacement> m_CharacterIK;
    Ref<CharacterAI> m_CharacterAI;
    /// Stopped when the body gets up.
    Ref<DamageVisualization> m_DamageVisualization;
    Ref<Ragdoll> m_Ragdoll;

    /// Seconds counted toward hiding a dead body.
    float RagdollCount = 0;
    bool isRagDoll = false;
    /// The ragdoll was frozen; never cleared.
    bool isRagDollDestroy = false;
    /// A test switch: the next frame clears it and knocks the body down for 5 s.
    bool RagDollONTest = false;
    /// Where the hips were, in the world, when the bones were first looked up.
    Vec3 PosRoot;
    bool Initialized = false;

    static constexpr std::string_view kRagdollOFF = "RagdollOFF";
    static constexpr std::string_view kGetUp = "getup_A2";
    /// A dead body lies this many seconds, counted on the culling slots only, before it may be hidden.
    static constexpr float kCullAfterSeconds = 5;
    /// Along either horizontal axis from the player: beyond the first its skeleton is put away, beyond the second
    /// its mesh too.
    static constexpr float kRootOffDistance = 15, kMeshOffDistance = 30;
    static constexpr float kTestOffTimer = 5;

    /// Takes `obj` as the template body; the bones are looked up the first time only.
    void RagdollSet(Ref<SceneObject> obj);
    /// Falls limp; gets up `OffTimer` seconds later, or stays down for 0 or less. Nothing but the animator is
    /// switched when it is limp already.
    void RagdollON(float OffTimer);
    /// Gets up: the parts stop, the body stands where the hips lie, facing as it did, and an NPC plays "getup_A2".
    /// A body that is up already (as at the end of getting up) stays where it stands. Nothing at health 0, or before
    /// it ever fell.
    void RagdollOFF();
    /// The parts stop where they lie and stay so; it is still a ragdoll.
    void RagdollFreeze();
    /// A blast from `Pos`: on the body and on each of its parts.
    void AddExplosionForceRigidbodies(float Impact, const Vec3& Pos, float Radius);
    /// The hips back where they were when the bones were looked up.
    void ResetRootPosition();
    /// The hand, thigh and feet that can end up at coordinates that are not numbers go back to their joint.
    void IsNAN_and_IsInfinityReset();

    void PoseArmDown();
    void PoseReset();
    /// Draped over a shoulder, as when carried.
    void PoseShoulderDown();
    /// Hands on a steering wheel.
    void PoseDrive();

    // For carrying.
    void ResetVelocity();
    /// The body to where its hips lie.
    void ResetTransform();
    void ZeroHipTransform();
    /// The body's and skirt's bounds follow the bones, as the limbs stray.
    void UpdateOffScreenON();
    void HeadRB_ONOFF(bool bl);
    /// The hit boxes of fist and kicking foot put away.
    void FistColOFF();
    /// Hides the template body.
    void RagdollCopyObjDissapear();

    void OnWake() override;
    void OnFrame() override;

private:
    bool Dead() const;
    void BoundsFollowBones(bool follow);
    void MeleeColliderON(bool on);
    void CullDeadBody();
};

}  // namespace kiramo
