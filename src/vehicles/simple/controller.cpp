#include "vehicles/simple/controller.h"

#include "platform/input/input.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
/// Low, so that the car does not tip over its front wheels when it pulls away.
const Vec3 kTorqueCarCenterOfMass{0, -0.5f, 0};
}  // namespace

void Controller::OnWake() {
    if (!rb) rb = Object().Get<PhysicsBody>();
}

void Controller::OnFirstFrame() {
    if (rb) rb->SetCenterOfMass(kTorqueCarCenterOfMass);
}

float Controller::Vertical() const {
    return Input::DeviceAxis(Input::Device::Vertical);
}

float Controller::Horizontal() const {
    return Input::DeviceAxis(Input::Device::Horizontal);
}

void Controller::OnPhysicsStep() {
    Drive(Vertical(), Horizontal());
}

void Controller::Drive(float v, float h) {
    if (rb) rb->ApplyLocalForce(kForward * (torque * v));
    if (FL && FR) {
        const Quat steer = FromEuler(0, h * maxAngle, 0);
        FL->SetLocalRotation(steer);
        FR->SetLocalRotation(steer);
    }
}

}  // namespace kiramo
