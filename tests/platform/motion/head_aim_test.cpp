/*
 * Turns a stick figure's head and eyes toward a point or a moving target and reads the resulting
 * angles after the easing has settled. The aim is added to whatever pose the head has that frame,
 * so the tests vary that pose: a turned body, a fixed head angle, a playing clip and a head given
 * over to physics.
 */
#include "platform/motion/head_aim.h"

#include "platform/animation/animation_player.h"
#include "platform/physics/physics_body.h"
#include "support/fixtures.h"
#include "support/stick_figure.h"

namespace kiramo {
namespace {

class HeadAiming : public EngineTest {
protected:
    /// A point level with the head.
    Vec3 At(float yaw) const { return head.Position() + FromEuler(0, yaw, 0) * kForward * 5.0f; }
    float HeadYaw() const { return YawOf(head.Forward()); }

    // The order of these members matters, since each is made from the skeleton declared first.
    Skeleton& skeleton = MakeStickFigure();
    Transform& head = *skeleton.Find(Bone::Head);
    HeadAim& aim = skeleton.Object().Add<HeadAim>();
};

TEST_F(HeadAiming, WeightsAndLimitsShareTheTurnAndNothingPilesUp) {
    aim.eyesWeight = 0.5f;
    skeleton.GetTransform().SetEuler({0, 20, 0});
    // The body faces 20. For 60 the head takes half of the 40 between, reaching 40, and the eyes
    // half of what remains, reaching 50. For -100 limits hold the head 45 from the body and the
    // eyes 17.5 further. A point straight behind, at -160, is not followed.
    const struct { float target, head, eye; } kCases[] = {{60, 40, 50}, {-100, -25, -42.5f}, {-160, 20, 20}};
    for (const auto& expected : kCases) {
        aim.point = At(expected.target);
        RunSeconds(4);
        EXPECT_NEAR(HeadYaw(), expected.head, 0.1f);
        EXPECT_NEAR(YawOf(skeleton.Find(Bone::LeftEye)->Forward()), expected.eye, 0.1f);
    }
}

TEST_F(HeadAiming, TheLookEasesInAcrossAndOutAndLeavesTheHeadAsItWas) {
    head.SetLocalEuler({0, 10, 0});
    aim.headWeight = 1;
    SceneObject& other = SceneObject::Create("other", At(60));
    const auto settlesAt = [&](float yaw) {
        for (int frame = 0; frame < 45; ++frame) {
            const float before = HeadYaw();
            RunFrames();
            // A jump of 40 or more degrees in the target must be spread over frames, not made at
            // once.
            ASSERT_NEAR(HeadYaw(), before, 12);
        }
        EXPECT_NEAR(HeadYaw(), yaw, 0.01f);
    };
    aim.target = other.transform;
    settlesAt(60);
    other.transform.SetPosition(At(20));
    settlesAt(20);
    other.transform.SetPosition(At(60));
    settlesAt(60);
    aim.SetEnabled(false);
    settlesAt(10);
    aim.SetEnabled(true);
    settlesAt(60);
    // Losing the target eases the head back to its own 10 degrees, just as switching off does.
    Destroy(other);
    settlesAt(10);
}

TEST_F(HeadAiming, ItGoesOnTopOfAClip) {
    const auto clip = std::make_shared<Clip>(1.0f);
    clip->Rotate(Bone::Head, {{0, {40, 0, 0}}});
    const auto set = std::make_shared<AnimationSet>();
    set->AddState(AnimationLayer::Base, "read", clip);
    skeleton.Object().Add<AnimationPlayer>(set);
    aim.point = head.Position() + FromEuler(-20, 0, 0) * kForward;
    RunSeconds(2);
    // The clip pitches the head to 40 and the point lies at -20; half the way between is 10. If
    // the aim built on its own last result, the head would drift past this.
    EXPECT_THAT(head.Euler(), IsNear(Vec3{10, 0, 0}, 0.1f));
}

TEST_F(HeadAiming, TheHeadOfARagdollIsLeftToPhysics) {
    // Without gravity nothing else moves the head, so a turn could come from the aim alone.
    head.Object().Add<PhysicsBody>().SetUsesGravity(false);
    aim.point = At(60);
    RunSeconds(1);
    EXPECT_NEAR(HeadYaw(), 0, 0.01f);
}

}  // namespace
}  // namespace kiramo
