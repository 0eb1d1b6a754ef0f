#pragma once

#include "vehicles/simple/controller.h"

namespace kiramo::CarMain {

/// The torque car on the touch controls' axes "Vertical" and "Horizontal", which also tells its brake lights how hard
/// it is braking: pulling the stick back is the brake.
class CarMainController : public Controller {
public:
    /// 0 to 1: 1 with the stick pulled fully back, 0 while driving forward.
    float BrakeInput = 0;

    void OnPhysicsStep() override;

protected:
    float Vertical() const override;
    float Horizontal() const override;
};

}  // namespace kiramo::CarMain
