#include "platform/character/foot_placement.h"

#include "platform/animation/skeleton.h"
#include "platform/character/character_mover.h"
#include "platform/physics/collider.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

constexpr float kAnkleHeight = 0.08f;  ///< Of the figure below, over its soles.
constexpr float kStep = 0.2f;

/// Hips, and two legs with a little bend at the knee, standing on its origin.
SceneObject& MakeLegs() {
    SceneObject& body = SceneObject::Create("body");
    Skeleton& skeleton = body.Add<Skeleton>();
    SceneObject& hips = body.AddChild("hips", {0, Skeleton::kStandardHipHeight, 0});
    skeleton.SetBone(Bone::Hips, hips.transform);
    const Bone bones[2][3] = {{Bone::LeftUpperLeg, Bone::LeftLowerLeg, Bone::LeftFoot},
                              {Bone::RightUpperLeg, Bone::RightLowerLeg, Bone::RightFoot}};
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? -0.1f : 0.1f;
        SceneObject& leg = hips.AddChild("leg", {x, 0, 0});
        SceneObject& knee = leg.AddChild("knee", {0, -0.4f, 0.03f});
        SceneObject& ankle = knee.AddChild("ankle", {0, -0.37f, -0.03f});
        skeleton.SetBone(bones[side][0], leg.transform);
        skeleton.SetBone(bones[side][1], knee.transform);
        skeleton.SetBone(bones[side][2], ankle.transform);
    }
    return body;
}

/// A floor at height 0 with a step of kStep east of x 0.02: a body at the origin stands with its right foot on it.
class FootPlacements : public EngineTest {
protected:
    FootPlacements() {
        Solid({-5, -1, -5}, {5, 0, 5});
        Solid({0.02f, 0, -5}, {5, kStep, 5});
    }

    void Solid(const Vec3& min, const Vec3& max) {
        SceneObject::Create("solid", (min + max) / 2.0f).Add<Collider>(BoxShape{max - min});
    }
    SceneObject& Stand(const Vec3& at, bool placed) {
        SceneObject& body = MakeLegs();
        body.transform.SetPosition(at);
        body.Add<CharacterMover>();
        if (placed) body.Add<FootPlacement>();
        RunSeconds(0.5f);
        return body;
    }
    static float Ankle(const SceneObject& body, Bone bone) { return body.Get<Skeleton>()->Find(bone)->Position().y; }
};

TEST_F(FootPlacements, EachFootStandsOnTheGroundUnderIt) {
    // With its middle on the lower floor the body stands at 0 and lifts its right foot onto the step; with its middle
    // on the step it stands at the step's height, and sinks its hips for the left foot to reach the floor.
    for (const Vec3& at : {Vec3{-0.01f, 0.3f, -2}, Vec3{0.05f, 0.3f, 2}}) {
        SCOPED_TRACE(at.x);
        const SceneObject& body = Stand(at, true);
        EXPECT_NEAR(Ankle(body, Bone::LeftFoot), kAnkleHeight, 0.01f);
        EXPECT_NEAR(Ankle(body, Bone::RightFoot), kStep + kAnkleHeight, 0.01f);
    }
}

TEST_F(FootPlacements, WithoutItBothFeetKeepToTheBody) {
    const SceneObject& body = Stand({0.05f, 0.3f, 0}, false);
    EXPECT_NEAR(Ankle(body, Bone::LeftFoot), Ankle(body, Bone::RightFoot), 1e-4f);
}

TEST_F(FootPlacements, LetGoInTheAirAndWhenSwitchedOff) {
    SceneObject& body = Stand({-0.01f, 0.3f, 0}, true);
    const float knee = body.Get<Skeleton>()->Find(Bone::RightLowerLeg)->LocalRotation().w;
    body.Get<CharacterMover>()->Launch(4);
    RunSeconds(0.3f);
    EXPECT_NEAR(Ankle(body, Bone::LeftFoot), Ankle(body, Bone::RightFoot), 1e-3f);

    RunSeconds(1.5f);
    ASSERT_TRUE(body.Get<CharacterMover>()->IsGrounded());
    EXPECT_NEAR(body.Get<Skeleton>()->Find(Bone::RightLowerLeg)->LocalRotation().w, knee, 1e-3f);
    body.Get<FootPlacement>()->SetEnabled(false);
    RunSeconds(0.5f);
    EXPECT_NEAR(Ankle(body, Bone::LeftFoot), Ankle(body, Bone::RightFoot), 1e-4f);
}

}  // namespace
}  // namespace kiramo
