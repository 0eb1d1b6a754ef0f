#pragma once

#include "platform/animation/skeleton.h"
#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace kiramo {

class Model;

/// Poses a body by turning its bones from code instead of playing clips: a walking swing of arms and legs, a neutral
/// pose and two seated ones. It works only in the physics step and only while the body's model is in some camera's
/// view, so that a body no one sees costs nothing and keeps its last pose. A change of pose passes through the neutral
/// pose once. The brain switches it off when it takes the body over, and so does a death.
///
/// The poses are local rotations from the rest pose, in which no bone is turned; the body's animation player must
/// be off, or it would set the bones again.
class BoneScriptAnimation : public Component {
public:
    enum class AnimeID : int {
        None = 0,
        Walk1,
        Walk2,
        Walk3,
        Run1,
        Run2,
        Run3,
        Run4,
        Run5,
        Idle1,
        Idle2,
        Idle3,
        Idle4,
        Idle5,
        Sit1,
        Sit2,
        Sit3,
        Sit4,
        Sit5,
        Die1,
        Die2,
    };

    AnimeID animeID = AnimeID::Walk1;   ///< The pose wanted.
    AnimeID isAnimeID = AnimeID::None;  ///< The pose applied in the last physics step.
    bool Initialized = false, plus = false;
    int KaitenJiku = 0;

    // Which bone each slot means.
    Bone HeadBone = Bone::Head, NeckBone = Bone::Neck, ShoulderL = Bone::LeftShoulder, ShoulderR = Bone::RightShoulder,
         ArmL = Bone::LeftUpperArm, ArmR = Bone::RightUpperArm, Arm2L = Bone::LeftLowerArm, Arm2R = Bone::RightLowerArm,
         HandL = Bone::LeftHand, HandR = Bone::RightHand, LegL = Bone::LeftUpperLeg, LegR = Bone::RightUpperLeg,
         KneeL = Bone::LeftLowerLeg, KneeR = Bone::RightLowerLeg, FootL = Bone::LeftFoot, FootR = Bone::RightFoot,
         Hip = Bone::Hips, UpperBody = Bone::Spine, Chest = Bone::Chest, Chest2 = Bone::UpperChest;
    /// The bones posed; those not set are found when it wakes. A body without an upper chest leaves `Chest2_T` empty.
    Ref<Transform> Head_T, Neck_T, Hip_T, Chest_T, Chest2_T, UpperBody_T, ShoulderL_T, ShoulderR_T, ArmL_T, ArmR_T,
        Arm2L_T, Arm2R_T, HandL_T, HandR_T, LegL_T, LegR_T, KneeL_T, KneeR_T, FootL_T, FootR_T;

    float RotateV = 26;  ///< How far the limbs swing each way, in degrees.
    float Kaiten = 0;    ///< The swing now, in degrees.
    float vl = 0.7f;     ///< The swing's speed and way; 130 degrees a second for each 1.
    /// The rest angles, in local Euler degrees, taken when it wakes.
    Vec3 HeadV, ArmL_V, ArmR_V, Arm2L_V, Arm2R_V, LegL_V, LegR_V, KneeL_V, KneeR_V, FootL_V, FootR_V, ShoulderL_V,
        ShoulderR_V, HandL_V, HandR_V;
    /// The model whose being seen gates the work; the first below the body when not set.
    Ref<Model> m_Renderer;

    /// Degrees a second of swing for each 1 of `vl`.
    static constexpr float kSwingDegreesPerSecond = 130;

    /// The neutral pose: everything straight, the arms lowered. The neck and the hands are left as they are.
    void PoseReset();

    void OnWake() override;
    void OnEnable() override;
    void OnPhysicsStep() override;

private:
    void PoseWalk1();
    void PoseSit(const struct SitPose& pose);
    static bool HasPose(AnimeID id);
};

}  // namespace kiramo
