#pragma once

#include <algorithm>
#include <vector>

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "platform/physics/physics_body.h"

namespace kiramo::Physics::detail {

/// A body's share of the simulation, for one spell in play. Between steps the truth is in the transform and the
/// PhysicsBody; `Rigid` is only good from Load to StoreVelocity.
///
/// To let one of Bullet's actions, such as a ray-cast vehicle, work on a body: in OnPhysicsStep call Load, run the
/// action on Rigid, and call StoreVelocity. Skip all three while the body is asleep.
class BodyState {
public:
    /// Null while the body is not in play.
    static const std::shared_ptr<BodyState>& Of(const PhysicsBody& body) { return *body.state_; }

    explicit BodyState(PhysicsBody& body);

    bool InPlay() const { return body_ != nullptr; }
    void LeavePlay() { body_ = nullptr; }
    PhysicsBody& Body() const { return *body_; }
    btRigidBody& Rigid() { return rigid_; }

    /// Whether forces can move it: it is not kinematic, not wholly frozen, and has a pose.
    bool IsFree() const { return !body_->kinematic_ && body_->frozen_ != Freeze::All && !lost_; }
    bool IsAwake() const { return IsFree() && !asleep_; }
    bool IsAsleep() const { return asleep_; }
    /// A kinematic body with somewhere to go in this step.
    bool IsTravelling() const { return body_->destination_.has_value() && !lost_; }
    /// Is being moved by the game in this step, which wakes what touches it or is jointed to it.
    bool IsStirred() const { return !IsFree() && (teleported_ || IsTravelling()); }
    bool IsLost() const { return lost_; }
    bool IsJointedTo(const BodyState& other) const { return std::ranges::count(jointedTo, &other) > 0; }

    /// Starts the wait for sleep afresh.
    void WakeUp();
    void FallAsleep();
    void NoteMoved() { moved_ = true; }

    // One step, in this order.

    /// Notices a teleport, and gives a kinematic body the velocity that takes it where it is to go.
    void Prepare();
    /// Gravity, the forces applied since the last step, and drag.
    void Accelerate();
    void Load();
    void StoreVelocity();
    /// After the solver: counts how long it has lain still.
    void WatchForRest();
    /// Moves the transform by `stepShare` of a step. Parents must go before their children.
    void Advance();
    void Arrive();

    // Smoothing: the first two before each step, the last after each frame's steps.

    void RestoreTruePose();
    void NoteStepStart();
    void ShowSmoothedPose(float blend);

    std::vector<const BodyState*> jointedTo;  ///< In this step.
    float restSeconds = 0;
    float stepShare = 1;  ///< Below 1 when a whole step would take it through something.

private:
    using Pose = PhysicsBody::Pose;

    Pose LocalPose() const;
    Vec3 CenterAt(const Pose& pose) const;
    void StepTo(const Pose& pose);
    void BeginGlide();

    /// The last step's move, and what is shown in its place; all relative to the parent, which may move meanwhile.
    struct Glide {
        Pose from;
        Pose to;
        Pose shown;
    };

    PhysicsBody* body_;
    btRigidBody rigid_{0, nullptr, nullptr};
    Pose pose_;                                                   ///< In the world, when physics last looked.
    std::optional<std::pair<Pose, Ref<SceneObject>>> stepStart_;  ///< With the parent that it is relative to.
    std::optional<Glide> glide_;
    bool moved_ = true;
    bool teleported_ = false;
    bool lost_ = false;
    bool asleep_ = false;
};

}  // namespace kiramo::Physics::detail
