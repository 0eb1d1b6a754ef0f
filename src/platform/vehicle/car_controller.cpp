#include "platform/vehicle/car_controller.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/physics/contact.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/scene_object.h"
#include "platform/system/log.h"

namespace kiramo {

namespace {
/// Below this the engine's pull is held to `maxDriveForce`, so that power over speed stays finite.
constexpr float kPullAwaySpeed = 2;
/// The engine's pull fades out over the last stretch below the top speed, so that the car settles there.
constexpr float kTopSpeedFade = 1.5f;
/// A car below this height has fallen through the world, and is put back at the height above it.
constexpr float kFallenBelow = -10, kPutBackAt = 3;

bool IsNumber(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

template <class Use>
void ForEachWheel(const std::vector<CarController::Wheel>& wheels, Use&& use) {
    for (const CarController::Wheel& wheel : wheels)
        if (wheel.wheel) use(wheel, *wheel.wheel);
}
}  // namespace

void CarController::OnWake() {
    body_ = Object().GetInParents<PhysicsBody>();
    if (body_) body_->SetCenterOfMass(centerOfMass);
    PositionBU = GetTransform().Position();
    // Switched off before it ever ran, it is parked from the start.
    if (!IsEnabled()) HoldParkingBrake();
}

void CarController::OnEnable() {
    ForEachWheel(wheels, [](const Wheel&, CarWheel& wheel) { wheel.brakeTorque = 0; });
}

void CarController::OnDisable() {
    HoldParkingBrake();
}

void CarController::HoldParkingBrake() {
    // Parked: no engine, and the brake on every wheel.
    const float share = parkingBrakeForce / static_cast<float>(std::max<std::size_t>(wheels.size(), 1));
    ForEachWheel(wheels, [&](const Wheel&, CarWheel& wheel) {
        wheel.motorTorque = 0;
        wheel.brakeTorque = share * wheel.radius;
    });
}

float CarController::Speed() const {
    if (!body_) return 0;
    return glm::dot(body_->Velocity(), GetTransform().Forward());
}

float CarController::SteerLock() const {
    const float share = Clamp01(std::abs(Speed()) / std::max(topSpeed, 1.0f));
    return Lerp(maxSteerAngle, std::min(fastSteerAngle, maxSteerAngle), std::sqrt(share));
}

void CarController::CatchFall() {
    Transform& transform = GetTransform();
    const Vec3 position = transform.Position();
    if (position.y >= kFallenBelow) return;
    transform.SetPosition({position.x, kPutBackAt, position.z});
    if (!body_) return;
    body_->SetVelocity({});
    body_->SetAngularVelocity({});
    body_->ResetInertia();
}

void CarController::CheckPosition() {
    Transform& transform = GetTransform();
    const Vec3 position = transform.Position();
    if (IsNumber(position)) {
        PositionBU = position;
        return;
    }
    Log::Error(fmt::format("CarController: {} stood at no place, and is put back at ({}, {}, {})", Object().name,
                           PositionBU.x, PositionBU.y, PositionBU.z));
    transform.SetPosition(PositionBU);
    if (!body_) return;
    body_->SetVelocity({});
    body_->SetAngularVelocity({});
    body_->ResetInertia();
}

void CarController::OnPhysicsStep() {
    CheckPosition();
    CatchFall();
    if (!body_ || body_->IsKinematic()) return;
    steering = std::clamp(steering, -1.0f, 1.0f);
    throttle = std::clamp(throttle, -1.0f, 1.0f);
    brake = Clamp01(brake);
    handBrake = Clamp01(handBrake);
    if (throttle != 0 || steering != 0) body_->WakeUp();

    const float speed = Speed();
    const float steer = steering * SteerLock();
    ForEachWheel(wheels, [&](const Wheel& wheel, CarWheel& collider) {
        if (wheel.steers) collider.steerAngle = steer;
    });
    Drive(speed);
    if (!body_->IsAsleep()) {
        const Vec3 velocity = body_->Velocity();
        const float squared = LengthSquared(velocity);
        body_->ApplyForce(-velocity * std::sqrt(squared) * airDrag - GetTransform().Up() * (squared * downforce));
    }
}

void CarController::Drive(float speed) {
    int motors = 0;
    int count = 0;
    ForEachWheel(wheels, [&](const Wheel& wheel, CarWheel&) {
        motors += wheel.motor;
        ++count;
    });
    if (count == 0) return;

    // The engine's pull: all it has when pulling away, then what its power gives at this speed.
    float pull = 0;
    if (throttle > 0) {
        const float fade = Clamp01((topSpeed - speed) / kTopSpeedFade);
        pull = throttle * fade * std::min(maxDriveForce, enginePower / std::max(std::abs(speed), kPullAwaySpeed));
    } else if (throttle < 0) {
        pull = throttle * reverseDriveForce * Clamp01((topReverseSpeed + speed) / kTopSpeedFade);
    }

    ForEachWheel(wheels, [&](const Wheel& wheel, CarWheel& collider) {
        collider.motorTorque = wheel.motor ? pull / static_cast<float>(motors) * collider.radius : 0;
        float braking = brake * brakeForce / static_cast<float>(count);
        if (!wheel.steers) braking += handBrake * handBrakeForce / 2;
        collider.brakeTorque = braking * collider.radius;
    });
}

void CarController::OnCollisionEnter(const Contact& contact) {
    for (const ContactPoint& point : contact.points)
        if (std::isnan(point.normal.x)) return;
    CheckPosition();
    hit.Emit(contact);
}

}  // namespace kiramo
