/*
 * Casts a ray down from the mount in each physics step and turns the contact into spring, damping
 * and friction forces on the root's body. The slip and friction worked out in one step are inputs
 * to the next, so those members must survive between steps. The graphic is placed from the same
 * contact, then rolled by the body's speed.
 */
#include "vehicles/simple/raycast_wheel.h"

#include <cmath>

#include "platform/physics/physics_body.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
float Blend(float from, float to, float t) {
    return Lerp(from, to, Clamp01(t));
}
}  // namespace

void RaycastWheel::OnFirstFrame() {
    wheelCircumference = wheelRadius * 2 * kPi;
    parent = Object().Root().Get<PhysicsBody>();
}

std::optional<CastHit> RaycastWheel::FindGround(const Vec3& down, float length) const {
    const SceneObject& ownRoot = Object().Root();
    // The ray can meet the car's own colliders, so the hits are gone through until one belongs to
    // another root. The first such hit is taken, which makes the order of the list matter.
    for (CastHit& ground : Physics::CastRayAll({GetTransform().Position(), down}, length))
        if (&ground.collider->Object().Root() != &ownRoot) return std::move(ground);
    return std::nullopt;
}

void RaycastWheel::OnPhysicsStep() {
    const Transform& wheel = GetTransform();
    const Vec3 position = wheel.Position();
    const Vec3 down = -wheel.Up();
    const float reach = suspensionRange + wheelRadius;
    const float fixedStep = Clock::kPhysicsStep;
    hit = FindGround(down, reach);
    grounded_ = hit.has_value();

    if (hit && parent) {
        const float d = hit->distance;
        // 0 at the ray's full reach, rising as the ground comes closer: a reach of 0.6 and a
        // distance of 0.45 give 0.25.
        const float compression = 1 - d / reach;
        const Vec3 pointVelocity = parent->VelocityAt(hit->point);
        const Vec3 local = wheel.DirectionToLocal(pointVelocity);
        const Vec3 spring = -down * (compression * suspensionForce);
        const Vec3 damping = wheel.Up() * (local.y * -suspensionDamp);

        // Along the way the wheel faces.
        const float s = local.z - speed;
        // Last step's slip is squared, so a slip of 0.5 moves only a quarter of the way to the
        // slipping friction; from 1 on it is reached fully.
        float f = Blend(forwardFriction, forwardSlipFriction, forwardSlip * forwardSlip);
        // A factor of 0 ignores the load on the wheel, and 1 scales the friction fully by
        // compression.
        f = Blend(f, compression * f, compressionFrictionFactor);
        // Moves from the last used value by a share of the step, so friction builds up from zero
        // at the start. The check avoids dividing by zero.
        if (frictionSmoothing > 0) f = Blend(usedForwardFriction, f, fixedStep / frictionSmoothing);
        usedForwardFriction = f;
        const Vec3 forward = wheel.DirectionToWorld({0, 0, -s}) * f;
        forwardSlip = Blend(glm::length(forward) / forwardSlipForce, s / forwardSlipVelocity, forwardStiffnessFactor);

        // Across it.
        const float x = local.x;
        float g = Blend(sidewaysFriction, sidewaysSlipFriction, sideSlip * sideSlip);
        g = Blend(g, compression * g, compressionFrictionFactor);
        if (frictionSmoothing > 0) g = Blend(usedSideFriction, g, fixedStep / frictionSmoothing);
        usedSideFriction = g;
        const Vec3 sideways = wheel.DirectionToWorld({-x, 0, 0}) * g;
        sideSlip = Blend(glm::length(sideways) / sidewaysSlipForce, x / sidewaysSlipVelocity, sidewaysStiffnessFactor);
        const Vec3 sideDamping = wheel.DirectionToWorld({x, 0, 0}) * -sidewaysDamp;

        parent->ApplyForceAt(spring + damping - forward + sideways + sideDamping, position);
        if (!driven) speed += s;
        // Puts the wheel's centre one radius above the contact: a distance of 0.55 with a radius
        // of 0.5 places it 0.05 below the mount.
        if (graphic) graphic->SetPosition(position + down * (d - wheelRadius));
    } else if (graphic) {
        graphic->SetPosition(position + down * suspensionRange);
    }

    if (parent) speed = glm::length(parent->Velocity());
    // One circumference travelled is one full turn of 360 degrees.
    if (graphic && wheelCircumference > 0) graphic->Turn({fixedStep * (speed / wheelCircumference * 360), 0, 0});
}

}  // namespace kiramo
