/*
 * Compares how far the two springs are out in each physics step and applies opposite forces of
 * equal size at the two wheels. It needs both wheels and the object's body, which OnFirstFrame
 * looks up.
 */
#include "vehicles/simple/anti_roll.h"

#include "platform/physics/physics_body.h"
#include "platform/scene/scene_object.h"
#include "platform/vehicle/car_wheel.h"

namespace kiramo {

void AntiRoll::OnFirstFrame() {
    if (const Ref<PhysicsBody> body = Object().Get<PhysicsBody>()) myRigidbody = body;
}

float AntiRoll::Travel(const CarWheel& wheel) {
    const std::optional<WheelHit>& hit = wheel.GroundHit();
    if (!hit) return 1;
    const float below = -wheel.GetTransform().PointToLocal(hit->point).y;
    return (below - wheel.radius) / wheel.suspensionDistance;
}

void AntiRoll::OnPhysicsStep() {
    if (!myRigidbody || !WheelL || !WheelR) return;
    // With the left at 0.25 and the right at 0.75 this is -2500, which lifts the left side and
    // presses down the right.
    const float force = (Travel(*WheelL) - Travel(*WheelR)) * antiRoll;
    if (WheelL->IsGrounded())
        myRigidbody->ApplyForceAt(WheelL->GetTransform().Up() * -force, WheelL->GetTransform().Position());
    if (WheelR->IsGrounded())
        myRigidbody->ApplyForceAt(WheelR->GetTransform().Up() * force, WheelR->GetTransform().Position());
}

}  // namespace kiramo
