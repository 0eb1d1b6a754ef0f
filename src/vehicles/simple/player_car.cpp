/*
 * Works out the car's forces in the drawn frame and applies them in the physics step, with the
 * vectors kept in the members between the two. Within a frame the forces come before the new input
 * is read, so they follow the input of the frame before. The late frame then uses the same speeds
 * for the wheel models and the engine's pitch.
 */
#include "vehicles/simple/player_car.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/sound_source.h"
#include "platform/input/input.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"
#include "platform/system/log.h"

namespace kiramo::PlayCar {

namespace {
const Vec3 kCenterOfMass{0, -1.7f, 0.35f};
constexpr float kStandstillGrip = 100;
constexpr float kGripBlendPerSpeed = 0.02f;  ///< The grip reaches `carGrip` at 50 m/s.
constexpr float kTurnScale = 800;
constexpr float kWheelSpinScale = 1.6f;
constexpr float kSteerDegrees = 30;
constexpr float kSlowing = 0.8f;
constexpr float kHighestPitch = 2;

float Sign(float value) {
    return value < 0 ? -1.0f : 1.0f;
}
}  // namespace

void PlayerCar::OnFirstFrame() {
    Initialize();
}

void PlayerCar::Initialize() {
    carTransform = GetTransform();
    carRigidbody = Object().Get<PhysicsBody>();
    carMass = carRigidbody ? carRigidbody->mass : 0;
    // This is the world's view of the car's up axis at setup, and turnVec keeps using it. carFwd,
    // by contrast, is a local axis that is turned into world space in every frame.
    carUp = GetTransform().Up();
    carFwd = kForward;
    carRight = kRight;
    setUpWheels();
    if (carRigidbody) carRigidbody->SetCenterOfMass(kCenterOfMass);
    audio = Object().Get<SoundSource>();
}

void PlayerCar::setUpWheels() {
    // Clearing first means that a repeated call with a wheel missing leaves no old entries behind.
    // The car still drives then, but no wheel model turns.
    wheelTransform.clear();
    if (!frontLeftWheel || !rearLeftWheel || !frontRightWheel || !rearRightWheel) {
        Log::Error("One or more of the wheel transforms have not been plugged in on the car");
        return;
    }
    wheelTransform = {frontLeftWheel, rearLeftWheel, frontRightWheel, rearRightWheel};
}

void PlayerCar::OnFrame() {
    carPhysicsUpdate();
    checkInput();
}

void PlayerCar::carPhysicsUpdate() {
    if (!carRigidbody || !carTransform) return;
    const Transform& car = *carTransform;
    myRight = car.Right();
    const Vec3 velocity = carRigidbody->Velocity();
    flatVelo = {velocity.x, 0, velocity.z};
    dir = car.DirectionToWorld(carFwd);
    // Flattened and brought back to length one, so that a nose pointing up or down a slope does
    // not weaken the push.
    flatDir = Normalized({dir.x, 0, dir.z});
    relativeVelocity = car.DirectionToLocal(flatVelo);
    slideSpeed = glm::dot(myRight, flatVelo);
    mySpeed = glm::length(flatVelo);
    // Sign gives 1 for zero, so a standing car counts as rolling forward. Rolling backward gives
    // -1, which flips the steering below.
    rev = Sign(glm::dot(flatVelo, flatDir));
    engineForce = flatDir * (power * throttle) * carMass;
    actualTurn = rev < 0.1f ? -horizontal : horizontal;
    turnVec = carUp * turnSpeed * actualTurn * carMass * kTurnScale;
    // At 25 m/s the blend is 0.5, so with a carGrip of 70 the grip is 85.
    actualGrip = Lerp(kStandstillGrip, carGrip, Clamp01(mySpeed * kGripBlendPerSpeed));
    imp = myRight * -(actualGrip * slideSpeed * carMass);
}

void PlayerCar::checkInput() {
    horizontal = Input::Axis("Horizontal");
    throttle = Input::Axis("Vertical");
    BrakeInput = Clamp01(-throttle);
}

void PlayerCar::OnPhysicsStep() {
    if (!carRigidbody) return;
    const float dt = Clock::kPhysicsStep;
    // mySpeed has no sign, so the limit holds in reverse as well.
    if (mySpeed < maxSpeed) carRigidbody->ApplyForce(engineForce * dt);
    if (mySpeed > maxSpeedToTurn) {
        carRigidbody->ApplyTorque(turnVec * dt);
        carRigidbody->ApplyForce(imp * dt);
    } else if (mySpeed == maxSpeedToTurn) {
        carRigidbody->ApplyForce(imp * dt);
    }
}

void PlayerCar::OnLateFrame() {
    rotateVisualWheels();
    engineSound();
}

void PlayerCar::rotateVisualWheels() {
    // The signed forward speed rolls the wheels backward in reverse.
    xr += relativeVelocity.z * kWheelSpinScale * Clock::Delta() * Degrees(1);
    for (const Ref<Transform>& wheel : wheelTransform) {
        if (!wheel) continue;
        // Matched by identity: a front wheel shows the steering if it is the same transform as one
        // of these two.
        const bool steers = wheel == LFWheelTransform || wheel == RFWheelTransform;
        wheel->SetLocalRotation(FromEuler(xr, steers ? horizontal * kSteerDegrees : 0, 0));
    }
    // Rolling backward it is left to run below zero.
    if (xr >= 360) xr -= 360;
}

void PlayerCar::engineSound() {
    if (!audio) return;
    // The pitch drops at each threshold, much like a gear change: at 30 m/s it is 1.05, and just
    // above that it starts again from about 0.70.
    float pitch = 0.3f + 0.025f * mySpeed;
    if (mySpeed > 49)
        pitch = 0.15f + 0.011f * mySpeed;
    else if (mySpeed > 40)
        pitch = 0.2f + 0.013f * mySpeed;
    else if (mySpeed > 30)
        pitch = 0.25f + 0.015f * mySpeed;
    audio->pitch = std::min(pitch, kHighestPitch);
}

void PlayerCar::slowVelocity() {
    if (carRigidbody) carRigidbody->ApplyForce(-flatVelo * kSlowing);
}

}  // namespace kiramo::PlayCar
