#pragma once

#include <string>

#include "platform/scene/component.h"

namespace kiramo {

class CarController;

/// Drives the car controller on its object or above from the player's touch controls: the axis "Vertical" (the gas
/// pedal gives 1 and the brake pedal -1) and "Horizontal" (the steering wheel). Pressed against the way the car rolls,
/// the pedal brakes; once the car has all but stopped it drives the other way. Add it before the controller, so that
/// the controller sees what it set in the same step. Disabled, it lets go of the pedals and the wheel.
class CarInput : public Component {
public:
    std::string pedalAxis = "Vertical";
    std::string steeringAxis = "Horizontal";
    float steerSpeed = 4;         ///< How fast the wheel turns to where it is held, in full locks a second.
    float reverseBelowSpeed = 1;  ///< Metres a second under which holding the brake backs the car up.

    void OnWake() override;
    void OnPhysicsStep() override;
    void OnDisable() override;

private:
    Ref<CarController> controller_;
};

}  // namespace kiramo
