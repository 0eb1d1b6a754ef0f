/*
 * Drives from the touch axes in each physics step, then keeps the backward half of that pedal
 * reading: -0.4 gives BrakeInput 0.4.
 */
#include "vehicles/simple/car_main_controller.h"

#include "platform/input/input.h"

namespace kiramo::CarMain {

float CarMainController::Vertical() const {
    return Input::Axis("Vertical");
}

float CarMainController::Horizontal() const {
    return Input::Axis("Horizontal");
}

void CarMainController::OnPhysicsStep() {
    const float v = Vertical();
    Drive(v, Horizontal());
    BrakeInput = Clamp01(-v);
}

}  // namespace kiramo::CarMain
