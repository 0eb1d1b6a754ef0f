/*
 * Builds ragdolls and single joints, steps the engine and reads the transforms back. GoLimp turns
 * a table of bones into nested objects with colliders and bodies, joined from the hips down.
 * Bodies and bones share an index, which lets WidestJointGap compare where a bone is with where
 * the table put it.
 */
#include "physics_fixture.h"
#include "platform/physics/swing_twist_joint.h"

namespace kiramo {
namespace {

using Limits = SwingTwistJoint::Limits;

struct RagdollBone {
    std::string name;
    int parent;
    Vec3 offset;
    ColliderShape shape;
    Vec3 center;
    float mass;
    Limits limits;
};

// Parents stand before their children, because GoLimp looks a parent's body up by index while it
// is still filling the list. Heights add up from the feet: hips at 0.85, thigh 0.05 lower, shin
// 0.4 lower again, so the shin hinges at 0.4.
std::vector<RagdollBone> ElevenBones() {
    const CapsuleShape arm{0.04f, 0.26f}, leg{0.06f, 0.4f};
    std::vector<RagdollBone> bones = {
        {"hips", -1, {0, 0.85f, 0}, BoxShape{{0.26f, 0.16f, 0.16f}}, {}, 3, {}},
        {"spine",
         0,
         {0, 0.1f, 0},
         BoxShape{{0.28f, 0.34f, 0.16f}},
         {0, 0.17f, 0},
         4,
         {kRight, kForward, -20, 30, 15, 15}},
        {"head", 1, {0, 0.38f, 0}, SphereShape{0.12f}, {0, 0.1f, 0}, 1, {kRight, kForward, -30, 40, 25, 40}}};
    for (const float side : {-1.0f, 1.0f}) {
        // The upper arm gets this index, 3 on the first side and 7 on the second, and the thigh
        // comes two after it.
        const int next = static_cast<int>(bones.size());
        bones.insert(
            bones.end(),
            {{"upper arm", 1, {0.16f * side, 0.3f, 0}, arm, {0, -0.13f, 0}, 1, {kRight, kForward, -120, 40, 70, 30}},
             {"lower arm", next, {0, -0.26f, 0}, arm, {0, -0.13f, 0}, 0.5f, {kRight, kForward, -120, 0, 0, 0}},
             {"thigh", 0, {0.08f * side, -0.05f, 0}, leg, {0, -0.2f, 0}, 3, {kRight, kForward, -80, 20, 30, 10}},
             {"shin", next + 2, {0, -0.4f, 0}, leg, {0, -0.2f, 0}, 1.5f, {kRight, kForward, 0, 110, 0, 0}}});
    }
    return bones;
}

class PhysicsJoints : public PhysicsTest {
protected:
    /// Adds each part to a living body and sets it up afterwards, as the game does.
    std::vector<Ref<PhysicsBody>> GoLimp(SceneObject& root) {
        std::vector<Ref<PhysicsBody>> bodies;
        for (const RagdollBone& bone : bones) {
            SceneObject& object =
                (bone.parent < 0 ? root : bodies[bone.parent]->Object()).AddChild(bone.name, bone.offset);
            object.Add<Collider>(bone.shape, bone.center);
            PhysicsBody& body = object.Add<PhysicsBody>();
            body.mass = bone.mass;
            bodies.push_back(body);
            // The hips get no joint, but their body is already in the list, so the indices still
            // match the bones.
            if (bone.parent < 0) continue;
            SwingTwistJoint& joint = object.Add<SwingTwistJoint>();
            joint.limits = bone.limits;
            joint.Connect(bodies[bone.parent]);
        }
        return bodies;
    }

    float WidestJointGap(const std::vector<Ref<PhysicsBody>>& bodies) const {
        // A local position is measured from the parent bone, so it keeps the table's offset
        // however the figure tumbles, and a distance from it is a joint pulled apart. The loop
        // starts past the hips, which have no joint.
        float widest = 0;
        for (std::size_t i = 1; i < bones.size(); ++i)
            widest = std::max(widest, glm::distance(bodies[i]->GetTransform().LocalPosition(), bones[i].offset));
        return widest;
    }

    const std::vector<RagdollBone> bones = ElevenBones();
};

TEST_F(PhysicsJoints, ARagdollFallsHoldsTogetherAndSettlesHoweverItIsHit) {
    const Vec3 blows[] = {{0, 0, 1}, {-2, 0, -1}, {6, 4, 0}, {0, 8, -12}, {5, -30, 5}, {25, 6, 25}};
    for (const bool onMesh : {false, true}) {
        for (const Vec3& blow : blows) {
            SCOPED_TRACE(testing::PrintToString(blow) + (onMesh ? " on a mesh" : ""));
            Restart();
            onMesh ? AddScenery("tiles", Tiles(40, 19), {}) : AddGround();
            SceneObject& root = SceneObject::Create("pupil", {200, 0.02f, -200}, FromEuler(0, 35, 0));
            root.Add<PhysicsBody>().SetFrozen(Freeze::Position);
            const std::vector<Ref<PhysicsBody>> bodies = GoLimp(root);
            for (const Ref<PhysicsBody>& body : bodies)
                body->ApplyForceAt(blow, PositionOf(*bodies[1]), Push::VelocityChange);

            for (int step = 0; step < 600 && !bodies[0]->IsAsleep(); ++step) {
                RunSteps();
                // The first two blows, of length 1 and about 2.2, may open a joint by less than
                // 0.06, the harder ones by less than 0.3. 600 steps of 0.02 s give the ragdoll
                // twelve seconds to fall asleep.
                ASSERT_LT(WidestJointGap(bodies), glm::length(blow) < 5 ? 0.06f : 0.3f) << step;
            }
            EXPECT_LT(WidestJointGap(bodies), 0.01f);
            EXPECT_TRUE(bodies[0]->IsAsleep());
            for (const Ref<PhysicsBody>& body : bodies) {
                // The lowest point of a bone may lie between -0.01 and 0.49: not sunk into the
                // ground, nor left hanging above it.
                EXPECT_NEAR(ColliderOf(*body).Bounds().min.y, 0.24f, 0.25f) << body->Object().name;
            }
            EXPECT_EQ(root.transform.Position(), (Vec3{200, 0.02f, -200}));
        }
    }
}

TEST_F(PhysicsJoints, EachLimitHoldsAboutItsOwnAxisAndRemovingTheJointLetsGo) {
    const std::pair<Vec3, float> cases[] = {{kRight, 70}, {-kRight, 10}, {kUp, 20}, {-kUp, 20}, {kForward, 50}};
    for (const auto& [axis, limit] : cases) {
        Restart();
        const Quat rest = FromEuler(10, 80, 30);
        PhysicsBody &post = AddBody("post", kCrate, {}), &arm = AddBody("arm", kBall, {0.3f, 0, 0}, rest);
        post.SetKinematic(true);
        arm.angularDrag = 5;
        SwingTwistJoint& joint = arm.Object().Add<SwingTwistJoint>();
        joint.limits = {.lowTwist = -10, .highTwist = 70, .swing = 20, .crossSwing = 50};
        joint.Connect(post);
        for (int step = 0; step < 100; ++step) {
            arm.ApplyLocalTorque(axis * 4.0f);
            RunSteps();
        }
        // Taking the rest pose out leaves the turn in the arm's own axes. The dot product gives it
        // a sign, so a turn the wrong way comes out negative: torque about -kRight must read 10,
        // from lowTwist, and about kRight 70, from highTwist.
        const Quat turn = glm::conjugate(rest) * arm.GetTransform().Rotation();
        EXPECT_NEAR(glm::dot(glm::axis(turn), axis) * Degrees(glm::angle(turn)), limit, 3);
        EXPECT_THAT(PositionOf(arm), IsNear(Vec3{0.3f, 0, 0}));

        RunSeconds(5);
        ASSERT_TRUE(arm.IsAsleep());
        // The arm is asleep here, so it has to wake to follow the post up by 1.
        post.GetTransform().Move(kUp);
        RunSeconds(5);
        EXPECT_THAT(PositionOf(arm), IsNear(Vec3{0.3f, 1, 0}));
        Destroy(joint);
        RunSeconds(1);
        EXPECT_LT(PositionOf(arm).y, 0);
    }
}

TEST_F(PhysicsJoints, TakingARagdollApartInMidFallLeavesTheBonesWhereTheyAre) {
    SceneObject& root = SceneObject::Create("pupil");
    const std::vector<Ref<PhysicsBody>> bodies = GoLimp(root);
    RunSteps(10);
    for (const Ref<Component>& component : root.GetAllInChildren<Component>()) Destroy(component);
    RunSteps();
    const Vec3 hips = root.Child(0).transform.Position();
    RunSteps(10);
    // The hips started at 0.85, so this proves they were falling when taken apart. The exact
    // comparison after it fails if anything still moves them.
    EXPECT_LT(hips.y, 0.7f);
    EXPECT_EQ(root.Child(0).transform.Position(), hips);
}

}  // namespace
}  // namespace kiramo
