#pragma once

#include "platform/scene/component.h"

namespace kiramo {

class CarWheel;
class PhysicsBody;

/// An anti-roll bar between the two wheels of one axle: the more one wheel's spring is pressed in than the other's,
/// the harder it pushes that side up and the other down, so that the body leans less in a turn.
class AntiRoll : public Component {
public:
    Ref<CarWheel> WheelL, WheelR;
    float antiRoll = 5000;  ///< Newtons for the whole travel of one wheel against the other.
    Ref<PhysicsBody> myRigidbody;

    /// How far out the wheel hangs: 0 pressed fully in, 1 hanging fully out or off the ground.
    static float Travel(const CarWheel& wheel);

    void OnFirstFrame() override;
    void OnPhysicsStep() override;
};

}  // namespace kiramo
