#include "vehicles/segway/segway_controller.h"

#include <cmath>

#include "platform/input/input.h"
#include "platform/physics/physics_body.h"
#include "platform/system/log.h"

namespace kiramo {

void SegwayController::OnWake() {
    rb = Object().Get<PhysicsBody>();
}

float SegwayController::PushFor(float vertical, float lastSpeed, float speedNow) const {
    float push = torque * vertical;
    if (push > -kStartPushBelow && push < kStartPushBelow && std::abs(push) >= kStartPushFrom && lastSpeed < kRestSpeed)
        push = kStartPush;
    if (speedNow > MaxSpeed) push = 0;
    return push;
}

void SegwayController::OnPhysicsStep() {
    if (!rb) rb = Object().Get<PhysicsBody>();
    if (!rb) return;
    if (!RidingCharacter) Log::Info("Segway: no one is riding");
    const float vertical = Input::Axis("Vertical"), horizontal = Input::Axis("Horizontal");
    const float lastSpeed = Speed;
    Speed = LengthSquared(rb->Velocity());
    rb->ApplyLocalForce({0, 0, PushFor(vertical, lastSpeed, Speed)});

    Transform& transform = GetTransform();
    const Vec3 euler = ToEuler(transform.Rotation());
    const bool tilted = euler.x != 0 || euler.z != 0;
    if (horizontal == 0 && !tilted) return;
    // Upright at all times: only the yaw is its own.
    transform.SetRotation(FromEuler(0, euler.y + horizontal * kTurnPerStep, 0));
    // Turned by the stick, it keeps no spin of its own: the ground's grip on the deck, which the turn drags round,
    // would otherwise wind up a spin against it, and a long turn one way would stall.
    const Vec3 spin = rb->AngularVelocity();
    if (tilted || horizontal != 0) rb->SetAngularVelocity({0, horizontal != 0 ? 0 : spin.y, 0});
}

}  // namespace kiramo
