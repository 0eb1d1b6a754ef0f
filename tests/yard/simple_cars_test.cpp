/*
 * Drives the simple car components in a running yard, by keys, by on-screen pedals or by writing
 * their fields, and checks where the vehicle, its wheel models and its springs end up. The cart
 * tests share one path: Lawn starts the playthrough and shows the controls, MakeCart builds a bare
 * cart in it, the test adds the controller under test, and then time passes in Wait. The pitch,
 * anti-roll and ray wheel tests need no controls, so they start a plain playthrough. Distances and
 * angles are checked against bounds, since they come out of a physics simulation.
 */
#include <cmath>

#include "platform/audio/sound_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/render/model.h"
#include "platform/scene/find.h"
#include "platform/vehicle/car_controller.h"
#include "play/playthrough.h"
#include "support/fixtures.h"
#include "vehicles/simple/anti_roll.h"
#include "vehicles/simple/brake_light1.h"
#include "vehicles/simple/car_main_controller.h"
#include "vehicles/simple/controller.h"
#include "vehicles/simple/player_car.h"
#include "vehicles/simple/raycast_wheel.h"
#include "vehicles/simple/raycast_wheel_simple.h"
#include "yard/yard.h"

namespace kiramo {
namespace {

/// Open stretches of the lawn, clear of everything in the yard: the second has room to run north for 20 m.
const Vec3 kLawn{-18, 0, 16}, kLongLawn{-20, 0, -10};

/// A light cart held up over the lawn by four simple ray wheels, facing north, with a model for each wheel.
struct Cart {
    SceneObject& object;
    PhysicsBody& body;
    // Bare transforms for a controller to turn. The ray wheels are separate children at the same
    // corners and are not handed back.
    std::vector<Ref<Transform>> wheelModels;  ///< Front left, front right, rear left, rear right.

    Vec3 Position() const { return object.transform.Position(); }
    float Heading() const { return YawOf(object.transform.Forward()); }
};

// Builds the cart at `at`, a point on the ground, and returns references into the scene, so call
// it once the playthrough exists and do not keep the result beyond it. It adds no controller:
// without one the cart only stands there.
Cart MakeCart(const Vec3& at, bool onRayWheels = true) {
    SceneObject& cart = SceneObject::Create("Cart", at + Vec3{0, 0.22f, 0});
    PhysicsBody& body = cart.Add<PhysicsBody>();
    body.mass = 20;
    body.angularDrag = 3;
    Collider& base = cart.Add<Collider>(BoxShape{{0.8f, 0.2f, 1.4f}}, Vec3{0, 0.15f, 0});
    std::vector<Ref<Transform>> models;
    // The box is centred 0.15 up and is 0.2 high, so lowering the cart by 0.05 puts its underside
    // at 0.15 - 0.1 - 0.05 = 0, level with the lawn.
    if (!onRayWheels) {
        // It slides on a slippery base, on the lawn, so that nothing but its own pushes moves it.
        cart.transform.SetPosition(at + Vec3{0, -0.05f, 0});
        // Under the Least rule the smaller friction of the two touching surfaces counts, so 0 wins
        // whatever the lawn has.
        base.SetSurface({.friction = 0, .frictionRule = Surface::Rule::Least});
    }
    // The order of these corners is the order of Cart::wheelModels, which the tests index by
    // number: 0 and 1 are the front pair, 2 and 3 the rear.
    for (const Vec3& corner :
         {Vec3{-0.5f, 0.05f, 0.6f}, Vec3{0.5f, 0.05f, 0.6f}, Vec3{-0.5f, 0.05f, -0.6f}, Vec3{0.5f, 0.05f, -0.6f}}) {
        models.push_back(cart.AddChild("Wheel model", corner).transform);
        if (!onRayWheels) continue;
        RaycastWheelSimple& wheel = cart.AddChild("Wheel", corner).Add<RaycastWheelSimple>();
        wheel.radius = 0.15f;
        wheel.maxSuspension = 0.25f;
        wheel.spring = 150;
        wheel.damper = 20;
    }
    return {cart, body, models};
}

/// The yard with its driving controls on screen, as they are in a car, though nobody is in one.
struct Lawn {
    Playthrough play{{.registerContent = RegisterYard}};

    Lawn() {
        // The search has to include inactive objects, because the controls are hidden until they
        // are switched on here.
        for (const char* control : {"Wheel", "GasPedal", "BrakePedal"})
            FindByName(control, Search::IncludeInactive)->SetActive(true);
        // Beside the carts, so that she does not walk into them when W moves her too.
        play.Place(kLawn + Vec3{-6, 0, 0}, 0);
    }
};

TEST(SimpleCars, TheTorqueCarGoesByTheKeysAndShowsItsSteeringOnItsFrontWheels) {
    Lawn lawn;
    Cart cart = MakeCart(kLawn);
    Controller* controller = nullptr;
    {
        Assembly assembly;
        controller = &cart.object.Add<Controller>();
        controller->FL = cart.wheelModels[0];
        controller->FR = cart.wheelModels[1];
    }
    lawn.play.Wait(0.5f);
    EXPECT_NEAR(cart.Position().y, 0.22f, 0.06f) << "the ray wheels hold it up";
    // MakeCart leaves the centre of mass alone, and its one box lies at 0.15, so a centre as low
    // as -0.5 has to be set by what was added afterwards.
    EXPECT_THAT(cart.body.CenterOfMass(), IsNear(Vec3{0, -0.5f, 0}));

    lawn.play.KeyDown("W");
    lawn.play.KeyDown("D");
    lawn.play.Wait(1.5f);
    // Read while D is still held, so the front models show full lock; the rear model is read too,
    // to show that steering leaves it straight.
    for (int front : {0, 1}) EXPECT_NEAR(ToEuler(cart.wheelModels[front]->LocalRotation()).y, 30, 0.5f);
    EXPECT_NEAR(ToEuler(cart.wheelModels[2]->LocalRotation()).y, 0, 0.01f);
    lawn.play.KeyUp("D");
    lawn.play.KeyUp("W");
    EXPECT_GT(cart.Position().z - kLawn.z, 2);
    EXPECT_NEAR(cart.Heading(), 0, 3) << "it is pushed, not steered";
}

TEST(SimpleCars, TheTouchTorqueCarDrivesOnThePedalsAndBrakesFullyWithThePedalBack) {
    Lawn lawn;
    Cart cart = MakeCart(kLawn);
    // This controller gets no wheel models, so the test reads only the cart's position and the
    // brake input.
    CarMain::CarMainController& controller = cart.object.Add<CarMain::CarMainController>();
    lawn.play.Press("GasPedal");
    lawn.play.Wait(1.5f);
    lawn.play.Release("GasPedal");
    EXPECT_GT(cart.Position().z - kLawn.z, 2);
    EXPECT_EQ(controller.BrakeInput, 0);
    lawn.play.Press("BrakePedal");
    lawn.play.Wait(0.2f);
    EXPECT_EQ(controller.BrakeInput, 1);
    lawn.play.Release("BrakePedal");
}

// The run has three parts that build on each other: straight ahead up to top speed, a right turn
// with the gas still down, then backing up from a standstill.
TEST(SimpleCars, TheArcadeCarHoldsItsTopSpeedTurnsBackwardWhenReversingAndLightsItsBrakeLight) {
    Lawn lawn;
    // Three seconds at the upper bound of 6.5 make 19.5 m, which still fits into the 20 m of room
    // to the north.
    Cart cart = MakeCart(kLongLawn, false);
    PlayCar::PlayerCar* car = nullptr;
    Model* light = nullptr;
    {
        Assembly assembly;
        cart.object.Add<SoundSource>();
        car = &cart.object.Add<PlayCar::PlayerCar>();
        car->maxSpeed = 6;
        car->turnSpeed = 0.02f;
        // The car holds two references to each front wheel, and both have to name the same model;
        // the rear wheels have one each.
        car->frontLeftWheel = car->LFWheelTransform = cart.wheelModels[0];
        car->frontRightWheel = car->RFWheelTransform = cart.wheelModels[1];
        car->rearLeftWheel = cart.wheelModels[2];
        car->rearRightWheel = cart.wheelModels[3];
        SceneObject& lamp = cart.object.AddChild("Brake light", {0, 0.3f, -0.7f});
        light = &lamp.Add<Model>(std::make_shared<Mesh>());
        BrakeLight1& brakeLight = lamp.Add<BrakeLight1>();
        brakeLight.car = *car;
        brakeLight.m_Renderer = *light;
    }
    lawn.play.Press("GasPedal");
    lawn.play.Wait(3);
    EXPECT_GT(car->mySpeed, 5);
    EXPECT_LT(car->mySpeed, 6.5f) << "the engine stops pushing at its top speed";
    EXPECT_NEAR(cart.Heading(), 0, 5);
    EXPECT_FALSE(light->IsEnabled());

    lawn.play.Press("Wheel");
    lawn.play.Drag("Wheel", {160, 0});
    lawn.play.Wait(1);
    EXPECT_GT(cart.Heading(), 10) << "it turns right";
    EXPECT_NEAR(ToEuler(cart.wheelModels[0]->LocalRotation()).y, 30, 1) << "the left front wheel steers";
    lawn.play.Release("Wheel");
    lawn.play.Release("GasPedal");

    // At its top speed the engine gives nothing either way, and nothing slows the cart on its slippery base.
    cart.body.SetVelocity({});
    cart.body.SetAngularVelocity({});
    lawn.play.Press("BrakePedal");
    lawn.play.Wait(1);
    EXPECT_EQ(car->rev, -1) << "rolling backward";
    EXPECT_TRUE(light->IsEnabled());
    lawn.play.Press("Wheel");
    lawn.play.Drag("Wheel", {160, 0});
    lawn.play.Wait(0.3f);
    // This has to come first: with no steering at all, the next check would compare 0 with -0,
    // which count as equal, and would pass without showing anything.
    EXPECT_GT(car->horizontal, 0.5f);
    // Exact comparison is fine here, as negating a float loses nothing.
    EXPECT_EQ(car->actualTurn, -car->horizontal) << "backing up, the wheel turns it the other way";
    lawn.play.Release("Wheel");
    lawn.play.Release("BrakePedal");
    lawn.play.Wait(0.2f);
    EXPECT_FALSE(light->IsEnabled());
}

TEST(SimpleCars, TheArcadeCarsEngineClimbsInPitchInStepsUpToTwice) {
    Playthrough play{{.registerContent = RegisterYard}};
    SceneObject& object = SceneObject::Create("Arcade car");
    SoundSource& engine = object.Add<SoundSource>();
    PlayCar::PlayerCar& car = object.Add<PlayCar::PlayerCar>();
    car.audio = engine;
    const struct {
        // The first three cases lie on one line, 0.3 + speed / 40: 20 gives 0.8 and 30 gives 1.05.
        // By 35 the pitch has dropped to 0.775, and it drops again between 49 and 60, where new
        // steps begin. The last case checks the ceiling of 2.
        float speed, pitch;
    } kCases[] = {{0, 0.3f}, {20, 0.8f}, {30, 1.05f}, {35, 0.775f}, {45, 0.785f}, {49, 0.837f}, {60, 0.81f}, {200, 2}};
    for (const auto& [speed, pitch] : kCases) {
        // The speed is written and the sound method called directly, with no Wait between, so no
        // frame of driving can change the speed first.
        car.mySpeed = speed;
        car.engineSound();
        EXPECT_NEAR(engine.pitch, pitch, 1e-4f) << "at " << speed;
    }
}

TEST(SimpleCars, TheAntiRollBarEvensOutTheSpringsOfAnAxleWithOneWheelOnAPlank) {
    Playthrough play{{.registerContent = RegisterYard}};
    CarController& car = *FindByName("CompactCar (White)")->Get<CarController>();
    AntiRoll* bar = nullptr;
    {
        Assembly assembly;
        bar = &car.Object().Add<AntiRoll>();
        bar->WheelL = car.wheels[0].wheel;
        bar->WheelR = car.wheels[1].wheel;
        // Zero stiffness gives the reading without the bar, which the second half is compared
        // with.
        bar->antiRoll = 0;
    }
    // Under the front left wheel: the car faces east, so its left is north.
    const Vec3 frontLeft = car.wheels[0].wheel->GetTransform().Position();
    // Centred at 0.06 and 0.12 high, the plank lies on the ground. It is 0.5 wide across the car,
    // so it lifts only the one front wheel.
    SceneObject& plank = SceneObject::Create("Plank", {frontLeft.x, 0.06f, frontLeft.z});
    plank.Add<Collider>(BoxShape{{0.8f, 0.12f, 0.5f}});
    // A car at rest may have gone to sleep in the physics, and would then not respond to the
    // plank, nor later to the new stiffness.
    car.Body()->WakeUp();
    play.Wait(2);
    // Below zero when the left spring is pressed in further. It measures afresh at each call,
    // while `free` keeps the reading from before the bar was stiffened: a free twist of -0.2 would
    // have to shrink to less than 0.14 either way.
    const auto twist = [&] { return AntiRoll::Travel(*bar->WheelL) - AntiRoll::Travel(*bar->WheelR); };
    const float free = twist();
    const float freeLean = car.GetTransform().Right().y;
    EXPECT_LT(free, -0.1f) << "the plank presses the left spring in further than the right";
    bar->antiRoll = 40000;
    car.Body()->WakeUp();
    play.Wait(2);
    EXPECT_LT(std::abs(twist()), std::abs(free) * 0.7f);
    // Pressing the left side up and the right side down, the bar leans the body over with the plank.
    EXPECT_LT(car.GetTransform().Right().y, freeLean - 0.005f);
}

TEST(SimpleCars, ARayWheelCountsNoGroundOfItsOwnCarAndHangsItsModelOut) {
    Playthrough play{{.registerContent = RegisterYard}};
    SceneObject& cart = SceneObject::Create("Cart", kLawn + Vec3{0, 5, 0});
    PhysicsBody* body = nullptr;
    RaycastWheel* wheel = nullptr;
    SceneObject& model = cart.AddChild("Wheel model");
    {
        Assembly assembly;
        body = &cart.Add<PhysicsBody>();
        // A kinematic body neither falls nor gives way to the suspension force, so the cart hangs
        // exactly where the test puts it.
        body->SetKinematic(true);
        // The cart's own floor lies right under the wheel.
        cart.Add<Collider>(BoxShape{{1, 0.1f, 1}}, Vec3{0, -0.3f, 0});
        wheel = &cart.AddChild("Wheel").Add<RaycastWheel>();
        wheel->graphic = model.transform;
        wheel->wheelRadius = 0.3f;
        wheel->suspensionRange = 0.2f;
        wheel->suspensionForce = 500;
    }
    play.Wait(0.2f);
    EXPECT_FALSE(wheel->IsGrounded());
    EXPECT_FALSE(wheel->hit.has_value());
    // With nothing below, the model hangs out by the whole suspension range: 5 - 0.2 = 4.8.
    EXPECT_THAT(model.transform.Position(), IsNear(kLawn + Vec3{0, 4.8f, 0}));

    // At 0.4 the lawn is within reach. The model should sit one wheel radius above it, at 0.3,
    // using 0.1 of the 0.2 range.
    cart.transform.SetPosition(kLawn + Vec3{0, 0.4f, 0});
    play.Wait(0.2f);
    EXPECT_TRUE(wheel->IsGrounded());
    ASSERT_TRUE(wheel->hit.has_value());
    EXPECT_EQ(&wheel->hit->collider->Object().Root(), &FindByName("Yard")->Root()) << "it stands on the lawn";
    EXPECT_NEAR(model.transform.Position().y, 0.3f, 0.01f) << "its model rests on the lawn";
}

}  // namespace
}  // namespace kiramo
