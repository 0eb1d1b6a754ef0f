/*
 * Registers the joint with the simulation only while it is enabled, and forgets the rest pose
 * whenever another body is connected.
 */
#include "platform/physics/swing_twist_joint.h"

#include "platform/physics/internal/simulation.h"
#include "platform/system/per_run.h"

namespace kiramo {

using Physics::detail::Simulation;

void SwingTwistJoint::Connect(Ref<PhysicsBody> other) {
    connected_ = other;
    rest_.reset();
}

void SwingTwistJoint::OnEnable() {
    Service<Simulation>().Add(*this);
}

void SwingTwistJoint::OnDisable() {
    Service<Simulation>().Remove(*this);
}

}  // namespace kiramo
