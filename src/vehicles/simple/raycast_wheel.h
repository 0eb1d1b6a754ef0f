#pragma once

#include "platform/physics/casts.h"
#include "platform/scene/component.h"

namespace kiramo {

class PhysicsBody;

/// A wheel made of a ray: it holds up the body of its object's root on a spring over whatever lies below that is not
/// part of the same car, and grips it along and across its way with friction that gives way as it slips. Its object
/// stands where the wheel is mounted and hangs it down its -y; `graphic` is put where the wheel touches and rolled.
class RaycastWheel : public Component {
public:
    Ref<Transform> graphic;
    float wheelRadius = 0.5f;
    float suspensionRange = 0.1f;
    float suspensionForce = 0;
    float suspensionDamp = 0;
    float compressionFrictionFactor = 0;

    float sidewaysFriction = 0;
    float sidewaysDamp = 0;
    float sidewaysSlipVelocity = 0;
    float sidewaysSlipForce = 0;
    float sidewaysSlipFriction = 0;
    float sidewaysStiffnessFactor = 0;

    float forwardFriction = 0;
    float forwardSlipVelocity = 0;
    float forwardSlipForce = 0;
    float forwardSlipFriction = 0;
    float forwardStiffnessFactor = 0;

    float frictionSmoothing = 1;

    // State.
    float usedSideFriction = 0;
    float usedForwardFriction = 0;
    float sideSlip = 0;
    float forwardSlip = 0;
    bool driven = false;  ///< A driven wheel's own speed is set by whatever drives it.
    float speed = 0;
    std::optional<CastHit> hit;
    Ref<PhysicsBody> parent;
    float wheelCircumference = 0;

    bool IsGrounded() const { return grounded_; }

    void OnFirstFrame() override;
    void OnPhysicsStep() override;

private:
    std::optional<CastHit> FindGround(const Vec3& down, float length) const;

    bool grounded_ = false;
};

}  // namespace kiramo
