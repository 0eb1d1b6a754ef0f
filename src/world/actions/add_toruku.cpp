/*
 * Turns the object's body, looked up once on waking, about its forward axis; without a body, a
 * push does nothing.
 */
#include "world/actions/add_toruku.h"

#include "platform/physics/physics_body.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

void AddToruku::OnWake() {
    mrigidbody = Object().Get<PhysicsBody>();
}

void AddToruku::AddTorque(float torque) {
    if (mrigidbody) mrigidbody->ApplyTorque(GetTransform().Forward() * torque);
}

}  // namespace kiramo
