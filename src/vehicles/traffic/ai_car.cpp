#include "vehicles/traffic/ai_car.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/vehicle/car_controller.h"
#include "vehicles/traffic/obstacle_sensor.h"
#include "vehicles/traffic/waypoint.h"

namespace kiramo {

namespace {
constexpr float kKmhToMs = 1000.0f / 3600.0f;
/// How much less of the turn each metre a second steers, and the least that is ever steered.
constexpr float kSteerFadePerMs = 0.125f, kGentlestSteer = 0.2f;
/// A steering input beyond this is a hard turn, taken at the slow speed.
constexpr float kHardTurn = 0.2f;
/// Backing away from scenery: how hard, and below what speed the car counts as standing before it.
constexpr float kBackingThrottle = 0.5f, kStanding = 0.3f;
/// Seconds without a sight of the scenery after which the car no longer stands before it.
constexpr float kSightGap = 0.25f;
}  // namespace

float TRFX_AICar::angleDir(const Vec3& fwd, const Vec3& targetDir, const Vec3& up) {
    const float side = glm::dot(glm::cross(fwd, targetDir), up);
    if (side > 0) return 1;
    if (side < 0) return -1;
    return 0;
}

void TRFX_AICar::ResetSpeed() {
    if (controller_) controller_->topSpeed = maxFullSpeed * kKmhToMs;
}

void TRFX_AICar::OnFirstFrame() {
    controller_ = Object().Get<CarController>();
    if (controller_) MaxSpeedOriginal = controller_->topSpeed;
    started_ = true;
}

void TRFX_AICar::OnDisable() {
    if (started_ && controller_) controller_->topSpeed = MaxSpeedOriginal;
    sceneryWait_ = sinceWalled_ = backing_ = 0;
}

void TRFX_AICar::OnPhysicsStep() {
    if (!controller_ || !tracker) return;
    CarController& car = *controller_;
    const Transform& self = GetTransform();
    const Vec3 forward = self.Forward();
    const Vec3 to = tracker->GetTransform().Position() - self.Position();
    const float angle = AngleBetween(forward, to) * angleDir(forward, Normalized(to), self.Up());

    const float speed = car.Speed();
    SpeedP = std::clamp(1 - kSteerFadePerMs * speed, kGentlestSteer, 1.0f);
    slowON = false;

    float steering = SpeedP * angle / car.maxSteerAngle;
    if (std::abs(angle) > car.maxSteerAngle) steering = angle > 0 ? SpeedP : -SpeedP;
    if (!std::isfinite(steering)) steering = 0;
    car.steering = steering;
    if (std::abs(steering) > kHardTurn) slowON = true;

    if (BackAway(car, steering, speed)) return;

    const bool slow = tracker->slowWaypoint || slowON;
    car.topSpeed = (slow ? maxSlowSpeed : maxFullSpeed) * kKmhToMs;

    const bool stop = (obstacleSensor && obstacleSensor->obstacleDetected) || speed > car.topSpeed;
    car.brake = stop ? 1.0f : 0.0f;
    car.throttle = stop ? 0.0f : 1.0f;
}

bool TRFX_AICar::BackAway(CarController& car, float steering, float speed) {
    if (backing_ > 0) {
        backing_ -= Clock::kPhysicsStep;
        // Backing with the wheels turned the other way swings the nose toward where the car is going.
        car.steering = steering == 0 ? 0 : -std::copysign(1.0f, steering);
        car.topSpeed = maxSlowSpeed * kKmhToMs;
        car.brake = 0;
        car.throttle = -kBackingThrottle;
        return true;
    }
    // The sensor's flag is cleared every so often and set again by the next sight of what is there, so a step or two
    // without it does not end the wait; moving off does.
    const bool walled = obstacleSensor && obstacleSensor->obstacleDetected && obstacleSensor->blockedByScenery;
    sinceWalled_ = walled ? 0 : sinceWalled_ + Clock::kPhysicsStep;
    if (std::abs(speed) >= kStanding || sinceWalled_ > kSightGap) sceneryWait_ = 0;
    if (walled) sceneryWait_ += Clock::kPhysicsStep;
    if (sceneryWait_ < kSceneryWaitSeconds) return false;
    sceneryWait_ = 0;
    backing_ = kBackingSeconds;
    return BackAway(car, steering, speed);
}

}  // namespace kiramo
