#pragma once

#include "platform/scene/component.h"

namespace kiramo {

class PhysicsBody;

/// The plainest ray wheel: a spring and damper that hold up the body of its object's root over whatever the ray below
/// meets first, with a push across that follows the body's sideways drift. `graphic`, if set, is hung where the wheel
/// touches.
class RaycastWheelSimple : public Component {
public:
    Ref<Transform> graphic;
    float radius = 1;
    float maxSuspension = 0.2f;
    float spring = 100;
    float damper = 0;

    float circumference = 0;
    Ref<PhysicsBody> parent;
    bool grounded = false;

    bool IsGrounded() const { return grounded; }

    void OnWake() override;
    void OnPhysicsStep() override;
};

}  // namespace kiramo
