/*
 * Checks tweens against values that can be worked out by hand from the seconds run and the easing
 * chosen. One component owns the sequence, its child is the transform that gets moved and scaled
 * in every test, and a shared counter shows how often the finishing callbacks ran.
 */
#include "platform/motion/tweens.h"

#include "platform/math/shapes.h"
#include "platform/scene/clock.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

struct Burner : Component {
    TweenSequence seq;
};

class Tweens : public EngineTest {
protected:
    Burner& burner = SceneObject::Create("pack").Add<Burner>();
    Transform& flame = burner.Object().AddChild("flame", {1, 0, 0}).transform;
    int calls = 0;
};

TEST_F(Tweens, AxesRunSideBySideInScaledTimeAndEndOnTheirValues) {
    flame.Object().SetActive(false);
    burner.seq.ScaleX(flame, 2, 1).Eased(Ease::In);
    burner.seq.ScaleY(flame, 2, 1);
    burner.seq.ScaleZ(flame, 3, 2).Eased(Ease::Linear);
    burner.seq.MoveLocal(flame, {1, 4, 0}, 1).Eased(Ease::InOut).WhenDone(burner, [&] { ++calls; });
    // Half way through, Ease::In has covered 0.5 squared, a quarter, and the default easing 0.75.
    // The z axis is only a quarter through its two seconds, so it stands at 1 + 2 * 0.25 = 1.5.
    RunSeconds(0.5f);
    Clock::SetTimeScale(0);
    RunSeconds(1);
    EXPECT_THAT(flame.LocalScale(), IsNear(Vec3{1.25f, 1.75f, 1.5f}));
    EXPECT_THAT(flame.LocalPosition(), IsNear(Vec3{1, 2, 0}));
    EXPECT_EQ(calls, 0);

    Clock::SetTimeScale(1);
    RunSeconds(2);
    EXPECT_EQ(flame.LocalScale(), (Vec3{2, 2, 3}));
    EXPECT_EQ(flame.LocalPosition(), (Vec3{1, 4, 0}));
    EXPECT_EQ(calls, 1);
}

TEST_F(Tweens, ACallbackThatKillsItsSequenceDropsTheOtherCallbacksAndMayStartMore) {
    const auto vanish = [&] {
        ++calls;
        burner.seq.Kill();
        burner.seq.Scale(flame, {}, 0.2f);
    };
    // Both moves end after 0.4 s. Whichever callback comes first kills the sequence and the other
    // callback with it, so the count stays at 1.
    burner.seq.MoveLocal(flame, {}, 0.4f).WhenDone(burner, vanish);
    burner.seq.MoveLocal(burner.GetTransform(), kUp, 0.4f).WhenDone(burner, vanish);
    RunSeconds(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(flame.LocalScale(), Vec3{});
}

TEST_F(Tweens, TheyEndSilentlyWithTheirTargetOrSequenceButNotWithAClone) {
    Transform& other = SceneObject::Create("other").transform;
    burner.seq.Scale(flame, {}, 0.2f).WhenDone(burner, [&] { ++calls; });
    burner.seq.MoveLocal(other, kUp * 2.0f, 2).Eased(Ease::Linear);
    Destroy(Clone(burner.Object()));
    Destroy(flame.Object());
    RunFrames(29);
    Destroy(burner);
    RunSeconds(2);
    EXPECT_EQ(calls, 0);
    EXPECT_THAT(other.Position(), IsNear(kUp));
}

TEST_F(Tweens, AnEndlessPunchKeepsSwingingAboutWhereItBegan) {
    burner.seq.Punch(flame, kUp, 1, 10, 0.5f).Endless();
    RunSeconds(3);
    // Thirty frames of 1/30 s cover one second, the length of one punch, so the box catches both
    // extremes of the swing.
    Box reach;
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames();
        reach.Add(flame.LocalPosition());
    }
    EXPECT_THAT(reach.max, IsNear(Vec3{1, 0.85f, 0}, 0.05f));
    EXPECT_THAT(reach.min, IsNear(Vec3{1, -0.38f, 0}, 0.05f));
}

}  // namespace
}  // namespace kiramo
