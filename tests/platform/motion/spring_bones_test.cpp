#include "platform/motion/spring_bones.h"

#include <gtest/gtest.h>

#include "platform/scene/scene_object.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

constexpr float kNear = 1e-5f;

/// A bone at the origin that points along +x at its tip, a metre away.
class SpringBones : public EngineTest {
protected:
    SceneObject& bone = SceneObject::Create("bone");
    SceneObject& end = bone.AddChild("end", {1, 0, 0});
    Quat rest{};
    SpringRest measured = MeasureSpringRest(bone.transform, end.transform);
    Vec3 tip{1, 0, 0}, previous{1, 0, 0};

    void Step(const SpringSettings& settings, std::vector<SpringSphere> spheres = {}) {
        StepSpringBone(bone.transform, rest, measured, tip, previous, settings, spheres);
    }
    /// Where the bone now points its tip, in the world.
    Vec3 Pointing() const { return bone.transform.Rotation() * measured.axis; }
};

TEST_F(SpringBones, AtRestATipSettlesAlongItsRestDirectionPulledALittleDownAndHeldAtLength) {
    EXPECT_THAT(measured.axis, IsNear(Vec3{1, 0, 0}));
    EXPECT_FLOAT_EQ(measured.length, 1);
    const SpringSettings settings;  // Stiffness 0.01, drag 0.4, a pull of 0.0001 down.
    Step(settings);
    // The first step from rest: 2C - P + F = (1.01, -0.0001, 0), held at a metre.
    const Vec3 first = Vec3{1.01f, -0.0001f, 0} / std::sqrt(1.01f * 1.01f + 0.0001f * 0.0001f);
    EXPECT_THAT(tip, IsNear(first, kNear));
    EXPECT_THAT(previous, IsNear(Vec3{1, 0, 0}, kNear));
    EXPECT_THAT(Pointing(), IsNear(first, kNear)) << "the bone turns to its tip";
    for (int step = 0; step < 300; ++step) Step(settings);
    // Where stiffness and pull balance: along 0.01 forward and 0.0001 down.
    EXPECT_THAT(tip, IsNear(Normalized(Vec3{0.01f, -0.0001f, 0}), kNear));
    EXPECT_NEAR(glm::length(tip), 1, kNear);
}

TEST_F(SpringBones, WithoutStiffnessATipHangsUnderItsPullAlone) {
    const SpringSettings settings{.stiffness = 0, .drag = 0.4f, .pull = {0, -0.01f, 0}};
    for (int step = 0; step < 600; ++step) {
        Step(settings);
        ASSERT_NEAR(glm::distance(tip, bone.transform.Position()), 1, kNear) << "held at length, step " << step;
    }
    EXPECT_THAT(tip, IsNear(Vec3{0, -1, 0}, 1e-3f));
    EXPECT_THAT(Pointing(), IsNear(Vec3{0, -1, 0}, 1e-3f));
}

TEST_F(SpringBones, ASpherePushesATipOutByPartOfTheWayAndNotAtItsCentreOrEdge) {
    // Without stiffness, drag or pull a tip at rest stays put, unless a sphere moves it. The tip is 0.25 across, so a
    // sphere of 0.25 reaches it from 0.5.
    const SpringSettings still{.stiffness = 0, .drag = 0, .pull = {}, .tipRadius = 0.25f};
    struct Case {
        const char* what;
        Vec3 centre;
        Vec3 after;
    };
    const Case cases[] = {
        {"at the sphere's centre", {1, 0, 0}, {1, 0, 0}},
        {"on the edge", {1, -0.5f, 0}, {1, 0, 0}},
        {"clear of it", {1, -0.6f, 0}, {1, 0, 0}},
        // 0.3 from the centre of 0.5: pushed by 0.4 of its 0.3 offset, to (1, 0.12, 0), then held at a metre.
        {"inside", {1, -0.3f, 0}, Normalized(Vec3{1, 0.12f, 0})},
    };
    for (const Case& c : cases) {
        tip = previous = {1, 0, 0};
        Step(still, {{c.centre, 0.25f}});
        EXPECT_THAT(tip, IsNear(c.after, kNear)) << c.what;
    }
}

TEST_F(SpringBones, ATipLagsBehindItsBoneWhenTheBodyTurnsAndComesBack) {
    SceneObject& body = SceneObject::Create("body");
    bone.SetParent(body);
    const SpringSettings settings;
    for (int step = 0; step < 300; ++step) Step(settings);
    const Vec3 hung = tip;
    body.transform.SetRotation(FromEuler(0, 30, 0));
    Step(settings);
    const Vec3 carried = body.transform.Rotation() * hung;
    EXPECT_GT(glm::distance(tip, carried), 0.05f) << "it stays behind at first";
    for (int step = 0; step < 800; ++step) Step(settings);
    EXPECT_THAT(tip, IsNear(carried, 1e-4f)) << "and swings back to where it hangs";
}

/// A chain of three bones and an end, hanging from a holder a metre up, with a ball beside its end.
class SpringChainsTest : public EngineTest {
protected:
    SceneObject& holder = SceneObject::Create("holder", {0, 1, 0});
    SceneObject& first = holder.AddChild("first");
    SceneObject& second = first.AddChild("second", {0, -0.2f, 0});
    SceneObject& third = second.AddChild("third", {0, -0.2f, 0});
    SceneObject& end = third.AddChild("end", {0, -0.2f, 0});
    SpringChains& chains = holder.Add<SpringChains>();
};

TEST_F(SpringChainsTest, AChainSwingsAfterItsHolderAndHangsStillAgainWithItsSettingsFromRootToTip) {
    chains.chains.push_back({.bones = {first.transform, second.transform, third.transform, end.transform},
                             .atRoot = {.stiffness = 0.02f, .drag = 0.5f},
                             .atTip = {.stiffness = 0.004f, .drag = 0.2f}});
    RunFrames(1);
    ASSERT_EQ(chains.Bones().size(), 3u);
    EXPECT_FLOAT_EQ(chains.Bones()[0].settings.stiffness, 0.02f);
    EXPECT_FLOAT_EQ(chains.Bones()[1].settings.drag, 0.35f);
    EXPECT_FLOAT_EQ(chains.Bones()[2].settings.stiffness, 0.004f);
    RunFrames(60);
    const Vec3 hung = end.transform.Position() - holder.transform.Position();

    holder.transform.Move({0.3f, 0, 0});
    RunFrames(3);
    EXPECT_LT(end.transform.Position().x - holder.transform.Position().x, -0.05f) << "the end trails behind";
    RunFrames(240);
    EXPECT_THAT(end.transform.Position() - holder.transform.Position(), IsNear(hung, 1e-3f));

    // Switched off, the bones stand as they stood; put at rest, they hang straight from the holder.
    chains.SetEnabled(false);
    holder.transform.Move({0.3f, 0, 0});
    chains.PutBonesAtRest();
    RunFrames(2);
    EXPECT_THAT(end.transform.Position(), IsNear(holder.transform.Position() + Vec3{0, -0.6f, 0}));
}

TEST_F(SpringChainsTest, ABallKeepsTheEndOfAChainOutOfItAsTheHolderSwingsItThrough) {
    chains.chains.push_back(
        {.bones = {first.transform, second.transform, third.transform, end.transform}, .atTip = {.tipRadius = 0.02f}});
    chains.chains.back().atRoot.tipRadius = 0.02f;
    SceneObject& ball = SceneObject::Create("ball", {0.25f, 0.45f, 0});
    chains.spheres.push_back({ball.transform, 0.15f});
    RunFrames(1);
    // The holder sweeps the chain's foot toward the ball and past it.
    float nearest = 1;
    for (int frame = 0; frame < 30; ++frame) {
        holder.transform.Move({0.02f, 0, 0});
        RunFrames(1);
        nearest = std::min(nearest, glm::distance(end.transform.Position(), ball.transform.Position()));
    }
    EXPECT_GT(nearest, 0.1f) << "pushed out each step, if never quite to the edge at once";
}

}  // namespace
}  // namespace kiramo
