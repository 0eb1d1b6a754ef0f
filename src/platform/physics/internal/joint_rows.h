#pragma once

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include "platform/physics/swing_twist_joint.h"

namespace kiramo::Physics::detail {

/// What a swing-twist joint asks of the solver in one step. Bullet's own cone joint acts only once a limit is
/// overstepped, which keeps a lying ragdoll twitching for ever; these limits hold from the near side as well.
class JointRows : public btTypedConstraint {
public:
    /// In the world: where one body has the joint, and how it has the jointed object turned.
    struct End {
        btRigidBody& body;
        Vec3 pivot;
        Quat rotation;
    };

    /// `kilograms` is the mass that hangs on the joint, for its friction.
    JointRows(const End& own, const End& connected, const SwingTwistJoint::Limits& limits, float kilograms);

    void getInfo1(btConstraintInfo1* info) override;
    void getInfo2(btConstraintInfo2* info) override;
    void setParam(int /*parameter*/, btScalar /*value*/, int /*axis*/) override {}
    btScalar getParam(int /*parameter*/, int /*axis*/) const override { return 0; }

private:
    /// Own motion along these, less the connected body's, should come to `speed`, as far as the impulses allow.
    struct Row {
        Vec3 linear;
        Vec3 ownAngular;
        Vec3 connectedAngular;
        float speed;
        float leastImpulse;
        float mostImpulse;
    };

    void AddPin(const End& own, const End& connected);
    void AddLimits(const Quat& own, const Quat& connected, const SwingTwistJoint::Limits& limits);
    /// In radians.
    void AddRange(const Vec3& axis, float angle, float low, float high);

    std::vector<Row> rows_;
};

}  // namespace kiramo::Physics::detail
