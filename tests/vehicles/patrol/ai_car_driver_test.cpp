#include "vehicles/patrol/ai_car_driver.h"

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/sound_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/render/model.h"
#include "platform/scene/clock.h"
#include "platform/vehicle/car_wheel.h"
#include "platform/vehicle/steering_agent.h"
#include "support/fixtures.h"

// The patrol car's driver: how it turns, drives and brakes its wheels for the steering agent, and its lamps and pitch.
namespace kiramo {
namespace {

class PatrolDriver : public EngineTest {
protected:
    PatrolDriver() {
        SceneObject& object = SceneObject::Create("PatoCar(AI)");
        body = &object.Add<PhysicsBody>();
        body->SetUsesGravity(false);
        object.Add<Collider>(BoxShape{{1.6f, 1.4f, 4}}, Vec3{0, 0.7f, 0});
        agent = &object.Add<SteeringAgent>();
        engineSound = &object.Add<SoundSource>();
        driver = &object.Add<AICarDriver>();
        for (const auto& [name, x, z] :
             {std::tuple{"FL", -0.7f, 1.2f}, {"FR", 0.7f, 1.2f}, {"RL", -0.7f, -1.2f}, {"RR", 0.7f, -1.2f}}) {
            CarWheel& wheel = object.AddChild(std::string("Wheel ") + name, {x, 0.5f, z}).Add<CarWheel>();
            const bool front = z > 0;
            driver->wheels.push_back({.wheelCol = wheel, .isAMotorWheel = front, .isASteeringWheel = front});
            (front ? motor : rear).push_back(&wheel);
        }
        driver->gears = {{100, 2}, {300, 1.5f}, {600, 1}};
        rearLights = &object.AddChild("RearLights");
        rearLights->SetActive(false);
        driver->rearLights = *rearLights;
        SceneObject& bar = object.AddChild("SirenLamps");
        for (int lamp = 0; lamp < 3; ++lamp) {
            SceneObject& light = bar.AddChild("lamp " + std::to_string(lamp));
            light.Add<Model>().SetEnabled(lamp == 0);
            driver->SirenLamp.emplace_back(light);
            lamps.push_back(&light);
        }
        target = &SceneObject::Create("target");
        agent->target = target->transform;
        RunFrames(1);
    }

    /// Puts the target `degrees` to the right of the nose, `metres` away, and runs one physics step.
    void Aim(float degrees, float metres = 50) {
        target->transform.SetPosition(body->GetTransform().Position() + AroundAxis(kUp, degrees) * Vec3{0, 0, metres});
        engine->RunFrame(Clock::kPhysicsStep);
    }
    CarWheel& Steering() const { return *motor.front(); }

    PhysicsBody* body = nullptr;
    SteeringAgent* agent = nullptr;
    SoundSource* engineSound = nullptr;
    AICarDriver* driver = nullptr;
    SceneObject* rearLights = nullptr;
    SceneObject* target = nullptr;
    std::vector<CarWheel*> motor, rear;
    std::vector<SceneObject*> lamps;
};

TEST_F(PatrolDriver, TheSteeringWheelsEaseTowardTheAgentsDirectionAndSmallTurnsAreDropped) {
    Aim(20);
    EXPECT_NEAR(driver->currentSteer, 20, 0.1f);
    // Blended by 20 times the step: 40 % of the way in each step.
    EXPECT_NEAR(Steering().steerAngle, 8, 0.1f);
    Aim(20);
    EXPECT_NEAR(Steering().steerAngle, 12.8f, 0.1f);
    EXPECT_EQ(rear.front()->steerAngle, 0);

    // 3 degrees is below 30 x 0.15: the wheels go back toward straight.
    for (int step = 0; step < 20; ++step) Aim(3);
    EXPECT_NEAR(Steering().steerAngle, 0, 0.01f);
    // Far beyond the lock, the lock.
    for (int step = 0; step < 30; ++step) Aim(60);
    EXPECT_NEAR(Steering().steerAngle, 30, 0.05f);
}

TEST_F(PatrolDriver, WithSpeedRelativeSteeringTheLockClosesAtTheTopSpeed) {
    driver->speedRelativeSteer = true;
    body->SetVelocity({0, 0, 120 / 3.6f});
    for (int step = 0; step < 10; ++step) {
        body->SetVelocity({0, 0, 120 / 3.6f});
        Aim(20);
    }
    EXPECT_NEAR(Steering().steerAngle, 0, 0.05f);
}

TEST_F(PatrolDriver, ItBrakesForATargetBehindOnlyWhileSomethingIsInTheWay) {
    Aim(120);
    EXPECT_FALSE(agent->SensorsHit());
    EXPECT_GT(Steering().motorTorque, 0) << "nothing ahead: it sweeps round";
    EXPECT_FALSE(driver->isBraking);

    // A wall near the end of the feelers' reach, which turns the agent's direction by only a few degrees.
    SceneObject::Create("wall", {0, 1, 10}).Add<Collider>(BoxShape{{30, 2, 0.2f}});
    RunFrames(1);
    Aim(120);
    ASSERT_TRUE(agent->SensorsHit());
    EXPECT_EQ(Steering().motorTorque, 0);
    EXPECT_EQ(Steering().brakeTorque, driver->handBrakeTorque);
    EXPECT_TRUE(driver->isBraking);
    EXPECT_TRUE(rearLights->IsActiveSelf());

    Aim(100);
    EXPECT_GT(Steering().motorTorque, 0);
    EXPECT_EQ(Steering().brakeTorque, 0);
    EXPECT_FALSE(rearLights->IsActiveSelf());
}

TEST_F(PatrolDriver, WithoutATargetOrOverTheZonesLimitTheMotorWheelsHoldTheHandBrake) {
    agent->target = {};
    engine->RunFrame(Clock::kPhysicsStep);
    EXPECT_EQ(Steering().motorTorque, 0);
    EXPECT_EQ(Steering().brakeTorque, driver->handBrakeTorque);
    EXPECT_EQ(rear.front()->brakeTorque, 0) << "only the motor wheels";

    agent->target = target->transform;
    SceneObject& zone = SceneObject::Create("zone");
    zone.Add<Collider>(BoxShape{{40, 10, 40}}).SetTrigger(true);
    zone.Add<SpeedLimitZone>().maxSpeed = 40;
    // Without wheels to measure it, the speed is the agent's, in metres a second.
    body->SetVelocity({0, 0, 60});
    RunFrames(1);
    ASSERT_TRUE(driver->limitSpeed);
    EXPECT_EQ(driver->limitedSpeed, 40);
    Aim(0, 80);
    EXPECT_EQ(Steering().motorTorque, 0);
    EXPECT_EQ(Steering().brakeTorque, driver->handBrakeTorque);

    body->SetVelocity({0, 0, 39});
    RunFrames(1);
    Aim(0, 80);
    EXPECT_GT(Steering().motorTorque, 0);

    // Out of the zone, no limit.
    zone.transform.SetPosition({500, 0, 0});
    RunFrames(2);
    EXPECT_FALSE(driver->limitSpeed);
}

TEST_F(PatrolDriver, AStuckAgentBacksOutStoppingFirstAndThenDrivingBackwardInTheFirstGear) {
    // Standing still, far from its target, the agent gives up after a second and a half and backs out.
    Aim(0);
    ASSERT_GT(Steering().motorTorque, 0);
    for (int step = 0; step < 100 && !agent->IsReversing(); ++step) {
        body->SetVelocity({});
        Aim(0);
    }
    ASSERT_TRUE(agent->IsReversing());
    // The step that saw it first stopped the wheels that still pulled forward.
    EXPECT_EQ(Steering().motorTorque, 0);
    EXPECT_EQ(Steering().brakeTorque, driver->handBrakeTorque);
    Aim(0);
    EXPECT_EQ(Steering().motorTorque, -driver->maxTorque * 2);
    EXPECT_EQ(Steering().brakeTorque, 0) << "the agent's direction lies far off the nose";
    EXPECT_TRUE(driver->IsReversing());
    EXPECT_TRUE(rearLights->IsActiveSelf());
}

TEST_F(PatrolDriver, EachGearGivesItsShareOfTheTorqueUpToItsRpm) {
    struct Case {
        float rpm;
        float torque;  ///< As a share of maxTorque.
        int gear;
    };
    driver->currentGear = 0;
    for (const Case& c : {Case{50, 2, 0}, {250, 1.5f, 1}, {599, 1, 2}, {700, 1, 2}}) {
        EXPECT_EQ(driver->GetCurrentTorque(c.rpm), driver->maxTorque * c.torque) << c.rpm << " rpm";
        EXPECT_EQ(driver->currentGear, c.gear) << c.rpm << " rpm";
    }
    driver->currentGear = 1;
    EXPECT_EQ(driver->GetCurrentTorque(700), driver->maxTorque);
    EXPECT_EQ(driver->currentGear, 1) << "above every gear, the gear stays";
}

TEST_F(PatrolDriver, ThePlayersPedalsDriveBrakeAndReverse) {
    driver->controlledByPlayer = true;
    driver->controlType = AICarDriver::ControlTypes::UI_SteerWheel_BTNS;
    driver->SetInputX(0.5f);
    driver->SetInputY(1);
    engine->RunFrame(Clock::kPhysicsStep);
    EXPECT_EQ(Steering().motorTorque, driver->maxTorque * 2);
    EXPECT_EQ(Steering().steerAngle, 15) << "half the lock, at once";

    driver->SetInputY(0);
    engine->RunFrame(Clock::kPhysicsStep);
    EXPECT_EQ(Steering().motorTorque, 0);
    EXPECT_EQ(Steering().brakeTorque, driver->handBrakeTorque);
    EXPECT_TRUE(driver->isBraking);

    driver->currentRPM = 0;
    driver->SetInputY(-1);
    engine->RunFrame(Clock::kPhysicsStep);
    EXPECT_EQ(Steering().motorTorque, -driver->maxTorque * 2);
    EXPECT_TRUE(driver->IsReversing());
}

TEST_F(PatrolDriver, TheSirenLampsLightOneAtATimeInTurn) {
    ASSERT_EQ(driver->SirenLength, 3);
    std::string order;
    int lastLit = -1;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        int lit = -1, count = 0;
        for (int lamp = 0; lamp < 3; ++lamp)
            if (lamps[lamp]->Get<Model>()->IsEnabled()) lit = lamp, ++count;
        ASSERT_EQ(count, 1) << "frame " << frame;
        if (lit != lastLit) order += std::to_string(lit);
        lastLit = lit;
    }
    // A step each 0.2 s and a frame, at 30 frames a second: seven in two seconds.
    EXPECT_EQ(order, "01201201");

    driver->Siren = false;
    const int held = driver->SirenAnime;
    RunSeconds(1);
    EXPECT_EQ(driver->SirenAnime, held);
}

TEST_F(PatrolDriver, TheEnginePitchStaysANumberAtAStandstillEvenInAFrameOfNoTime) {
    engine->RunFrame(0);
    EXPECT_TRUE(std::isfinite(engineSound->pitch));
    EXPECT_NEAR(engineSound->pitch, 1.05f, 1e-4f) << "the first gear's share at 0 km/h, plus the lift";

    // At speed the pitch rises with the share of the gear, and never drops below 0.85.
    body->SetVelocity({0, 0, 30});
    RunFrames(10);
    EXPECT_TRUE(std::isfinite(engineSound->pitch));
    EXPECT_GE(engineSound->pitch, 0.85f);
    EXPECT_LE(engineSound->pitch, 3);
}

}  // namespace
}  // namespace kiramo
