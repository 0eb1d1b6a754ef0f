/*
 * Turns a body's bones from code, one pose at a time. Waking fills the bone slots and records the
 * angles that the walking swing is added to, so it has to come before any pose is applied. Each
 * physics step compares the wanted pose with the one last applied, goes through the neutral pose
 * when they differ, and then writes the wanted one. The walk carries its angle and direction from
 * step to step, while the seated poses are constant tables.
 */
#include "characters/bone_script_animation.h"

#include "platform/render/model.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

/// A seated pose: a local rotation for each bone, in Euler degrees; the neck only where `setsNeck`.
struct SitPose {
    Vec3 head;
    // When false, `neck` is ignored and the bone keeps the turn it has, since PoseReset leaves the
    // neck alone too.
    bool setsNeck;
    Vec3 neck, hips, chest, upperChest, spine, shoulderL, shoulderR, armL, armR, arm2L, arm2R, handL, handR, legL, legR,
        kneeL, kneeR, footL, footR;
};

namespace {
/// On a chair, upright, hands on the thighs.
constexpr SitPose kSit1{.head = {0, 0, 0},
                        .setsNeck = false,
                        .neck = {},
                        .hips = {0, 0, 0},
                        .chest = {0, 0, 0},
                        .upperChest = {0, 0, 0},
                        .spine = {0, 0, 0},
                        .shoulderL = {0, 4.898f, 0},
                        .shoulderR = {0, -4.616f, 0},
                        .armL = {-20.354f, 0, 79.991f},
                        .armR = {-19.369f, 0.026f, -80.075f},
                        .arm2L = {16.47f, 33.656f, 22.617f},
                        .arm2R = {16.47f, -33.656f, -22.617f},
                        .handL = {73.25f, -10.656f, -37.7f},
                        .handR = {67.289f, -17.664f, 9.705f},
                        .legL = {-94.9f, 0, 0},
                        .legR = {-91.5f, 0, 0},
                        .kneeL = {68.81f, 0, 0},
                        .kneeR = {61.429f, 0, 0},
                        .footL = {13.926f, 0, 0},
                        .footR = {16.192f, 0, 0}};
/// Leaning over a desk, the head bowed.
constexpr SitPose kSit2{.head = {-23.521f, 0, 0},
                        .setsNeck = true,
                        .neck = {-23.037f, 0, 0},
                        .hips = {0, 0, 0},
                        .chest = {19.187f, 0, 0},
                        .upperChest = {0, 0, 0},
                        .spine = {28.628f, 0, 0},
                        .shoulderL = {0, 0, 0},
                        .shoulderR = {0, 0, 0},
                        .armL = {-93.6f, 0, 0},
                        .armR = {-87.11f, 0, -80},
                        .arm2L = {-0.9f, 146.8f, 18.7f},
                        .arm2R = {1.499f, -150.283f, -17.525f},
                        .handL = {7.3f, 24.801f, -31.36f},
                        .handR = {67.289f, -17.664f, 9.705f},
                        .legL = {-76.89f, 0, 0},
                        .legR = {-83.01f, 0, 0},
                        .kneeL = {46.883f, 0, 0},
                        .kneeR = {120, 0, 0},
                        .footL = {0, 0, 0},
                        .footR = {0, 0, 0}};

/// The arms hang this far from the T-pose in the neutral pose, the left one turned about +z and the right about -z.
constexpr float kArmDown = 80;

void Set(const Ref<Transform>& bone, const Vec3& degrees) {
    if (bone) bone->SetLocalEuler(degrees);
}

Vec3 RestOf(const Ref<Transform>& bone) {
    return bone ? ToEuler(bone->LocalRotation()) : Vec3{};
}
}  // namespace

// Idle1 has no case in OnPhysicsStep because PoseReset alone makes its pose. A pose added to the
// switch belongs here too, or it would start from whatever the last pose left in the bones it does
// not write.
bool BoneScriptAnimation::HasPose(AnimeID id) {
    return id == AnimeID::Walk1 || id == AnimeID::Idle1 || id == AnimeID::Sit1 || id == AnimeID::Sit2;
}

void BoneScriptAnimation::OnWake() {
    SceneObject& body = Object();
    if (!m_Renderer) m_Renderer = body.GetInChildren<Model>(Search::IncludeInactive);
    if (const Ref<Skeleton> skeleton = body.GetInChildren<Skeleton>(Search::IncludeInactive)) {
        const auto fill = [&](Ref<Transform>& slot, Bone bone) {
            if (!slot) slot = skeleton->Find(bone);
        };
        fill(Head_T, HeadBone);
        fill(Neck_T, NeckBone);
        fill(Hip_T, Hip);
        fill(Chest_T, Chest);
        fill(Chest2_T, Chest2);
        fill(UpperBody_T, UpperBody);
        fill(ShoulderL_T, ShoulderL);
        fill(ShoulderR_T, ShoulderR);
        fill(ArmL_T, ArmL);
        fill(ArmR_T, ArmR);
        fill(Arm2L_T, Arm2L);
        fill(Arm2R_T, Arm2R);
        fill(HandL_T, HandL);
        fill(HandR_T, HandR);
        fill(LegL_T, LegL);
        fill(LegR_T, LegR);
        fill(KneeL_T, KneeL);
        fill(KneeR_T, KneeR);
        fill(FootL_T, FootL);
        fill(FootR_T, FootR);
    }
    // Read after the slots are filled, because an empty slot yields zeros. PoseWalk1 takes only
    // the x angles of the upper arms and upper legs from these.
    HeadV = RestOf(Head_T);
    ArmL_V = RestOf(ArmL_T);
    ArmR_V = RestOf(ArmR_T);
    Arm2L_V = RestOf(Arm2L_T);
    Arm2R_V = RestOf(Arm2R_T);
    LegL_V = RestOf(LegL_T);
    LegR_V = RestOf(LegR_T);
    KneeL_V = RestOf(KneeL_T);
    KneeR_V = RestOf(KneeR_T);
    FootL_V = RestOf(FootL_T);
    FootR_V = RestOf(FootR_T);
}

void BoneScriptAnimation::OnEnable() {
    // The next pose starts from the neutral one.
    isAnimeID = AnimeID::None;
}

// Straightens joints that PoseWalk1 does not write, such as the left knee, which would otherwise
// stay bent at 68.81 degrees when a body goes from Sit1 to walking. `Kaiten` is not reset, so a
// walk resumes at the swing it had reached.
void BoneScriptAnimation::PoseReset() {
    for (const Ref<Transform>* bone : {&Head_T, &Hip_T, &Chest_T, &Chest2_T, &UpperBody_T, &ShoulderL_T, &ShoulderR_T,
                                       &Arm2L_T, &Arm2R_T, &LegL_T, &LegR_T, &KneeL_T, &KneeR_T, &FootL_T, &FootR_T})
        Set(*bone, {});
    Set(ArmL_T, {0, 0, kArmDown});
    Set(ArmR_T, {0, 0, -kArmDown});
}

void BoneScriptAnimation::PoseWalk1() {
    // With `vl` at 0.7 this moves 91 degrees a second, so one sweep from -26 to 26 takes about
    // 0.57 s.
    Kaiten += vl * Clock::kPhysicsStep * kSwingDegreesPerSecond;
    if (Kaiten > RotateV) {
        // Pulled back to the limit before turning round: were `RotateV` lowered during a swing, an
        // angle left outside could flip `vl` at every step and never get back in.
        Kaiten = RotateV;
        vl = -vl;
    } else if (Kaiten < -RotateV) {
        Kaiten = -RotateV;
        vl = -vl;
    }
    // The left arm goes with the right leg, and the other pair mirrors them: from rest angles of
    // zero, a swing of 26 puts these two at 26 and the others at -26.
    Set(ArmL_T, {ArmL_V.x + Kaiten, 0, kArmDown});
    Set(LegR_T, {LegR_V.x + Kaiten, 0, 0});
    Set(ArmR_T, {ArmR_V.x - Kaiten, 0, -kArmDown});
    Set(LegL_T, {LegL_V.x - Kaiten, 0, 0});
}

// These angles replace the bones' local rotations outright, without adding the rest angles as the
// walk does.
void BoneScriptAnimation::PoseSit(const SitPose& pose) {
    Set(Head_T, pose.head);
    if (pose.setsNeck) Set(Neck_T, pose.neck);
    Set(Hip_T, pose.hips);
    Set(Chest_T, pose.chest);
    Set(Chest2_T, pose.upperChest);
    Set(UpperBody_T, pose.spine);
    Set(ShoulderL_T, pose.shoulderL);
    Set(ShoulderR_T, pose.shoulderR);
    Set(ArmL_T, pose.armL);
    Set(ArmR_T, pose.armR);
    Set(Arm2L_T, pose.arm2L);
    Set(Arm2R_T, pose.arm2R);
    Set(HandL_T, pose.handL);
    Set(HandR_T, pose.handR);
    Set(LegL_T, pose.legL);
    Set(LegR_T, pose.legR);
    Set(KneeL_T, pose.kneeL);
    Set(KneeR_T, pose.kneeR);
    Set(FootL_T, pose.footL);
    Set(FootR_T, pose.footR);
}

void BoneScriptAnimation::OnPhysicsStep() {
    // Nobody sees it: it keeps its pose, and the change it is asked for waits until it is seen.
    if (!m_Renderer || !m_Renderer->IsShown()) return;
    const bool changed = animeID != isAnimeID;
    if (changed && HasPose(animeID)) PoseReset();
    switch (animeID) {
        case AnimeID::Walk1: PoseWalk1(); break;
        case AnimeID::Sit1: PoseSit(kSit1); break;
        case AnimeID::Sit2: PoseSit(kSit2); break;
        default: break;  // The neutral pose holds once set; the others have no pose.
    }
    // Set even for a pose without a shape of its own: going from Sit1 to Run1 leaves the body
    // seated, and asking for Sit1 again then counts as a change.
    isAnimeID = animeID;
}

}  // namespace kiramo
