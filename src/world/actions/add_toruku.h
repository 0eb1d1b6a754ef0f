#pragma once

#include "platform/scene/component.h"

namespace kiramo {

class PhysicsBody;

/// On a board that turns about a pivot, the seesaw's above all: a push turns it about its forward axis.
class AddToruku : public Component {
public:
    float amount = 50;  ///< Nothing reads it.
    Ref<PhysicsBody> mrigidbody;

    /// Its forward axis times `torque`, as a torque on its body.
    void AddTorque(float torque);

    void OnWake() override;
};

}  // namespace kiramo
