/*
 * Writes the controller's throttle, brake and steering from two axes in each physics step,
 * choosing between brake and throttle by the car's speed. The hand brake is left alone.
 */
#include "platform/vehicle/car_input.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"
#include "platform/vehicle/car_controller.h"

namespace kiramo {

void CarInput::OnWake() {
    controller_ = Object().GetInParents<CarController>();
}

void CarInput::OnPhysicsStep() {
    if (!controller_) return;
    CarController& car = *controller_;
    const float pedal = std::clamp(Input::Axis(pedalAxis), -1.0f, 1.0f);
    const float wheel = std::clamp(Input::Axis(steeringAxis), -1.0f, 1.0f);
    const float speed = car.Speed();

    // Cleared first, so that at most one of the two is set after the step.
    car.throttle = 0;
    car.brake = 0;
    if (pedal > 0) {
        (speed < -reverseBelowSpeed ? car.brake : car.throttle) = pedal;
    } else if (pedal < 0) {
        if (speed > reverseBelowSpeed)
            car.brake = -pedal;
        else
            car.throttle = pedal;
    }
    // At the default 4 locks a second, going from straight to full lock takes a quarter of a
    // second.
    car.steering = MoveToward(car.steering, wheel, steerSpeed * Clock::kPhysicsStep);
}

void CarInput::OnDisable() {
    if (!controller_) return;
    controller_->throttle = controller_->brake = controller_->steering = 0;
}

}  // namespace kiramo
