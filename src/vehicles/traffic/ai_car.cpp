#include "vehicles/traffic/ai_car.h"

#include <algorithm>
#include <cmath>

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

    const bool slow = tracker->slowWaypoint || slowON;
    car.topSpeed = (slow ? maxSlowSpeed : maxFullSpeed) * kKmhToMs;

    const bool stop = (obstacleSensor && obstacleSensor->obstacleDetected) || speed > car.topSpeed;
    car.brake = stop ? 1.0f : 0.0f;
    car.throttle = stop ? 0.0f : 1.0f;
}

}  // namespace kiramo
