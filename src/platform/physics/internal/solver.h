#pragma once

#include <deque>
#include <span>

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include "platform/physics/internal/body_state.h"
#include "platform/physics/internal/joint_rows.h"
#include "platform/physics/internal/solid_pairs.h"

namespace kiramo::Physics::detail {

/// A joint both of whose bodies are in play.
struct Link {
    SwingTwistJoint* joint;
    BodyState* own;
    BodyState* connected;
};

/// Has Bullet find the velocities that respect every touch and joint. It is given only what is awake, afresh in each
/// step.
class Solver {
public:
    void Solve(std::span<BodyState* const> awake, std::span<SolidPair* const> pairs, std::span<const Link> links);

private:
    btRigidBody& RigidOf(BodyState& body);
    /// What stands for `side` where it touches `facing`.
    btRigidBody& RigidOf(const Proxy& side, const Proxy& facing);
    void AddTouches(SolidPair& pair);
    void AddJoint(const Link& link);

    btSequentialImpulseConstraintSolver solver_;
    btRigidBody scenery_{0, nullptr, nullptr};
    int unmovedCount_ = 0;
    std::deque<btPersistentManifold> manifolds_;
    std::deque<JointRows> joints_;
    std::vector<std::pair<Touch*, const btManifoldPoint*>> results_;
};

}  // namespace kiramo::Physics::detail
