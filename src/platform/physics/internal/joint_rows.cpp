/*
 * Turns the state of a swing-twist joint into rows for Bullet's solver. The constructor works out
 * all twelve from the poses it is given: friction, two for each of three angle limits, and the pin
 * that holds the pivots together. Bullet then asks for their number through getInfo1 and has them
 * copied out by getInfo2. The rows are not refreshed, so they fit only the poses they were built
 * from.
 */
#include "platform/physics/internal/joint_rows.h"

#include "platform/physics/internal/bullet.h"
#include "platform/physics/internal/turn_vector.h"
#include "platform/scene/clock.h"

namespace kiramo::Physics::detail {

namespace {
constexpr float kStep = Clock::kPhysicsStep;
/// The share of a joint's error that is mended in one step.
constexpr float kMendShare = 0.4f;
/// Newton metres for each kilogram: too little to hold up a limb, enough to stop it rocking.
constexpr float kFrictionTorque = 0.1f;

/// The turn that takes x to the twist axis and y to the swing axis.
Quat AxesOf(const SwingTwistJoint::Limits& limits) {
    const Vec3 twist = Normalized(limits.twistAxis), cross = Normalized(glm::cross(twist, limits.swingAxis));
    // Without a usable swing axis, or with one along the twist axis, only the twist axis is lined
    // up.
    if (cross == Vec3{}) return twist == Vec3{} ? Quat{} : RotationBetween(kRight, twist);
    return glm::quat_cast(glm::mat3(twist, glm::cross(cross, twist), cross));
}
}  // namespace

JointRows::JointRows(const End& own, const End& connected, const SwingTwistJoint::Limits& limits, float kilograms)
    : btTypedConstraint(CONETWIST_CONSTRAINT_TYPE, own.body, connected.body) {
    // The solver limits impulses, not torques, hence the step: 10 kg allow 1 newton metre times
    // the step.
    const float friction = kFrictionTorque * kilograms * kStep;
    for (const Vec3& axis : {kRight, kUp, kForward}) rows_.push_back({{}, axis, axis, 0, -friction, friction});
    const Quat axes = AxesOf(limits);
    AddLimits(own.rotation * axes, connected.rotation * axes, limits);
    AddPin(own, connected);
}

// A pivot's speed along an axis is its body's own plus the spin times arm cross axis. A gap of 1
// cm asks for a speed that closes 4 mm in this step.
void JointRows::AddPin(const End& own, const End& connected) {
    const Vec3 ownArm = own.pivot - FromBullet(own.body.getCenterOfMassPosition());
    const Vec3 connectedArm = connected.pivot - FromBullet(connected.body.getCenterOfMassPosition());
    for (const Vec3& axis : {kRight, kUp, kForward})
        rows_.push_back({axis, glm::cross(ownArm, axis), glm::cross(connectedArm, axis),
                         glm::dot(connected.pivot - own.pivot, axis) * kMendShare / kStep, -SIMD_INFINITY,
                         SIMD_INFINITY});
}

void JointRows::AddLimits(const Quat& own, const Quat& connected, const SwingTwistJoint::Limits& limits) {
    const Quat turn = glm::conjugate(connected) * own;
    // Splits the turn into a twist about x, done first, and a swing that carries x to its final
    // direction.
    const Quat swing = RotationBetween(kRight, turn * kRight), twist = glm::conjugate(swing) * turn;

    // Counted from the middle of its range, so that it wraps round as far from both limits as can be.
    const float middle = (limits.lowTwist + limits.highTwist) / 2;
    const float twisted = middle + TurnBetween(middle, Degrees(2 * std::atan2(twist.x, twist.w)));
    AddRange(Normalized(connected * kRight + own * kRight), Radians(twisted), Radians(limits.lowTwist),
             Radians(limits.highTwist));

    const Vec3 swung = TurnVector({}, swing);
    AddRange(connected * swing * kUp, swung.y, -Radians(limits.swing), Radians(limits.swing));
    AddRange(connected * swing * kForward, swung.z, -Radians(limits.crossSwing), Radians(limits.crossSwing));
}

void JointRows::AddRange(const Vec3& axis, float angle, float low, float high) {
    // Each row can only push away from its limit. With 0.1 radians of room, it lets the joint use
    // up just that in one step; 0.1 past the limit, it asks for 0.04 back.
    for (const auto& [away, room] : {std::pair(axis, angle - low), std::pair(-axis, high - angle)})
        rows_.push_back({{}, away, away, -room * (room < 0 ? kMendShare : 1) / kStep, 0, SIMD_INFINITY});
}

void JointRows::getInfo1(btConstraintInfo1* info) {
    info->m_numConstraintRows = static_cast<int>(rows_.size());
    info->nub = 0;
}

void JointRows::getInfo2(btConstraintInfo2* info) {
    int at = 0;
    for (const Row& row : rows_) {
        for (int i = 0; i < 3; ++i) {
            info->m_J1linearAxis[at + i] = row.linear[i];
            // The connected body's share is negated, so that the solver's sum is the difference
            // between the two motions.
            info->m_J2linearAxis[at + i] = -row.linear[i];
            info->m_J1angularAxis[at + i] = row.ownAngular[i];
            info->m_J2angularAxis[at + i] = -row.connectedAngular[i];
        }
        info->m_constraintError[at] = row.speed;
        info->m_lowerLimit[at] = row.leastImpulse;
        info->m_upperLimit[at] = row.mostImpulse;
        at += info->rowskip;
    }
}

}  // namespace kiramo::Physics::detail
