/*
 * Checks on a stick figure that BoneScriptAnimation turns bones only while a camera sees the model
 * and time is running. The tests set animeID, run frames, and compare isAnimeID, the swing value
 * Kaiten and the bones' local rotations.
 */
#include "characters/bone_script_animation.h"

#include <gtest/gtest.h>

#include "content/kits/solids.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "platform/scene/clock.h"
#include "support/fixtures.h"
#include "support/stick_figure.h"

namespace kiramo {
namespace {

using Anime = BoneScriptAnimation::AnimeID;

/// A stick figure with a model, 5 m before a camera that can be turned away from it.
class BoneScript : public EngineTest {
protected:
    BoneScript() {
        camera = SceneObject::Create("Camera", {0, 1, -5}).Add<Camera>().Object();
        SceneObject& body = skeleton.Object();
        // The script works only while seen, so the figure needs something to draw: a box 1.6 high,
        // raised by 0.8 to stand on the ground.
        body.AddChild("Mesh").Add<Model>(Solids::Cuboid({0.4f, 1.6f, 0.3f}).Move({0, 0.8f, 0}).Build());
        // The arms and legs of the other side, and the neck, which the stick figure lacks.
        SceneObject& spine = skeleton.Find(Bone::Spine)->Object();
        for (const Bone bone : {Bone::RightUpperArm, Bone::Neck, Bone::Chest})
            skeleton.SetBone(bone, spine.AddChild(std::string(BoneName(bone))).transform);
        skeleton.SetBone(Bone::RightUpperLeg, skeleton.Find(Bone::Hips)->Object().AddChild("legR").transform);
        script = body.Add<BoneScriptAnimation>();
    }

    void LookAway() { camera->transform.SetRotation(FromEuler(0, 180, 0)); }
    void LookBack() { camera->transform.SetRotation({}); }
    Vec3 Euler(Bone bone) const {
        // Brings angles into -180 to 180, so a backward swing read as 334 becomes -26 and can be
        // compared by sign.
        const Vec3 e = ToEuler(skeleton.Find(bone)->LocalRotation());
        return {e.x > 180 ? e.x - 360 : e.x, e.y > 180 ? e.y - 360 : e.y, e.z > 180 ? e.z - 360 : e.z};
    }
    /// Whether the bone is turned by these local Euler degrees, however they may be written.
    bool Turned(Bone bone, const Vec3& degrees) const {
        // A quaternion and its negative are the same rotation, hence the absolute value. The
        // margin allows about 0.16 degrees. Comparing Euler angles would be fragile past 90: -94.9
        // about x can also be written with x at -85.1 and the other two axes turned by 180.
        return std::abs(glm::dot(skeleton.Find(bone)->LocalRotation(), FromEuler(degrees))) > 1 - 1e-6f;
    }

    Skeleton& skeleton = MakeStickFigure();
    Ref<SceneObject> camera;
    Ref<BoneScriptAnimation> script;
};

TEST_F(BoneScript, AWalkSwingsTheLimbsWithinItsAmplitudeOnlyWhileSeen) {
    // No animeID is set here, so this also shows that a new script walks.
    RunFrames(90);
    float lowest = 0, highest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        EXPECT_LE(std::abs(script->Kaiten), script->RotateV);
        const float swing = Euler(Bone::LeftUpperArm).x;
        lowest = std::min(lowest, swing);
        highest = std::max(highest, swing);
        EXPECT_NEAR(Euler(Bone::LeftUpperArm).z, 80, 0.01f);
        EXPECT_NEAR(Euler(Bone::RightUpperLeg).x, -Euler(Bone::LeftUpperLeg).x, 0.01f);
    }
    // Frames sample the swing at intervals and may miss its exact peak, hence the half degree of
    // slack.
    EXPECT_NEAR(highest, 26, 0.5f);
    EXPECT_NEAR(lowest, -26, 0.5f);

    LookAway();
    // Lets the turned camera take effect before the pose is recorded; from then on the value must
    // not change at all.
    RunFrames(2);
    const float held = script->Kaiten;
    const Vec3 arm = Euler(Bone::LeftUpperArm);
    RunFrames(20);
    EXPECT_EQ(script->Kaiten, held);
    EXPECT_THAT(Euler(Bone::LeftUpperArm), IsNear(arm));
}

TEST_F(BoneScript, AChangeMadeOffScreenWaitsAndThenPassesThroughTheNeutralPose) {
    script->animeID = Anime::Sit2;
    RunFrames(3);
    EXPECT_TRUE(Turned(Bone::Neck, {-23.037f, 0, 0}));
    EXPECT_TRUE(Turned(Bone::LeftUpperLeg, {-76.89f, 0, 0}));

    LookAway();
    RunFrames(2);
    script->animeID = Anime::Sit1;
    RunFrames(10);
    // animeID is what was asked for, isAnimeID what has been taken up; off screen they stay apart.
    EXPECT_EQ(script->isAnimeID, Anime::Sit2);
    EXPECT_TRUE(Turned(Bone::LeftUpperLeg, {-76.89f, 0, 0}));

    LookBack();
    RunFrames(3);
    EXPECT_EQ(script->isAnimeID, Anime::Sit1);
    EXPECT_TRUE(Turned(Bone::LeftUpperLeg, {-94.9f, 0, 0}));
    EXPECT_TRUE(Turned(Bone::Spine, {0, 0, 0}));
    // Neither the neutral pose nor the upright seat touches the neck.
    EXPECT_TRUE(Turned(Bone::Neck, {-23.037f, 0, 0}));
}

TEST_F(BoneScript, AnIdWithoutAPoseMovesNoBoneAndIsOnlyRecorded) {
    script->animeID = Anime::Sit1;
    RunFrames(3);
    // Read after Sit1 has been applied, so a reset to another pose on the way to Run1 would show
    // up in the leg.
    const Vec3 leg = Euler(Bone::LeftUpperLeg);
    script->animeID = Anime::Run1;
    RunFrames(3);
    EXPECT_EQ(script->isAnimeID, Anime::Run1);
    EXPECT_THAT(Euler(Bone::LeftUpperLeg), IsNear(leg));
}

TEST_F(BoneScript, NothingMovesAtTimeScaleZero) {
    RunFrames(10);
    const float swing = script->Kaiten;
    // The camera still faces the figure, so only the stopped clock can be holding the swing.
    Clock::SetTimeScale(0);
    RunFrames(10);
    EXPECT_EQ(script->Kaiten, swing);
}

}  // namespace
}  // namespace kiramo
