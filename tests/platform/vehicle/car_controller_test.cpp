/*
 * Drives a simulated car over a flat floor and checks its suspension, engine, brakes, steering,
 * rescue from bad positions, lamps, sounds, dents and camera. The fixture builds floor, body,
 * shell and four wheels; the tests set throttle, brake, steering or velocity, run frames or
 * seconds, and read the result. Parts added by a test go on inside a block of their own, so that
 * its Assembly ends before the first frame. Lengths are in metres and the car faces +z, so
 * whatever is behind it has a negative z.
 */
#include "platform/vehicle/car_controller.h"

#include <cmath>
#include <limits>

#include "platform/audio/sound_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "platform/vehicle/car_engine_audio.h"
#include "platform/vehicle/car_mesh_damage.h"
#include "platform/vehicle/car_tyre_effects.h"
#include "platform/vehicle/driving_camera_rig.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

constexpr float kMass = 1000, kSpring = 30000, kRadius = 0.3f, kTravel = 0.2f;

/// A box of a car on four wheels over a wide floor, facing +z; the front two steer and all four drive.
class CarTest : public EngineTest {
protected:
    CarTest() {
        // One metre thick and centred at -0.5, so its top is at y = 0, the height the wheel checks
        // count from.
        SceneObject::Create("Floor", {0, -0.5f, 0}).Add<Collider>(BoxShape{{400, 1, 400}});
        // Lives until the constructor returns, so the controller has its full list of wheels by
        // the time the assembly ends.
        Assembly assembly;
        car = &SceneObject::Create("Car", {0, 0.1f, 0});
        body = &car->Add<PhysicsBody>();
        body->mass = kMass;
        car->AddChild("Shell", {0, 0.75f, 0}).Add<Collider>(BoxShape{{1.5f, 0.6f, 3.6f}});
        controller = &car->Add<CarController>();
        for (const Vec3& at :
             {Vec3{-0.7f, 0.45f, 1.2f}, Vec3{0.7f, 0.45f, 1.2f}, Vec3{-0.7f, 0.45f, -1.2f}, Vec3{0.7f, 0.45f, -1.2f}}) {
            CarWheel& wheel = car->AddChild("Wheel", at).Add<CarWheel>();
            wheel.radius = kRadius;
            wheel.suspensionDistance = kTravel;
            wheel.spring = kSpring;
            wheel.damper = 3000;
            wheel.grip = 2;
            wheels.push_back(&wheel);
            // The first two wheels have z = 1.2 and steer, the last two do not. Tests rely on this
            // order when they take wheels[0] as a front wheel and wheels[2] as a rear one.
            controller->wheels.push_back({.wheel = wheel, .motor = true, .steers = at.z > 0});
        }
    }

    float Speed() const { return controller->Speed(); }
    float Heading() const { return YawOf(car->transform.Forward()); }

    SceneObject* car = nullptr;
    PhysicsBody* body = nullptr;
    CarController* controller = nullptr;
    std::vector<CarWheel*> wheels;
};

TEST_F(CarTest, TheCarSettlesOnItsSpringsWithEachWheelCarryingAQuarter) {
    RunSeconds(3);
    // Each spring holds a quarter of the weight: 1000 x 9.81 / 4 = 2452.5 N, and over 30000 N/m
    // that is a sag of about 0.082 m, well inside the travel of 0.2.
    const float sag = kMass * 9.81f / 4 / kSpring;
    for (const CarWheel* wheel : wheels) {
        ASSERT_TRUE(wheel->IsGrounded());
        EXPECT_NEAR(wheel->Compression(), sag, sag * 0.15f);
        EXPECT_NEAR(wheel->GroundHit()->force, kMass * 9.81f / 4, kMass * 9.81f / 4 * 0.15f);
        // The centre of a wheel on the floor is one radius above it, however far the spring is
        // pressed in.
        EXPECT_NEAR(wheel->WorldPosition().y, kRadius, 0.01f) << "the tyre stands on the floor";
        EXPECT_EQ(wheel->GroundHit()->collider->Object().name, "Floor");
    }
    EXPECT_NEAR(car->transform.Up().y, 1, 1e-3f);
    EXPECT_LT(glm::length(body->Velocity()), 0.05f);
}

TEST_F(CarTest, ThrottlePullsItAwayWithTheWheelsTurningAtTheRoadsPaceAndTheBrakeStopsIt) {
    RunSeconds(1);
    controller->throttle = 1;
    RunSeconds(2);
    EXPECT_GT(Speed(), 6);
    EXPECT_NEAR(Heading(), 0, 1);
    // A wheel that rolls without slipping turns once for each 2 x pi x 0.3 = 1.885 m, so 6 m/s is
    // about 191 turns a minute. The 5 % allowed leaves room for a little slip.
    for (const CarWheel* wheel : wheels)
        EXPECT_NEAR(wheel->Rpm(), Speed() / (2 * kPi * kRadius) * 60, Speed() * 0.05f / (2 * kPi * kRadius) * 60);
    for (const CarWheel* wheel : wheels) EXPECT_GT(wheel->motorTorque, 0);

    controller->throttle = 0;
    controller->brake = 1;
    RunSeconds(2);
    EXPECT_NEAR(Speed(), 0, 0.1f);
    // With the throttle at 0 the motor must let go, or it would work against the brake.
    for (const CarWheel* wheel : wheels) EXPECT_EQ(wheel->motorTorque, 0);
}

TEST_F(CarTest, SteeringRightTurnsItRightAndTheLockNarrowsWithSpeed) {
    RunSeconds(1);
    // Taken before the throttle opens: at rest the full angle is available, and the last check
    // finds it smaller once the car moves.
    EXPECT_NEAR(controller->SteerLock(), controller->maxSteerAngle, 1);
    controller->throttle = 0.5f;
    controller->steering = 1;
    RunSeconds(2);
    // A positive yaw is a turn to the right.
    EXPECT_GT(Heading(), 30);
    EXPECT_GT(wheels[0]->steerAngle, 0);
    EXPECT_EQ(wheels[2]->steerAngle, 0) << "the rear wheels do not steer";
    EXPECT_LT(controller->SteerLock(), controller->maxSteerAngle);
}

TEST_F(CarTest, TheEngineGivesNoMoreBeyondTheTopSpeedEitherWay) {
    controller->topSpeed = 12;
    controller->topReverseSpeed = 4;
    controller->throttle = 1;
    RunSeconds(8);
    EXPECT_NEAR(Speed(), 12, 0.6f);
    // The car still rolls forwards at about 12 here, so within these 8 seconds it has to slow
    // down, stop and then reach its reverse limit.
    controller->throttle = -1;
    RunSeconds(8);
    EXPECT_NEAR(Speed(), -4, 0.4f);
}

TEST_F(CarTest, SwitchedOffItHoldsTheParkingBrakeAndAPushDoesNotRollIt) {
    RunSeconds(1);
    // Left fully open on purpose: switching the controller off must win over it. The torques are
    // read before another frame runs, so SetEnabled itself has to set them.
    controller->throttle = 1;
    controller->SetEnabled(false);
    for (const CarWheel* wheel : wheels) {
        EXPECT_EQ(wheel->motorTorque, 0);
        EXPECT_GT(wheel->brakeTorque, 0);
    }
    // A shove that would roll it a couple of metres on free wheels.
    body->SetVelocity({0, 0, 2});
    // At a steady 2 m/s the car would get 3 m in this time; with the brakes on it must stay under
    // 0.4.
    RunSeconds(1.5f);
    EXPECT_LT(car->transform.Position().z, 0.4f);
    EXPECT_LT(glm::length(body->Velocity()), 0.05f);
}

TEST_F(CarTest, ACarThatFallsOutOfTheWorldIsPutBackAboveWhereItFell) {
    RunSeconds(0.5f);
    // Far below the floor, and away from the start in x and z, so the check can tell a rescue
    // above this spot from a return to the beginning.
    car->transform.SetPosition({30, -12, -40});
    body->SetVelocity({0, -20, 5});
    RunFrames(1);
    // The height becomes 3 while x and z stay. The margin covers what the car falls within the
    // frame.
    EXPECT_THAT(car->transform.Position(), IsNear(Vec3{30, 3, -40}, 0.2f));
    EXPECT_LT(std::abs(body->Velocity().z), 0.01f);
    RunSeconds(3);
    // The wheel mounts sit 0.45 above the car's origin. On the floor they are at radius plus
    // travel less sag, 0.3 + 0.2 - 0.082 = 0.418, so the origin rests at about -0.032, just below
    // the floor's top.
    const float restingHeight = kRadius + kTravel - kMass * 9.81f / 4 / kSpring - 0.45f;
    EXPECT_NEAR(car->transform.Position().y, restingHeight, 0.02f) << "and it lands on its wheels";
    EXPECT_GT(car->transform.Up().y, 0.99f);
}

TEST_F(CarTest, ACarWhosePositionGoesToNoNumberIsPutBackWhereItLastStoodAtRest) {
    controller->throttle = 1;
    RunSeconds(1);
    const Vec3 lastGood = car->transform.Position();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Two coordinates are lost and y stays good, so one sound number must not pass the position as
    // valid.
    car->transform.SetPosition({nan, lastGood.y, nan});
    RunFrames(1);
    const Vec3 now = car->transform.Position();
    // Stops the test here if a coordinate is still not finite, as the checks below would then say
    // nothing useful.
    ASSERT_TRUE(std::isfinite(now.x) && std::isfinite(now.y) && std::isfinite(now.z));
    EXPECT_THAT(now, IsNear(lastGood, 0.2f));
    // Not exactly zero, because the throttle is still fully open.
    EXPECT_LT(std::abs(Speed()), 0.5f) << "put back at rest";
    controller->throttle = 0;
    controller->brake = 1;
    RunSeconds(3);
    EXPECT_LT(std::abs(Speed()), 0.1f) << "and it still drives and brakes afterwards";
    // The wheels must not have kept the bad number in their own state either.
    EXPECT_TRUE(std::isfinite(wheels[0]->WorldRotation().x));
}

TEST_F(CarTest, OnAKinematicBodyTheWheelsOnlyFindTheGroundAndItsOwnCollidersAreNoGround) {
    body->SetKinematic(true);
    // Puts the mounts at 0.05 + 0.45 = 0.5, exactly radius plus travel. The springs hang at full
    // length and the tyres just touch, which must still count as ground.
    car->transform.SetPosition({0, 0.05f, 0});
    RunSeconds(0.2f);
    for (const CarWheel* wheel : wheels) {
        EXPECT_TRUE(wheel->IsGrounded());
        EXPECT_NEAR(wheel->WorldPosition().y, kRadius, 0.01f);
    }
    // A kinematic body is not moved by forces, so neither gravity nor the springs may shift it.
    EXPECT_THAT(car->transform.Position(), IsNear(Vec3{0, 0.05f, 0}));

    // Lifted clear, the rays pass through the car's own shell and meet nothing.
    car->transform.SetPosition({0, 3, 0});
    RunSeconds(0.2f);
    for (const CarWheel* wheel : wheels) {
        EXPECT_FALSE(wheel->IsGrounded());
        EXPECT_NEAR(wheel->Compression(), 0, 1e-4f);
    }
}

TEST_F(CarTest, TheLampsFollowTheBrakeAndTheReverseAndTheHeadLampItsSwitch) {
    CarTyreEffects* effects = nullptr;
    SceneObject *brakeLamp = nullptr, *tailLamp = nullptr, *headLamp = nullptr;
    {
        Assembly assembly;
        effects = &car->Add<CarTyreEffects>();
        effects->brakeLamp = brakeLamp = &car->AddChild("BrakeLamp");
        effects->tailLamp = tailLamp = &car->AddChild("TailLamp");
        effects->headLamp = headLamp = &car->AddChild("HeadLamp");
        // Starts dark, so the switch at the end of the test has something to change.
        headLamp->SetActive(false);
    }
    // The brake lamp lights for a brake above 0 or a throttle below 0, even with the throttle open
    // at the same time. The last case repeats the first, to show that the lamp goes out again.
    const struct {
        float brake, throttle;
        bool braking;
    } kCases[] = {{0, 0, false},    {0, 0.8f, false},   {0.5f, 0, true},
                  {0, -0.3f, true}, {0.2f, 0.8f, true}, {0, 0, false}};
    for (const auto& [brake, throttle, braking] : kCases) {
        controller->brake = brake;
        controller->throttle = throttle;
        RunFrames(1);
        EXPECT_EQ(brakeLamp->IsActiveSelf(), braking) << brake << " " << throttle;
        // The tail lamp is the exact opposite, so one of the two is lit in each case.
        EXPECT_EQ(tailLamp->IsActiveSelf(), !braking) << brake << " " << throttle;
    }
    effects->SetHeadLamp(true);
    // Checked without running a frame: the switch works at once.
    EXPECT_TRUE(headLamp->IsActiveSelf());
    EXPECT_TRUE(effects->IsHeadLampOn());
}

TEST_F(CarTest, ACarSlidingSidewaysSquealsAndStopsSquealingOnceItGrips) {
    SoundSource* squeal = nullptr;
    {
        Assembly assembly;
        CarTyreEffects& effects = car->Add<CarTyreEffects>();
        squeal = &car->AddChild("Tyres").Add<SoundSource>();
        squeal->sound = std::make_shared<Sound>(Sound{"squeal", Samples(4410, 0.1f)});
        effects.skidSound = *squeal;
    }
    RunSeconds(1);
    EXPECT_FALSE(squeal->IsPlaying());
    // Straight across the car, which faces +z, so the tyres slide instead of rolling.
    body->SetVelocity({12, 0, 0});
    RunFrames(2);
    EXPECT_TRUE(squeal->IsPlaying());
    // Time enough for the tyres to use up the sideways speed and grip again.
    RunSeconds(3);
    EXPECT_FALSE(squeal->IsPlaying());
}

TEST_F(CarTest, ADentPushesInOnlyWhatIsNearTheBlowAndRepairPutsItBack) {
    Model* shell = nullptr;
    CarMeshDamage* damage = nullptr;
    {
        Assembly assembly;
        auto mesh = std::make_shared<Mesh>();
        // A row of 21 points along the car, from z = -1.8 at the rear to -1.8 + 20 x 0.18 = 1.8 at
        // the front.
        for (int i = 0; i <= 20; ++i) mesh->vertices.push_back({{0, 0.75f, -1.8f + 0.18f * static_cast<float>(i)}});
        shell = &car->AddChild("Painted").Add<Model>(mesh);
        damage = &car->Add<CarMeshDamage>();
        damage->models = {*shell};
    }
    const MeshPtr built = shell->GetMesh();
    const Vec3 builtEnd = built->vertices.back().position;
    // Dent takes its point in world space, hence PointToWorld. The blow meets the front point and
    // pushes backwards by 0.5, more than maxDent, so the cap decides how far the point moves.
    damage->Dent(car->transform.PointToWorld({0, 0.75f, 1.8f}), {0, 0, -1}, 0.5f);
    ASSERT_TRUE(damage->IsDented());
    const MeshPtr dented = shell->GetMesh();
    EXPECT_NEAR(dented->vertices.back().position.z, builtEnd.z - damage->maxDent, 1e-4f)
        << "no deeper than the deepest";
    EXPECT_EQ(dented->vertices.front().position, built->vertices.front().position) << "the far end is untouched";
    EXPECT_EQ(built->vertices.back().position, builtEnd) << "the built mesh, which other cars share, is left alone";
    damage->Repair();
    // Compares the pointers: the model gets the built mesh itself back, not a copy with the same
    // points.
    EXPECT_EQ(shell->GetMesh(), built);
    EXPECT_FALSE(damage->IsDented());
}

TEST_F(CarTest, TheEngineNoteClimbsWithSpeedAndTheCameraGoesRoundItsViews) {
    CarEngineAudio* audio = nullptr;
    DrivingCameraRig* rig = nullptr;
    Camera* camera = nullptr;
    {
        Assembly assembly;
        audio = &car->Add<CarEngineAudio>();
        SceneObject& rigObject = SceneObject::Create("Rig");
        camera = &rigObject.AddChild("Camera").Add<Camera>();
        rig = &rigObject.Add<DrivingCameraRig>();
        rig->target = car->transform;
    }
    // Starting from 0, the first round also demands a pitch above zero for a standing car.
    float last = 0;
    for (float speed : {0.0f, 5.0f, 15.0f, 30.0f, 40.0f}) {
        EXPECT_GT(audio->PitchFor(speed, 0), last);
        last = audio->PitchFor(speed, 0);
    }
    // Faster than the speeds above and with the second argument at 1, the pitch must still stop at
    // its top.
    EXPECT_LE(audio->PitchFor(80, 1), audio->topPitch);

    RunFrames(1);
    const Vec3 eye = camera->GetTransform().Position();
    EXPECT_LT(eye.z, -3) << "behind the car";
    EXPECT_GT(eye.y, 1);
    // There are three views, starting from 0, so the third step comes back to the beginning.
    for (int expected : {1, 2, 0}) {
        rig->NextView();
        EXPECT_EQ(rig->ViewIndex(), expected);
    }
    rig->SetEnabled(false);
    // A place the rig would not choose: if it still ran, the next frame would pull the camera back
    // behind the car.
    camera->GetTransform().SetPosition({5, 5, 5});
    RunFrames(1);
    EXPECT_THAT(camera->GetTransform().Position(), IsNear(Vec3{5, 5, 5})) << "switched off, it leaves the camera be";
}

TEST_F(CarTest, AWallBehindTheCarBringsTheCameraInOnTheCarsSideOfIt) {
    // 0.4 thick around z = -7, so the side towards the car is at z = -6.8.
    SceneObject::Create("Wall", {0, 3, -7}).Add<Collider>(BoxShape{{20, 6, 0.4f}});
    // A loose box floating behind it, in the far view's way, is no wall.
    SceneObject& box = SceneObject::Create("Box", {0, 3.8f, -3});
    box.Add<Collider>(BoxShape{{1, 1, 1}});
    // The wall has a collider alone, while the box has a body as well, and that sets the two
    // apart. Without gravity the box stays in the camera's way.
    box.Add<PhysicsBody>().SetUsesGravity(false);
    Camera* camera = nullptr;
    DrivingCameraRig* rig = nullptr;
    {
        Assembly assembly;
        SceneObject& rigObject = SceneObject::Create("Rig");
        camera = &rigObject.AddChild("Camera").Add<Camera>();
        rig = &rigObject.Add<DrivingCameraRig>();
        rig->target = car->transform;
    }
    struct Case {
        int view;
        float nearest, farthest;  ///< Of the lens's z.
    };
    // The near view is clear of the wall; the far one would be 10 m back, through it; the driver's is inside the car.
    for (const Case& c : {Case{0, -5.9f, -5.7f}, Case{1, -6.8f, -6}, Case{2, -0.1f, 0.1f}}) {
        rig->SetView(c.view);
        RunFrames(1);
        const float z = camera->GetTransform().Position().z;
        EXPECT_GT(z, c.nearest) << "view " << c.view;
        EXPECT_LT(z, c.farthest) << "view " << c.view;
    }
}

}  // namespace
}  // namespace kiramo
