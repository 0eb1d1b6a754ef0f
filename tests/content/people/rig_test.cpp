/*
 * Builds a rig for each entry of kBuilds and checks it against that build's proportions. Bones are
 * looked up by kind through the skeleton and, for the head, also by path through the scene tree,
 * and both ways must arrive at the same transform.
 */
#include "content/people/rig.h"

#include <gmock/gmock.h>

#include "platform/scene/scene_object.h"
#include "support/fixtures.h"

namespace kiramo::People {
namespace {

using RigTest = EngineTest;

TEST_F(RigTest, EveryBuildHasTheBonesTheGameLooksUpByPathAndByKind) {
    for (const Build build : kBuilds) {
        SCOPED_TRACE(BuildName(build));
        SceneObject& body = SceneObject::Create(std::string(BuildName(build)));
        const Skeleton& skeleton = BuildRig(body, build);
        const Proportions& p = ProportionsOf(build);

        const Ref<Transform> head = skeleton.Find(Bone::Head);
        // The lines below dereference the head, so a rig without one has to end the test here.
        ASSERT_TRUE(head);
        EXPECT_EQ(&body.FindChild("root/center/groove/upper body/upper body2/neck/head")->transform, head.Get());
        EXPECT_NEAR(head->Position().y, p.head, 1e-5f);
        EXPECT_EQ(skeleton.Find(Bone::LeftHand)->Object().name, "wrist_L");
        EXPECT_EQ(skeleton.Find(Bone::RightFoot)->Object().name, "ankle_R");
        EXPECT_NEAR(skeleton.Size(), p.hip / Skeleton::kStandardHipHeight, 1e-5f);

        // The left arm reaches out along -x, level with the shoulders, and every bone keeps the body's axes.
        const Vec3 leftWrist = skeleton.Find(Bone::LeftHand)->Position();
        EXPECT_NEAR(leftWrist.x, -(p.shoulderApart + p.upperArm + p.lowerArm), 1e-5f);
        EXPECT_NEAR(leftWrist.y, p.shoulder, 1e-5f);
        for (int bone = 0; bone < kBoneCount; ++bone) {
            // A kind for which Find gives nothing is passed over: this loop checks the axes of the
            // bones a build has and doesn't demand a full set.
            if (const Ref<Transform> found = skeleton.Find(static_cast<Bone>(bone))) {
                EXPECT_EQ(found->Rotation(), Quat{}) << found->Object().name;
            }
        }
    }
}

}  // namespace
}  // namespace kiramo::People
