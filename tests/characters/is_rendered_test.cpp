/*
 * Tests the visibility switch on full bodies that walk, sit or hold a scripted pose. Each body has
 * IsRendered on its mesh child, and turning the camera changes what the switch sees. Out of view,
 * it stops the animator and the controller and lets a walker's path agent carry the body at a
 * raised speed. Back in view, it hands control back, but how much depends on what the body is
 * doing: a seat's hold and a scripted pose both limit it. Two frames follow each turn of the
 * camera, so that the switch has noticed the change before its effects are read.
 */
#include "characters/is_rendered.h"

#include <gtest/gtest.h>

#include "characters/bone_script_animation.h"
#include "characters/controller/seats.h"
#include "characters/controller/sit.h"
#include "characters/controller/sleep.h"
#include "content/kits/solids.h"
#include "platform/animation/animation_player.h"
#include "platform/character/character_mover.h"
#include "platform/character/motion_states.h"
#include "platform/character/path_agent_bridge.h"
#include "platform/navigation/path_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "support/schoolhouse.h"
#include "support/stick_figure.h"

namespace kiramo {
namespace {

/// Bodies in the schoolhouse's yard with their visibility switch on the mesh, before a camera that can turn away.
class VisibilitySwitch : public Schoolhouse {
protected:
    VisibilitySwitch() {
        // Agents need baked navigation data to find a path, so this comes before any body is made.
        Bake();
        camera = SceneObject::Create("Camera", kYard + Vec3{8, 2, -20}).Add<Camera>().Object();
    }

    /// `posed`: held in a scripted bone pose, as the scene's data may have it from the start.
    SceneObject& Body(const Vec3& at, float walk, bool posed = false) {
        // The body has two parts that can move it, the controller and the path agent. Which of
        // them is in charge is what the tests read from the mover's IsEnabled() and the agent's
        // movesBody.
        SceneObject& body = MakeStickFigure().Object();
        body.transform.SetPosition(at);
        const auto set = std::make_shared<AnimationSet>();
        for (const std::string_view parameter : {MotionStates::kForward, MotionStates::kHorizontal, MotionStates::kYaw,
                                                 MotionStates::kGrounded, MotionStates::kHeight})
            set->AddParameter(std::string(parameter));
        for (const std::string_view state : {MotionStates::kMovement, MotionStates::kSit}) {
            set->AddState(AnimationLayer::Base, std::string(state), std::make_shared<Clip>(1.0f));
            set->AddState(AnimationLayer::UpperBody, std::string(state), std::make_shared<Clip>(1.0f));
        }
        body.Add<AnimationPlayer>(set);
        body.Add<CharacterMover>();
        body.Add<Sit>();
        body.Add<Sleep>();
        body.Add<PathAgent>().speed = walk;
        body.Add<PathAgentBridge>();
        // Added before any frame has run, so the switch meets a body that is posed from the start.
        if (posed) body.Add<BoneScriptAnimation>();
        SceneObject& mesh = body.AddChild("Mesh");
        mesh.Add<Model>(Solids::Cuboid({0.4f, 1.6f, 0.3f}).Move({0, 0.8f, 0}).Build());
        mesh.Add<IsRendered>().AnimatorStop = true;
        return body;
    }

    void LookAway() { camera->transform.SetRotation(FromEuler(0, 180, 0)); }
    void LookBack() { camera->transform.SetRotation({}); }

    Ref<SceneObject> camera;
};

TEST_F(VisibilitySwitch, AWalkerOffScreenIsCarriedByItsAgentFourTimesAsFastAndComesBackWhole) {
    struct Case {
        float walk, carried;
    };
    // The carried speeds fit four times the walk, held between 4 and 10: 0.8 gives 3.2, raised to
    // 4; 1.5 gives 6 as it is; 3 gives 12, cut to 10.
    for (const Case c : {Case{0.8f, 4}, Case{1.5f, 6}, Case{3, 10}}) {
        SCOPED_TRACE(c.walk);
        SceneObject& body = Body(kYard, c.walk);
        PathAgent& agent = *body.Get<PathAgent>();
        const CharacterMover& mover = *body.Get<CharacterMover>();
        const AnimationPlayer& animator = *body.Get<AnimationPlayer>();
        RunFrames(2);
        // The way is 16 m long, more than the fastest case may cover in its second off screen
        // (under 11 m by the check below), so the agent still has a path when the camera turns
        // back.
        ASSERT_TRUE(agent.SetDestination(kYard + Vec3{16, 0, 0}));
        RunFrames(10);
        ASSERT_TRUE(body.FindChild("Mesh")->Get<IsRendered>()->_isRendered);
        EXPECT_TRUE(mover.IsEnabled());
        EXPECT_FALSE(agent.movesBody) << "seen, the controller walks the body";

        LookAway();
        RunFrames(2);
        EXPECT_FALSE(body.FindChild("Mesh")->Get<IsRendered>()->_isRendered);
        EXPECT_FALSE(animator.IsEnabled());
        EXPECT_FALSE(mover.IsEnabled());
        EXPECT_FLOAT_EQ(agent.speed, c.carried);
        EXPECT_TRUE(agent.movesBody) << "unseen, the agent carries the body";
        EXPECT_EQ(body.Get<PhysicsBody>()->Frozen(), Freeze::All);
        EXPECT_FALSE(mover.Capsule().IsEnabled());
        // Taken after the hand-over to the agent, so the distance covers one second at the carried
        // speed with no walking mixed in.
        const Vec3 from = body.transform.Position();
        RunSeconds(1);
        const float went = glm::distance(body.transform.Position(), from);
        // For the slowest case the band runs from 2.8 to 4.4 m. That leaves room for a change of
        // pace on the way but rules out the plain walk, which would cover only 0.8 m.
        EXPECT_GT(went, 0.7f * c.carried) << "it went on along its way, at the carried speed";
        EXPECT_LT(went, 1.1f * c.carried);

        LookBack();
        RunFrames(2);
        ASSERT_TRUE(agent.HasPath());
        EXPECT_TRUE(animator.IsEnabled());
        EXPECT_TRUE(mover.IsEnabled());
        EXPECT_FLOAT_EQ(agent.speed, c.walk);
        EXPECT_FALSE(agent.movesBody);
        EXPECT_TRUE(body.Get<PathAgentBridge>()->IsEnabled());
        EXPECT_FALSE(body.Get<PhysicsBody>()->IsKinematic());
        // The full freeze used off screen has to be loosened to rotation only: the body can move
        // again under its controller but cannot tip over.
        EXPECT_EQ(body.Get<PhysicsBody>()->Frozen(), Freeze::Rotation);
        EXPECT_EQ(mover.GetCapsuleMode(), CapsuleMode::Solid);
        Destroy(body);
        RunFrames(1);
    }
}

TEST_F(VisibilitySwitch, ABodyOnASeatWithoutCollidersComesBackWithItsCapsuleOffAndItsSeatsHold) {
    SceneObject& body = Body(kYard, 1.5f);
    SceneObject& seatObject = SceneObject::Create("Chair", kYard + Vec3{1, 0, 0});
    SitObject& seat = seatObject.Add<SitObject>();
    seat.SitPosition = seatObject.AddChild("SitPosition").transform;
    seat.MoveInstant = true;
    // These two flags must survive the trip off screen: no colliders while seated, and a body held
    // in place.
    seat.ColliderON = false;
    seat.Freeze = true;
    // Called by hand once the fields are filled in, so that the seat wakes with these values.
    seat.OnWake();
    RunFrames(2);
    body.Get<Sit>()->SetSitObject(seat);
    ASSERT_TRUE(body.Get<CharacterMover>()->TryStartAbility(*body.Get<Sit>()));
    RunFrames(2);
    // Recorded while the body is still in view and required to be All, so that the comparison
    // after the return can tell the seat's hold from the Rotation freeze that a walker gets back.
    const Freeze held = body.Get<PhysicsBody>()->Frozen();
    ASSERT_EQ(held, Freeze::All);

    LookAway();
    RunFrames(2);
    LookBack();
    RunFrames(2);
    EXPECT_TRUE(body.Get<CharacterMover>()->IsEnabled());
    EXPECT_FALSE(body.Get<CharacterMover>()->Capsule().IsEnabled()) << "the seat keeps the sitter's colliders off";
    EXPECT_EQ(body.Get<PhysicsBody>()->Frozen(), held) << "the seat's hold is not loosened to rotation only";
    EXPECT_TRUE(body.Get<Sit>()->IsActive());
}

TEST_F(VisibilitySwitch, ABodyInAScriptedPoseComesBackWithItsAnimatorOnlyAndTheRestStaysOff) {
    SceneObject& body = Body(kYard, 1.5f, true);
    RunFrames(2);
    LookAway();
    RunFrames(2);
    // The controller has to be off here, or finding it off after the return would not show that
    // the switch held it back.
    ASSERT_FALSE(body.Get<CharacterMover>()->IsEnabled());
    LookBack();
    RunFrames(2);
    EXPECT_TRUE(body.Get<AnimationPlayer>()->IsEnabled());
    EXPECT_FALSE(body.Get<CharacterMover>()->IsEnabled());

    // With the pose component disabled, nothing limits the return any more. The camera turns away
    // and back again because the switch acts on a change of view.
    body.Get<BoneScriptAnimation>()->SetEnabled(false);  // The brain takes the body over.
    LookAway();
    RunFrames(2);
    LookBack();
    RunFrames(2);
    EXPECT_TRUE(body.Get<CharacterMover>()->IsEnabled());
}

}  // namespace
}  // namespace kiramo
