/*
 * Checks the segway's push as a plain calculation and then the whole ride with a walking stick
 * figure. In the ride tests the figure walks into the segway's trigger, which is what lets the
 * ride ability start. Starting it hands the body over to the segway: parented to the ride point,
 * kinematic, without its capsule. Stopping it has to give all of that back, and a short wait must
 * pass before the next start.
 */
#include "characters/character_status.h"
#include "core/game_layers.h"
#include "platform/character/character_mover.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_body.h"
#include "support/fixtures.h"
#include "support/stick_figure.h"
#include "vehicles/segway/segway_controller.h"
#include "vehicles/segway/segway_ride.h"

namespace kiramo {
namespace {

TEST(SegwayPush, FromRestAnyPartStickPushesFullyForwardAndAFastSegwayIsNotPushed) {
    // Built on its own, without a scene or engine, so PushFor has to work from its arguments and
    // the controller's default fields.
    const SegwayController segway;
    struct Case {
        float stick, lastSpeed, speedNow, push;
    };
    // Apart from the special cases the push is 100 times the stick: 0.03 gives 3 and 0.5 gives 50.
    // Both speeds are squared, as the failure message says. In the last row the earlier speed is
    // low, so the zero push must come from the present speed.
    const Case cases[] = {
        {0.5f, 0, 0, 100},   // A half push from rest is the full start push...
        {1, 0, 0, 100},      // ...and so is a full one.
        {-0.5f, 0, 0, 100},  // Half back from rest still starts forward.
        {-1, 0, 0, -100},    // A full pull backs away.
        {0.03f, 0, 0, 3},    // Too small a lean for the start push.
        {0, 0, 0, 0},        // No stick, no push.
        {0.5f, 2, 2, 50},    // Once going, the stick is the push.
        {1, 9, 10.5f, 0},    // Above the top speed nothing is added.
        {0.5f, 0.5f, 10.5f, 0},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(segway.PushFor(c.stick, c.lastSpeed, c.speedNow), c.push)
            << "stick " << c.stick << ", speed² " << c.lastSpeed << " then " << c.speedNow;
}

/// A stick figure with a mover, a right hand with a sphere collider, and a segway in front of it on a floor.
class SegwayRideTest : public EngineTest {
protected:
    SegwayRideTest() {
        SceneObject::Create("floor", {0, -0.5f, 0}).Add<Collider>(BoxShape{{40, 1, 40}});
        Skeleton& skeleton = MakeStickFigure();
        body = skeleton.Object();
        body->SetLayer(GameLayers::kPlayer);
        SceneObject& hand = body->FindDescendant("arm")->AddChild("hand");
        handCollider = hand.Add<Collider>(SphereShape{0.05f});
        handCollider->SetTrigger(true);
        CharacterStatus& status = body->Add<CharacterStatus>();
        status.HandRtrm = hand.transform;
        mover = body->Add<CharacterMover>();
        ride = body->Add<SegwayRide>();

        SceneObject& object = SceneObject::Create("Segway", {0, 0, 3});
        object.SetLayer(GameLayers::kVehicle);
        object.Add<Collider>(BoxShape{{0.6f, 0.4f, 0.4f}}, Vec3{0, 0.2f, 0});
        // The trigger is deeper than the solid box, so the walker meets it first: it begins at z 3
        // - 0.6 = 2.4, the solid at 2.8.
        object.Add<Collider>(BoxShape{{1.2f, 1.4f, 1.2f}}, Vec3{0, 0.7f, 0}).SetTrigger(true);
        object.Add<PhysicsBody>().mass = 25;
        segway = object.Add<SegwayController>();
        segway->RidePoint = object.AddChild("RidePoint", {0, 0.2f, 0}).transform;
        segway->SetEnabled(false);
        RunFrames(5);
    }

    void WalkUp() {
        mover->Move(0, 1.5f);
        // The limit of 120 frames ends the walk even if the trigger is never met; the tests then
        // fail at their own assertions instead of hanging.
        for (int frame = 0; frame < 120 && !ride->m_TriggerEnter; ++frame) RunFrames(1);
        mover->Move(0, 0);
        RunFrames(10);
    }

    Ref<SceneObject> body;
    Ref<Collider> handCollider;
    Ref<CharacterMover> mover;
    Ref<SegwayRide> ride;
    Ref<SegwayController> segway;
};

TEST_F(SegwayRideTest, OnlyStandingInItsTriggerLetsOneGetOn) {
    EXPECT_FALSE(ride->CanStart());
    EXPECT_FALSE(mover->TryStartAbility(*ride));
    WalkUp();
    ASSERT_TRUE(ride->m_TriggerEnter);
    EXPECT_EQ(ride->m_SegwayController, segway);
    EXPECT_TRUE(ride->CanStart());
}

TEST_F(SegwayRideTest, TheRiderStandsOnTheRidePointAndSteppingOffUndoesItAll) {
    WalkUp();
    ASSERT_TRUE(mover->TryStartAbility(*ride));
    RunFrames(2);
    EXPECT_TRUE(segway->IsEnabled());
    EXPECT_EQ(segway->RidingCharacter, body);
    EXPECT_EQ(body->Parent(), segway->RidePoint->Object());
    EXPECT_THAT(body->transform.Position(), IsNear(segway->RidePoint->Position()));
    EXPECT_TRUE(mover->Body().IsKinematic());
    EXPECT_EQ(mover->GetCapsuleMode(), CapsuleMode::Off);
    EXPECT_TRUE(Physics::AreLayersIgnored(GameLayers::kVehicle, GameLayers::kPlayer));

    ASSERT_TRUE(mover->TryStopAbility(*ride));
    // No frame runs between the stop and these checks, so the undoing has to happen within the
    // call itself.
    EXPECT_FALSE(segway->IsEnabled());
    EXPECT_FALSE(segway->RidingCharacter);
    EXPECT_FALSE(body->Parent());
    EXPECT_FALSE(mover->Body().IsKinematic());
    EXPECT_EQ(mover->GetCapsuleMode(), CapsuleMode::Solid);
    // The setting holds for the two layers as a whole, so left on it would let other players and
    // vehicles pass through each other too.
    EXPECT_FALSE(Physics::AreLayersIgnored(GameLayers::kVehicle, GameLayers::kPlayer));
    EXPECT_NEAR(body->transform.Up().y, 1, 1e-4f);
}

TEST_F(SegwayRideTest, AfterSteppingOffOneCannotGetStraightBackOn) {
    WalkUp();
    ASSERT_TRUE(mover->TryStartAbility(*ride));
    RunFrames(2);
    ASSERT_TRUE(mover->TryStopAbility(*ride));
    RunFrames(1);
    // The body has not walked away, so it is the recent step off that refuses the start, not the
    // distance.
    EXPECT_FALSE(mover->TryStartAbility(*ride));
    RunSeconds(0.2f);
    ASSERT_TRUE(ride->m_TriggerEnter);  // Still standing on it: the trigger has met the body again.
    EXPECT_TRUE(mover->TryStartAbility(*ride));
}

TEST_F(SegwayRideTest, TheHandsColliderIsAsItWasAfterTheRide) {
    WalkUp();
    // The case that starts switched off matters: a ride that simply switched the collider on at
    // its end would pass only the first round.
    for (const bool wasOn : {true, false}) {
        handCollider->SetEnabled(wasOn);
        ASSERT_TRUE(mover->TryStartAbility(*ride));
        EXPECT_FALSE(handCollider->IsEnabled());
        ASSERT_TRUE(mover->TryStopAbility(*ride));
        EXPECT_EQ(handCollider->IsEnabled(), wasOn);
        // Without this wait the second round would start too soon after stepping off and be
        // refused.
        RunSeconds(0.2f);
    }
}

}  // namespace
}  // namespace kiramo
