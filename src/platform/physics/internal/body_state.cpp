/*
 * Takes one body through a physics step and shows it smoothly between steps. Prepare and
 * Accelerate settle its velocities, Load lends them to Bullet, StoreVelocity fetches them back
 * after the solver, and Advance or Arrive writes the new pose to the transform. What ties the
 * steps together is pose_, where physics last found or left the body: a transform that differs
 * from it was moved by something else. The blended pose of ShowSmoothedPose lies in that same
 * transform, so RestoreTruePose has to take it off before the next step.
 */
#include "platform/physics/internal/body_state.h"

#include <LinearMath/btTransformUtil.h>

#include "platform/physics/internal/bullet.h"
#include "platform/physics/internal/turn_vector.h"
#include "platform/physics/physics.h"
#include "platform/scene/clock.h"

namespace kiramo::Physics::detail {

namespace {
constexpr float kStep = Clock::kPhysicsStep;
constexpr float kTopSpeed = 500;
constexpr float kTopSpin = 25;
constexpr float kRestSpeed = 0.05f;
constexpr float kRestSpin = 0.2f;
/// A transform that differs by less has only been rounded.
constexpr float kTeleportMetres = 1e-4f;
constexpr float kTeleportTurn = 1e-5f;
/// A step that goes this much further than the body's velocity explains is a jump, and is not smoothed.
constexpr float kLongestGlideMetres = 0.5f;
/// The solver takes a body to be pinned in place only if it is far heavier than what pushes it.
constexpr float kPinnedKilograms = 1e7f;

// A vector whose length is not finite becomes zero, so that it cannot spread. One of length 1000
// under a limit of 500 is halved and keeps its direction.
Vec3 Limited(const Vec3& vector, float limit) {
    const float length = glm::length(vector);
    if (!std::isfinite(length)) return {};
    return length > limit ? vector * (limit / length) : vector;
}
}  // namespace

BodyState::BodyState(PhysicsBody& body) : body_(&body) {
    rigid_.setFlags(0);  // No gyroscopic force: it cannot cope with frozen axes.
}

void BodyState::WakeUp() {
    asleep_ = false;
    restSeconds = 0;
}

void BodyState::FallAsleep() {
    asleep_ = true;
    body_->Halt();
}

void BodyState::Prepare() {
    stepShare = 1;
    teleported_ = false;
    if (std::exchange(moved_, false)) {
        const Transform& transform = body_->GetTransform();
        const Pose now{transform.Position(), transform.Rotation()};
        const bool wasLost = std::exchange(lost_, !IsFinite(now.position + now.rotation * kUp));
        // Measured from a pose_ that was not finite, the distances may be NaN and compare as
        // false, so a return from being lost counts as a teleport by itself.
        teleported_ = wasLost || glm::distance(now.position, pose_.position) > kTeleportMetres ||
                      glm::length(TurnVector(pose_.rotation, now.rotation)) > kTeleportTurn;
        if (teleported_) WakeUp();
        pose_ = now;
    }
    if (IsTravelling()) {
        const Pose& destination = *body_->destination_;
        // Taken between centers of mass, the point whose velocity Bullet works with. If a step
        // were 0.02 s, a center 0.1 m away would give 5 m/s.
        body_->velocity_ = (CenterAt(destination) - CenterAt(pose_)) / kStep;
        body_->angularVelocity_ = TurnVector(pose_.rotation, destination.rotation) / kStep;
    } else if (!IsFree()) {
        body_->Halt();
    }
}

void BodyState::Accelerate() {
    PhysicsBody& body = *body_;
    const Vec3 linear = std::exchange(body.acceleration_, {}) + (body.usesGravity_ ? kGravity : Vec3{});
    const Vec3 angular = std::exchange(body.angularAcceleration_, {});
    // Dividing by the drag rather than subtracting it keeps a strong drag from turning the body
    // back: where drag * kStep is 1 the velocity is halved, where it is 3 it is quartered.
    body.velocity_ = body.FreeVelocity(Limited((body.velocity_ + linear * kStep) / (1 + body.drag * kStep), kTopSpeed));
    body.angularVelocity_ =
        body.FreeSpin(Limited((body.angularVelocity_ + angular * kStep) / (1 + body.angularDrag * kStep), kTopSpin));
}

void BodyState::Load() {
    const PhysicsBody& body = *body_;
    if (IsFree()) {
        const Vec3 freeAxes = body.FreeAxes(Freeze::PositionX);
        // Bullet reads an inertia of 0 as "cannot turn about this axis".
        const Vec3 inertia = body.Spread().inertiaPerKilogram * body.Mass() * body.FreeAxes(Freeze::RotationX);
        rigid_.setMassProps(freeAxes == Vec3{} ? kPinnedKilograms : body.Mass(), ToBullet(inertia));
        rigid_.setLinearFactor(ToBullet(freeAxes));
    } else {
        rigid_.setMassProps(0, {0, 0, 0});
    }
    // Has to follow setMassProps, which marks a body of mass 0 as static; this puts the kinematic
    // flag in place of that mark.
    rigid_.setCollisionFlags(IsFree() ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT);
    rigid_.setLinearVelocity(ToBullet(body.velocity_));
    rigid_.setAngularVelocity(ToBullet(body.angularVelocity_));
    rigid_.setCenterOfMassTransform(ToBullet(body.WorldCenterOfMass(), body.GetTransform().Rotation()));
}

void BodyState::StoreVelocity() {
    if (!IsFree()) return;
    body_->velocity_ = body_->FreeVelocity(Limited(FromBullet(rigid_.getLinearVelocity()), kTopSpeed));
    body_->angularVelocity_ = body_->FreeSpin(Limited(FromBullet(rigid_.getAngularVelocity()), kTopSpin));
}

// Needs the velocities from StoreVelocity, and must run before Advance moves pose_. If a step were
// 0.02 s, 2 mm of easing would count as 0.1 m/s, too fast for rest.
void BodyState::WatchForRest() {
    // The solver eases bodies out of each other by moving them, which shows in no velocity.
    const float eased = glm::distance(FromBullet(rigid_.getCenterOfMassPosition()), CenterAt(pose_));
    const bool resting =
        glm::length(body_->velocity_) + eased / kStep < kRestSpeed && glm::length(body_->angularVelocity_) < kRestSpin;
    restSeconds = resting ? restSeconds + kStep : 0;
}

void BodyState::Advance() {
    btTransform after;
    btTransformUtil::integrateTransform(rigid_.getCenterOfMassTransform(), ToBullet(body_->velocity_),
                                        ToBullet(body_->angularVelocity_), kStep * stepShare, after);
    const bool turns = body_->FreeAxes(Freeze::RotationX) != Vec3{};
    const Quat rotation = turns ? glm::normalize(FromBullet(after.getRotation())) : pose_.rotation;
    // Summed as differences, so that rounding does not make a body creep.
    const Vec3 center = body_->CenterOfMass();
    // The origin swings about the center of mass as the body turns. With the center 1 m above the
    // origin, half a turn about z that leaves the center in place shifts the origin up by 2 m.
    const Vec3 shift = FromBullet(after.getOrigin()) - CenterAt(pose_) + (pose_.rotation * center - rotation * center);
    if (IsFinite(shift)) StepTo({pose_.position + shift, rotation});
}

// Call it only while there is a destination. Taking it out ends the journey, so the body is not
// sent there again in the next step.
void BodyState::Arrive() {
    StepTo(*std::exchange(body_->destination_, std::nullopt));
}

void BodyState::StepTo(const Pose& pose) {
    Transform& transform = body_->GetTransform();
    transform.SetPose(pose.position, pose.rotation);
    // Read back instead of copied from `pose`, so that Prepare later compares the transform with
    // what it really reported.
    pose_ = {transform.Position(), transform.Rotation()};
}

void BodyState::NoteStepStart() {
    stepStart_.reset();
    if (body_->smoothed) stepStart_ = {LocalPose(), body_->Object().Parent()};
}

void BodyState::BeginGlide() {
    const auto [from, parent] = *std::exchange(stepStart_, std::nullopt);
    const Pose to = LocalPose();
    // At 10 m/s and a step of 0.02 s this would be 0.7 m. Under a new parent the two local poses
    // cannot be compared, so there is no glide either.
    const float longest = glm::length(body_->velocity_) * kStep + kLongestGlideMetres;
    if (parent == body_->Object().Parent() && glm::distance(from.position, to.position) < longest)
        glide_ = Glide{from, to, to};
}

// In both of these, a position or a rotation that the game has set meanwhile stays as it was set.

void BodyState::ShowSmoothedPose(float blend) {
    if (stepStart_) BeginGlide();
    if (!glide_) return;
    auto& [from, to, shown] = *glide_;
    const Pose now = LocalPose();
    if (now.position != shown.position) from.position = to.position = now.position;
    if (now.rotation != shown.rotation) from.rotation = to.rotation = now.rotation;
    shown.position = Lerp(from.position, to.position, blend);
    shown.rotation = from.rotation == to.rotation ? to.rotation : Slerp(from.rotation, to.rotation, blend);
    body_->GetTransform().SetLocalPose(shown.position, shown.rotation);
}

// Without this, Load would start the next step from the blended pose.
void BodyState::RestoreTruePose() {
    if (!glide_) return;
    const Pose now = LocalPose();
    body_->GetTransform().SetLocalPose(now.position == glide_->shown.position ? glide_->to.position : now.position,
                                       now.rotation == glide_->shown.rotation ? glide_->to.rotation : now.rotation);
    glide_.reset();
}

BodyState::Pose BodyState::LocalPose() const {
    return {body_->GetTransform().LocalPosition(), body_->GetTransform().LocalRotation()};
}

Vec3 BodyState::CenterAt(const Pose& pose) const {
    return pose.position + pose.rotation * body_->CenterOfMass();
}

}  // namespace kiramo::Physics::detail
