#include "platform/vehicle/steering_agent.h"

#include <gmock/gmock.h>

#include "platform/audio/sound_source.h"
#include "platform/audio/synth.h"
#include "platform/physics/physics_body.h"
#include "support/schoolhouse.h"

// Where a computer driver's agent wants to go: round the classroom of the schoolhouse yard, away from what is just
// ahead, backwards when it is stuck; and the patrol car's siren.
namespace kiramo {
namespace {

class Steering : public Schoolhouse {
protected:
    /// A car-sized body at rest, its nose to +z, that only the test moves.
    SteeringAgent& AddCar(const Vec3& at, float yaw = 0) {
        SceneObject& car = SceneObject::Create("car", at, FromEuler(0, yaw, 0));
        car.Add<Collider>(BoxShape{{1.7f, 1.4f, 4}}, Vec3{0, 0.7f, 0});
        carBody = &car.Add<PhysicsBody>();
        carBody->SetKinematic(true);
        return car.Add<SteeringAgent>();
    }
    Transform& AddTarget(const Vec3& at) { return SceneObject::Create("target", at).transform; }
    static float YawOfDirection(const SteeringAgent& agent) { return YawOf(agent.SteeringDirection()); }

    PhysicsBody* carBody = nullptr;
};

TEST_F(Steering, WithoutAMeshItHeadsStraightForItsTargetAndWithoutATargetNowhere) {
    SteeringAgent& agent = AddCar({-5, 0, -10});
    RunFrames(2);
    EXPECT_EQ(agent.SteeringDirection(), Vec3{});
    agent.target = AddTarget({15, 0, 10});
    RunFrames(2);
    EXPECT_NEAR(YawOfDirection(agent), 45, 0.5f);
    EXPECT_NEAR(agent.DistanceToTarget(), std::sqrt(800.0f), 0.01f);
    EXPECT_FALSE(agent.IsReversing());
}

TEST_F(Steering, OnTheWalkMeshItGoesRoundTheClassroomRatherThanAtItsWall) {
    Bake();
    // South of the classroom, its target due north beyond it: straight on runs into the south wall.
    SteeringAgent& agent = AddCar({4, 0, -6});
    agent.sensorLength = 0.1f;
    agent.target = AddTarget({4, 0, 12});
    RunFrames(2);
    const float yaw = YawOfDirection(agent);
    EXPECT_GT(std::abs(TurnBetween(0, yaw)), 20) << "it would drive into the wall at yaw " << yaw;
}

TEST_F(Steering, ItsFeelersTurnItAwayFromAWallAheadOnTheNearerSide) {
    // A wall across the way, nearer on the left.
    Solid({-12, 0, 4}, {-2, 2, 4.4f});
    Solid({-2, 0, 6}, {8, 2, 6.4f});
    SteeringAgent& agent = AddCar({-2, 0, -2});
    agent.target = AddTarget({-2, 0, 30});
    RunFrames(2);
    EXPECT_TRUE(agent.SensorsHit());
    EXPECT_GT(TurnBetween(0, YawOfDirection(agent)), 5) << "away from the near left, to the right";
    agent.target = {};
    RunFrames(1);
    EXPECT_FALSE(agent.SensorsHit());
}

TEST_F(Steering, StuckForAWhileItBacksOutWithTheNoseSwingingTowardTheTargetThenDrivesOn) {
    SteeringAgent& agent = AddCar({0, 0, -10});
    agent.target = AddTarget({-20, 0, -10});  // To the left.
    RunSeconds(1.0f);
    EXPECT_FALSE(agent.IsReversing());
    RunSeconds(0.7f);
    ASSERT_TRUE(agent.IsReversing());
    // Far behind the nose, on the right: backing with the wheels to the right swings the nose to the left.
    const float turn = TurnBetween(0, YawOfDirection(agent));
    EXPECT_GT(turn, 112.5f);
    EXPECT_LT(turn, 180);
    RunSeconds(1.7f);
    EXPECT_FALSE(agent.IsReversing());
    // Moving, it is not stuck, however long it takes.
    carBody->SetKinematic(false);
    carBody->SetUsesGravity(false);
    for (int frame = 0; frame < 90; ++frame) {
        carBody->SetVelocity({0, 0, 2});
        RunFrames(1);
        ASSERT_FALSE(agent.IsReversing()) << frame;
    }
}

TEST_F(Steering, APatrolCarsSirenRunsWhileItsPoliceAgentIsOnAndTheAgentChasesWhatItIsGiven) {
    SteeringAgent& agent = AddCar({0, 0, -10});
    SoundSource& siren = agent.Object().Add<SoundSource>();
    siren.sound = std::make_shared<Sound>(Sound{"siren", Synth().Add({.pitch = {660}, .length = 0.5f}).Finish()});
    PoliceAgent& police = agent.Object().Add<PoliceAgent>();
    police.siren = siren;
    RunFrames(1);
    EXPECT_TRUE(police.IsSirenOn());
    EXPECT_TRUE(siren.loop);
    Transform& fleeing = AddTarget({10, 0, -10});
    police.Pursue(fleeing);
    RunFrames(1);
    EXPECT_EQ(agent.target, Ref<Transform>(fleeing));
    police.SetEnabled(false);
    RunFrames(1);
    EXPECT_FALSE(police.IsSirenOn());
}

}  // namespace
}  // namespace kiramo
