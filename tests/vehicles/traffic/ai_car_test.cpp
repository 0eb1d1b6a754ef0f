/*
 * Feeds a traffic car one physics step at a time and reads what its driver writes to the car
 * controller: steering, throttle, brake and top speed. Each step sets the speed and the tracker's
 * place anew, so a result depends on those inputs plus what the driver remembers, such as how long
 * it has stood before an obstacle. The obstacle sensor is either set by hand or given real
 * colliders to meet. The last tests cover the left or right decision and the waypoint trigger that
 * notices traffic cars.
 */
#include "vehicles/traffic/ai_car.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/clock.h"
#include "platform/vehicle/car_controller.h"
#include "support/fixtures.h"
#include "vehicles/traffic/obstacle_sensor.h"
#include "vehicles/traffic/waypoint.h"

// What a traffic car does with its controller in one physics step, by its speed and where its tracker is.
namespace kiramo {
namespace {

class TrafficCarStep : public EngineTest {
protected:
    TrafficCarStep() {
        SceneObject& object = SceneObject::Create("car");
        body = &object.Add<PhysicsBody>();
        body->SetUsesGravity(false);
        object.Add<Collider>(BoxShape{{1.6f, 1.4f, 4}}, Vec3{0, 0.7f, 0});
        car = &object.Add<CarController>();
        car->maxSteerAngle = 30;
        car->airDrag = car->downforce = 0;
        // Set before the first frame so that the driver finds it and keeps it as MaxSpeedOriginal,
        // the value it gives back when switched off.
        car->topSpeed = 40;
        tracker = &object.AddChild("tracker").Add<TRFX_WaypointTracker>();
        sensor = &object.AddChild("sensor").Add<TRFX_AICarObstacleSensor>();
        driving = &object.Add<TRFX_AICar>();
        driving->tracker = *tracker;
        driving->obstacleSensor = *sensor;
        RunFrames(1);
    }

    /// One physics step at `speed` metres a second along the nose, with the tracker `degrees` to the right of it, 20 m
    /// ahead.
    void Step(float speed, float degrees) {
        // The velocity is along world z and the tracker is turned from world z too, so both match
        // the nose only while the car keeps its first heading.
        body->SetVelocity({0, 0, speed});
        const Vec3 at = body->GetTransform().Position();
        tracker->GetTransform().SetPosition(at + AroundAxis(kUp, degrees) * Vec3{0, 0, 20});
        engine->RunFrame(Clock::kPhysicsStep);
    }

    PhysicsBody* body = nullptr;
    CarController* car = nullptr;
    TRFX_WaypointTracker* tracker = nullptr;
    TRFX_AICarObstacleSensor* sensor = nullptr;
    TRFX_AICar* driving = nullptr;
};

TEST_F(TrafficCarStep, ItSteersLessTheFasterItGoesAndFullyBeyondTheLock) {
    struct Case {
        float speed;
        float degrees;
        float steerScale;  ///< SpeedP.
        float steering;
    };
    // The rows fit a scale of 1 - speed / 8 that stops at 0.2: 4 m/s gives 0.5, 6.4 and 9 both
    // give 0.2. The angle over the lock of 30 is limited to 1 before scaling: 40 degrees at 4 m/s
    // gives 1 x 0.5, not 1.33 x 0.5.
    const Case cases[] = {
        {0, 40, 1, 1},       {4, 40, 0.5f, 0.5f}, {6.4f, 40, 0.2f, 0.2f}, {9, 40, 0.2f, 0.2f}, {0, 12, 1, 0.4f},
        {4, 12, 0.5f, 0.2f}, {0, -40, 1, -1},     {0, -12, 1, -0.4f},     {0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        Step(c.speed, c.degrees);
        EXPECT_NEAR(driving->SpeedP, c.steerScale, 1e-3f) << c.speed << " m/s, " << c.degrees << " degrees";
        EXPECT_NEAR(car->steering, c.steering, 2e-3f) << c.speed << " m/s, " << c.degrees << " degrees";
    }
}

TEST_F(TrafficCarStep, AHardTurnOrABendAheadCapsTheSpeedAndOverTheCapOrBeforeAnObstacleItBrakes) {
    // 50 and 25 km/h in metres a second, about 13.9 and 6.9.
    constexpr float kFull = 50 / 3.6f, kSlow = 25 / 3.6f;
    Step(0, 2);
    EXPECT_FALSE(driving->slowON);
    EXPECT_NEAR(car->topSpeed, kFull, 1e-3f);
    EXPECT_EQ(car->throttle, 1);
    EXPECT_EQ(car->brake, 0);

    Step(0, 9);  // Steering 0.3.
    EXPECT_TRUE(driving->slowON);
    EXPECT_NEAR(car->topSpeed, kSlow, 1e-3f);

    tracker->slowWaypoint = true;
    // Back to 2 degrees, so slowON clears and the lower cap can only come from the waypoint.
    Step(0, 2);
    EXPECT_FALSE(driving->slowON);
    EXPECT_NEAR(car->topSpeed, kSlow, 1e-3f);
    Step(kSlow + 1, 0);
    EXPECT_EQ(car->brake, 1) << "faster than the bend's speed";
    EXPECT_EQ(car->throttle, 0);

    tracker->slowWaypoint = false;
    sensor->obstacleDetected = true;
    // 2 m/s is far below either cap, so only the obstacle can cause this braking.
    Step(2, 0);
    EXPECT_EQ(car->brake, 1);
    EXPECT_EQ(car->throttle, 0);
}

TEST_F(TrafficCarStep, StandingBeforeAWallItBacksAwayWithTheWheelsTurnedAndDrivesOnButItWaitsForABodyForGood) {
    // The sensor's trigger before the nose, as the physics tells it of what it meets.
    sensor->GetTransform().SetLocalPosition({0, 0.7f, 3});
    sensor->Object().Add<Collider>(BoxShape{{1.6f, 1, 2}}).SetTrigger(true);
    // The wall has no physics body, unlike the person further down, and that difference decides
    // between backing away and waiting.
    SceneObject& wall = SceneObject::Create("wall", {0, 0.7f, 3});
    Collider& brick = wall.Add<Collider>(BoxShape{{4, 3, 0.3f}});
    const auto standFor = [&](float seconds) {
        for (float t = 0; t < seconds; t += Clock::kPhysicsStep) Step(0, -30);  // Where it goes lies to the left.
    };
    standFor(TRFX_AICar::kSceneryWaitSeconds - 0.1f);
    EXPECT_EQ(car->brake, 1) << "it waits first";
    EXPECT_EQ(car->throttle, 0);
    // Carries the total about 0.1 s past the waiting time, so the backing has only just begun.
    standFor(0.2f);
    EXPECT_LT(car->throttle, 0) << "then backs";
    EXPECT_EQ(car->brake, 0);
    EXPECT_EQ(car->steering, 1) << "with the wheels turned away from where it goes";
    brick.SetEnabled(false);
    // The backing was already under way, so a full backing time from here is sure to reach its
    // end.
    standFor(TRFX_AICar::kBackingSeconds);
    EXPECT_EQ(car->throttle, 1) << "and drives on";
    EXPECT_LT(car->steering, 0);

    // Someone standing in the way is waited for, however long.
    SceneObject& person = SceneObject::Create("person", {0, 0.7f, 3});
    person.Add<PhysicsBody>().SetUsesGravity(false);
    person.Add<Collider>(BoxShape{{0.5f, 1.7f, 0.5f}});
    // Twice the time after which the wall made it back away.
    standFor(2 * TRFX_AICar::kSceneryWaitSeconds);
    EXPECT_EQ(car->brake, 1);
    EXPECT_EQ(car->throttle, 0);
}

TEST_F(TrafficCarStep, ASteeringThatIsNotANumberBecomesNone) {
    // 0 / 0 is not a number, and comparisons with it are false, so an ordinary limit to -1 and 1
    // could let it through to the wheels.
    car->maxSteerAngle = 0;  // 0 degrees over a lock of 0.
    Step(0, 0);
    EXPECT_EQ(car->steering, 0);
}

TEST_F(TrafficCarStep, SwitchedOffItGivesTheCarBackItsOwnTopSpeedAndResetSpeedGivesTheTownsFullSpeed) {
    EXPECT_EQ(driving->MaxSpeedOriginal, 40);
    Step(0, 20);
    // Makes sure the driver has really changed the top speed, or the check for 40 below would
    // prove nothing.
    ASSERT_NE(car->topSpeed, 40);
    driving->SetEnabled(false);
    EXPECT_EQ(car->topSpeed, 40);
    driving->ResetSpeed();
    EXPECT_NEAR(car->topSpeed, 50 / 3.6f, 1e-3f);

    // Back on, it drives on at its tracker as before.
    driving->SetEnabled(true);
    Step(0, 20);
    EXPECT_GT(car->steering, 0.6f);
    EXPECT_EQ(car->throttle, 1);
}

TEST(TrafficCarSide, AngleDirIsOneToTheRightMinusOneToTheLeftAndNoneAheadOrBehind) {
    EXPECT_EQ(TRFX_AICar::angleDir(kForward, {1, 0, 1}, kUp), 1);
    EXPECT_EQ(TRFX_AICar::angleDir(kForward, {-1, 0, 1}, kUp), -1);
    // Ahead and behind give the same 0, so a caller cannot tell them apart by this result.
    EXPECT_EQ(TRFX_AICar::angleDir(kForward, kForward, kUp), 0);
    EXPECT_EQ(TRFX_AICar::angleDir(kForward, -kForward, kUp), 0);
}

class WaypointTrigger : public EngineTest {};

// The collider lies two levels below the object that carries the driver, so the waypoint has to
// find the car from a child's collider. At z 20 a car 4 m long stays well outside the 1.5 m
// sphere.
TEST_F(WaypointTrigger, ANotesATrafficCarInsideItButNoOtherBody) {
    SceneObject& point = SceneObject::Create("waypoint");
    point.Add<Collider>(SphereShape{1.5f}).SetTrigger(true);
    TRFX_Waypoint& waypoint = point.Add<TRFX_Waypoint>();

    const auto body = [](const char* name, bool traffic) -> SceneObject& {
        SceneObject& car = SceneObject::Create(name, {0, 0, 20});
        car.Add<PhysicsBody>().SetKinematic(true);
        // As a car's colliders lie, below its root.
        car.AddChild("Body").AddChild("Lower").Add<Collider>(BoxShape{{1.6f, 1.2f, 4}});
        if (traffic) car.Add<TRFX_AICar>();
        return car;
    };
    SceneObject& parked = body("parked", false);
    SceneObject& traffic = body("traffic", true);
    RunFrames(2);

    parked.Get<PhysicsBody>()->MoveTo({}, {});
    RunFrames(2);
    EXPECT_FALSE(waypoint.aiCarDetected);
    traffic.Get<PhysicsBody>()->MoveTo({}, {});
    RunFrames(2);
    EXPECT_TRUE(waypoint.aiCarDetected);
    traffic.Get<PhysicsBody>()->MoveTo({0, 0, 20}, {});
    // The parked car still stands in the trigger here, so the flag has to clear when the traffic
    // car leaves, not when the trigger is empty.
    RunFrames(2);
    EXPECT_FALSE(waypoint.aiCarDetected);
}

}  // namespace
}  // namespace kiramo
