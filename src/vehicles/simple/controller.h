#pragma once

#include "platform/scene/component.h"

namespace kiramo {

class PhysicsBody;

/// A torque car steered by the device's own axes "Vertical" and "Horizontal" (the keys, not the touch controls): the
/// stick pushes its body along its nose and turns its front wheels to show the steering.
class Controller : public Component {
public:
    Ref<PhysicsBody> rb;            ///< Its own object's body when left empty.
    Ref<Transform> FL, FR, BL, BR;  ///< The wheels' models; the rear ones are not read.
    float torque = 100;             ///< Newtons along the nose at full throttle.
    float maxAngle = 30;            ///< Degrees of the front wheels at full lock.

    void OnWake() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;

protected:
    /// The pedal and the wheel, each -1 to 1.
    virtual float Vertical() const;
    virtual float Horizontal() const;
    /// Pushes and steers: what both torque cars do in a step, with the pedal's position `v`.
    void Drive(float v, float h);
};

}  // namespace kiramo
