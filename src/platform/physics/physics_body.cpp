/*
 * Holds a body's velocities and gathers the pushes on it. Each way to push ends in Accelerate,
 * which drops what a kinematic body or a frozen axis must not take, and wakes the body. The link
 * to the simulation, `*state_`, is filled in OnEnable and emptied in OnDisable, so methods that
 * may run at other times check it for null first.
 */
#include "platform/physics/physics_body.h"

#include "platform/physics/internal/mass.h"
#include "platform/physics/internal/simulation.h"
#include "platform/system/per_run.h"

namespace kiramo {

using namespace Physics::detail;

namespace {
constexpr float kLeastKilograms = 1e-4f;

bool IgnoresMass(Push push) {
    return push == Push::Acceleration || push == Push::VelocityChange;
}

void RefilterColliders(const PhysicsBody& body) {
    Service<ColliderIndex>().NoteAllBelow(body.Object(), ColliderIndex::Refiltered);
}
}  // namespace

void PhysicsBody::SetUsesGravity(bool usesGravity) {
    if (std::exchange(usesGravity_, usesGravity) != usesGravity) WakeUp();
}

void PhysicsBody::SetKinematic(bool kinematic) {
    if (std::exchange(kinematic_, kinematic) == kinematic) return;
    Halt();
    WakeUp();
    if (IsRunning()) RefilterColliders(*this);
}

void PhysicsBody::SetFrozen(Freeze frozen) {
    if (std::exchange(frozen_, frozen) == frozen) return;
    velocity_ = FreeVelocity(velocity_);
    angularVelocity_ = FreeSpin(angularVelocity_);
    WakeUp();
}

void PhysicsBody::SetVelocity(const Vec3& velocity) {
    if (kinematic_ || !IsFinite(velocity)) return;
    velocity_ = FreeVelocity(velocity);
    // Setting zero leaves a sleeping body asleep.
    if (velocity_ != Vec3{}) WakeUp();
}

void PhysicsBody::SetAngularVelocity(const Vec3& angularVelocity) {
    if (kinematic_ || !IsFinite(angularVelocity)) return;
    angularVelocity_ = FreeSpin(angularVelocity);
    if (angularVelocity_ != Vec3{}) WakeUp();
}

Vec3 PhysicsBody::VelocityAt(const Vec3& worldPoint) const {
    return velocity_ + glm::cross(angularVelocity_, worldPoint - WorldCenterOfMass());
}

void PhysicsBody::ApplyForce(const Vec3& force, Push push) {
    Accelerate(IgnoresMass(push) ? force : force / Mass(), {}, push);
}

void PhysicsBody::ApplyLocalForce(const Vec3& force, Push push) {
    ApplyForce(GetTransform().DirectionToWorld(force), push);
}

void PhysicsBody::ApplyForceAt(const Vec3& force, const Vec3& worldPoint, Push push) {
    const Vec3 linear = IgnoresMass(push) ? force : force / Mass();
    // Multiplying by the mass turns the change of speed back into a force, so a push that ignores
    // mass still spins the body as a matching force would.
    Accelerate(linear, SpinFrom(glm::cross(worldPoint - WorldCenterOfMass(), linear * Mass())), push);
}

void PhysicsBody::ApplyTorque(const Vec3& torque, Push push) {
    Accelerate({}, IgnoresMass(push) ? torque : SpinFrom(torque), push);
}

void PhysicsBody::ApplyLocalTorque(const Vec3& torque, Push push) {
    ApplyTorque(GetTransform().DirectionToWorld(torque), push);
}

void PhysicsBody::ApplyExplosion(float strength, const Vec3& center, float radius, Push push) {
    const Vec3 middle = WorldCenterOfMass();
    Vec3 struck = middle;
    for (const Ref<Collider>& collider : SolidCollidersOf(*this))
        if (const Vec3 point = collider->NearestPoint(center);
            glm::distance(point, center) < glm::distance(struck, center))
            struck = point;

    const Vec3 away = Normalized(middle - center);
    // With radius 4, a struck point 1 away takes 0.75 of the strength, and one at 4 or beyond
    // takes none. A radius of 0 or less means full strength at any distance.
    const float share = radius > 0 ? 1 - Clamp01(glm::distance(struck, center) / radius) : 1;
    ApplyForceAt((away == Vec3{} ? kUp : away) * (strength * share), struck, push);
}

void PhysicsBody::MoveTo(const Vec3& position, const Quat& rotation) {
    // A NaN or infinity in either argument spreads into the sum, so one check covers both.
    if (!IsFinite(position + rotation * kUp)) return;
    if (kinematic_ && IsRunning())
        destination_ = Pose{position, glm::normalize(rotation)};
    else
        GetTransform().SetPose(position, rotation);
}

Vec3 PhysicsBody::CenterOfMass() const {
    return centerOfMass_ ? *centerOfMass_ : Spread().center;
}

void PhysicsBody::SetCenterOfMass(const Vec3& local) {
    if (IsFinite(local) && std::exchange(centerOfMass_, local) != local) WakeUp();
}

Vec3 PhysicsBody::WorldCenterOfMass() const {
    return GetTransform().Position() + GetTransform().DirectionToWorld(CenterOfMass());
}

bool PhysicsBody::IsAsleep() const {
    return *state_ && (*state_)->IsAsleep();
}

void PhysicsBody::WakeUp() {
    if (*state_) (*state_)->WakeUp();
}

void PhysicsBody::OnEnable() {
    *state_ = Service<Simulation>().Add(*this);
    ResetInertia();
    RefilterColliders(*this);
}

void PhysicsBody::OnDisable() {
    // The link is cleared before LeavePlay runs, so a WakeUp or OnMoved during it finds none and
    // does nothing.
    std::exchange(*state_, nullptr)->LeavePlay();
    Halt();
    RefilterColliders(*this);
}

void PhysicsBody::OnMoved() {
    if (*state_) (*state_)->NoteMoved();
}

const MassSpread& PhysicsBody::Spread() const {
    // Shape changes are caught up with before the kept spread is looked at; Weigh runs only when
    // none is kept.
    Service<ColliderIndex>().CatchUpShapes();
    if (!massSpread_) massSpread_ = Weigh(*this);
    return *massSpread_;
}

float PhysicsBody::Mass() const {
    // NaN and infinity count as 1, zero and below as the least mass, so callers can divide by the
    // result.
    return std::isfinite(mass) ? std::max(mass, kLeastKilograms) : 1;
}

Vec3 PhysicsBody::FreeAxes(Freeze x) const {
    // The division shifts the flags so that axis X lands on bit 0, which needs the three axis bits
    // to follow one another. If `x` were 8 and `frozen_` 16, then 16 / 8 = 2 would hold Y and free
    // X and Z.
    const int bits = static_cast<int>(frozen_) / static_cast<int>(x);
    return {bits & 1 ? 0 : 1, bits & 2 ? 0 : 1, bits & 4 ? 0 : 1};
}

Vec3 PhysicsBody::FreeVelocity(const Vec3& velocity) const {
    return velocity * FreeAxes(Freeze::PositionX);
}

Vec3 PhysicsBody::FreeSpin(const Vec3& spin) const {
    const Vec3 free = FreeAxes(Freeze::RotationX);
    // Rotation is frozen about the body's own axes, hence the turn to local and back, while
    // position is frozen along the world's. With none or all frozen, that turn would add nothing
    // but rounding.
    if (free == Vec3{1} || free == Vec3{}) return spin * free;
    return GetTransform().DirectionToWorld(GetTransform().DirectionToLocal(spin) * free);
}

Vec3 PhysicsBody::SpinFrom(const Vec3& angularImpulse) const {
    const Vec3 inertia = Spread().inertiaPerKilogram * Mass();
    return GetTransform().DirectionToWorld(GetTransform().DirectionToLocal(angularImpulse) / inertia);
}

void PhysicsBody::Accelerate(const Vec3& linear, const Vec3& angular, Push push) {
    // A push of zero returns here and so does not wake a sleeping body.
    if (kinematic_ || !IsFinite(linear + angular) || (linear == Vec3{} && angular == Vec3{})) return;
    // Impulse and VelocityChange alter the velocity now; the other kinds add up in the
    // acceleration fields.
    const bool atOnce = push == Push::Impulse || push == Push::VelocityChange;
    (atOnce ? velocity_ : acceleration_) += FreeVelocity(linear);
    (atOnce ? angularVelocity_ : angularAcceleration_) += FreeSpin(angular);
    WakeUp();
}

void PhysicsBody::Halt() {
    velocity_ = angularVelocity_ = acceleration_ = angularAcceleration_ = {};
    destination_.reset();
}

}  // namespace kiramo
