#pragma once

#include <cstdint>
#include <optional>

#include "platform/scene/scene_object.h"

namespace kiramo {

namespace Physics::detail {
class BodyState;

/// Along a body's own axes.
struct MassSpread {
    Vec3 center;
    Vec3 inertiaPerKilogram{1};
};
}  // namespace Physics::detail

/// What physics may not change about a body: position along the world's axes, rotation about the body's own.
enum class Freeze : std::uint8_t {
    None = 0,
    PositionX = 1,
    PositionY = 2,
    PositionZ = 4,
    RotationX = 8,
    RotationY = 16,
    RotationZ = 32,
    Position = PositionX | PositionY | PositionZ,
    Rotation = RotationX | RotationY | RotationZ,
    All = Position | Rotation,
};

constexpr Freeze operator|(Freeze a, Freeze b) {
    return static_cast<Freeze>(static_cast<int>(a) | static_cast<int>(b));
}

/// How the vector given to one of PhysicsBody's Apply functions is meant.
enum class Push {
    Force,           ///< Acts through the next physics step.
    Acceleration,    ///< The same, whatever the mass.
    Impulse,         ///< Acts at once.
    VelocityChange,  ///< The same, whatever the mass.
};

/// Lets physics move its object, in the shape of the colliders on and below it.
///
/// Setting the transform teleports the body and keeps its velocity. So does moving a parent, which is how a ride
/// carries its riders; only a parent that is itself moved by forces leaves a free body below it alone, as the bones of
/// a ragdoll need. A body that is switched off comes to rest. Vectors that are not finite are passed over, and a body
/// whose pose is not finite waits outside the world until it is put back.
class PhysicsBody : public Component {
public:
    static constexpr RunOrder kRunOrder = RunOrder::Platform;

    float mass = 1;
    float drag = 0;  ///< The share of its velocity that it loses in a second, roughly.
    float angularDrag = 0.05f;
    /// How fast, at most, it is eased out of what it overlaps.
    float maxDepenetrationSpeed = 10;
    /// Outside physics steps, shows the transform between its last two poses, so that it moves evenly from frame to
    /// frame. Physics steps still see the true pose: move such a body from there.
    bool smoothed = false;

    bool UsesGravity() const { return usesGravity_; }
    void SetUsesGravity(bool usesGravity);
    /// A kinematic body goes only where it is put, and nothing pushes it.
    bool IsKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);
    Freeze Frozen() const { return frozen_; }
    void SetFrozen(Freeze frozen);

    const Vec3& Velocity() const { return velocity_; }
    void SetVelocity(const Vec3& velocity);
    /// About the world's axes, in radians (not degrees) a second. A step holds it to 25.
    const Vec3& AngularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(const Vec3& angularVelocity);
    Vec3 VelocityAt(const Vec3& worldPoint) const;

    void ApplyForce(const Vec3& force, Push push = Push::Force);
    void ApplyLocalForce(const Vec3& force, Push push = Push::Force);
    void ApplyForceAt(const Vec3& force, const Vec3& worldPoint, Push push = Push::Force);
    void ApplyTorque(const Vec3& torque, Push push = Push::Force);
    void ApplyLocalTorque(const Vec3& torque, Push push = Push::Force);
    /// Away from `center`, fading to nothing for a body `radius` away; a radius of 0 reaches everywhere in full.
    void ApplyExplosion(float strength, const Vec3& center, float radius, Push push = Push::Force);

    /// Has a kinematic body travel there during the next step, pushing what is in its way and taking along what
    /// rests on it. Any other body is teleported.
    void MoveTo(const Vec3& position, const Quat& rotation);

    /// In metres along the object's own axes. Until it is set, it is the middle of the solid colliders.
    Vec3 CenterOfMass() const;
    void SetCenterOfMass(const Vec3& local);
    Vec3 WorldCenterOfMass() const;
    /// Weighs the colliders again as they lie now. That happens by itself when one comes, goes or changes shape.
    void ResetInertia() { massSpread_.reset(); }

    /// A body that has lain still for a second sleeps, at no cost, until something disturbs it.
    bool IsAsleep() const;
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

private:
    friend class Physics::detail::BodyState;

    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    const Physics::detail::MassSpread& Spread() const;
    float Mass() const;
    /// The part of a velocity, or of an angular velocity, that the frozen axes allow.
    Vec3 FreeVelocity(const Vec3& velocity) const;
    Vec3 FreeSpin(const Vec3& spin) const;
    /// 1 for each free axis and 0 for each frozen one, of the three that start at `x`.
    Vec3 FreeAxes(Freeze x) const;
    Vec3 SpinFrom(const Vec3& angularImpulse) const;
    void Accelerate(const Vec3& linear, const Vec3& angular, Push push);
    void Halt();

    bool usesGravity_ = true;
    bool kinematic_ = false;
    Freeze frozen_ = Freeze::None;
    Vec3 velocity_;
    Vec3 angularVelocity_;
    Vec3 acceleration_;
    Vec3 angularAcceleration_;
    std::optional<Pose> destination_;
    std::optional<Vec3> centerOfMass_;
    mutable std::optional<Physics::detail::MassSpread> massSpread_;
    NotCloned<std::shared_ptr<Physics::detail::BodyState>> state_;
};

}  // namespace kiramo
