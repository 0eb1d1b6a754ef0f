/*
 * Casts a single ray in each physics step, pushes the root's body at the point it meets, and
 * places the graphic from the same distance. Without a body it still reports contact and moves the
 * graphic.
 */
#include "vehicles/simple/raycast_wheel_simple.h"

#include "platform/physics/casts.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

void RaycastWheelSimple::OnWake() {
    circumference = radius * 2 * kPi;
    parent = Object().Root().Get<PhysicsBody>();
}

void RaycastWheelSimple::OnPhysicsStep() {
    // Cleared first, so that the early return below leaves the wheel off the ground.
    grounded = false;
    const Transform& wheel = GetTransform();
    const Vec3 position = wheel.Position();
    const Vec3 down = -wheel.Up();
    const float reach = radius + maxSuspension;
    const std::optional<CastHit> hit = Physics::CastRay({position, down}, reach);
    if (!hit) {
        if (graphic) graphic->SetPosition(position + down * maxSuspension);
        return;
    }
    grounded = true;
    if (parent) {
        const Vec3 pointVelocity = parent->VelocityAt(hit->point);
        const float alongUp = wheel.DirectionToLocal(pointVelocity).y;
        const float acrossBody = parent->GetTransform().DirectionToLocal(pointVelocity).x;
        // With a reach of 1.2, a distance of 0.9 and a spring of 100, the spring part is 25. The
        // damper part works against the contact point's motion along the wheel's up axis.
        const Vec3 force = wheel.Up() * ((1 - hit->distance / reach) * spring) + wheel.Up() * (alongUp * -damper) +
                           wheel.Right() * acrossBody;
        parent->ApplyForceAt(force, hit->point);
    }
    if (graphic) graphic->SetPosition(position + down * (hit->distance - radius));
}

}  // namespace kiramo
