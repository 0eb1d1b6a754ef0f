#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/casts.h"
#include "platform/scene/component.h"

namespace kiramo {

class PhysicsBody;
}  // namespace kiramo
struct btWheelInfo;
namespace kiramo {

/// Where a wheel touches the ground, as of the last physics step.
struct WheelHit {
    Vec3 point;
    Vec3 normal;  ///< Out of the ground.
    Ref<Collider> collider;
    float force = 0;  ///< Newtons with which the spring holds the body up.
    /// How far, from 0 to 1, the tyre's push along its way outran its grip: above 0 spinning, below 0 locked.
    float forwardSlip = 0;
    /// Metres a second at which the tread slides across the ground, right above 0.
    float sidewaysSlip = 0;
};

/// One wheel of a body: a spring that holds the body up over the ground below, and a tyre that grips it. Its object
/// stands where the suspension is mounted, with the wheel hanging down along the object's -y: fully out, the wheel's
/// middle is `suspensionDistance` below the mount. It rolls along the object's +z, turned by `steerAngle`.
///
/// It pushes the nearest PhysicsBody on or above its object in every physics step, together with the body's other
/// wheels, and needs no car around it: whatever sets its torques drives it, and a wheel nobody drives rolls freely.
/// On a kinematic body it only looks for the ground, so that a parked car's wheels still stand on it; while the body
/// sleeps it does nothing, unless a motor torque wakes it. Switched off, it neither holds the body up nor grips.
class CarWheel : public Component {
public:
    /// After whatever sets the torques, in the same step.
    static constexpr RunOrder kRunOrder = RunOrder::Last;

    float radius = 0.3f;
    float suspensionDistance = 0.2f;  ///< Metres of travel, from hanging fully out to pressed fully in.
    float spring = 30000;             ///< Newtons for each metre the spring is pressed in.
    float damper = 3000;              ///< Newtons for each metre a second it moves.
    float grip = 1.2f;                ///< How much of its load the tyre can push with before it slides.
    /// How much of the tyre's pull across its way leans the body over in a turn: 1 as it would be, 0 not at all.
    float rollInfluence = 0.1f;
    float rollingResistance = 0.01f;  ///< A share of the load, against the way the tyre rolls.
    /// What it stands on; triggers never hold a wheel up.
    LayerSet groundLayers = LayerSet::AllBut({kIgnoreRaycastLayer});

    float motorTorque = 0;  ///< Newton-metres, forward above 0. It does not pull while the brake is on.
    float brakeTorque = 0;  ///< Newton-metres, 0 or more.
    float steerAngle = 0;   ///< Degrees about the mount's y, right above 0.

    Ref<Transform> model;  ///< Put where the wheel is, rolling and steering, after every frame; may be empty.

    /// Turns a minute, forward above 0. In the air it winds down slowly.
    float Rpm() const { return state_->rpm; }
    bool IsGrounded() const { return state_->ground.has_value(); }
    const std::optional<WheelHit>& GroundHit() const { return state_->ground; }
    /// How far the spring is pressed in, in metres: 0 fully out, `suspensionDistance` fully in.
    float Compression() const { return suspensionDistance - state_->suspensionLength; }

    /// Where the wheel's middle is and how it is turned, steered and rolled, for a model to show.
    Vec3 WorldPosition() const;
    Quat WorldRotation() const;

    Ref<PhysicsBody> Body() const { return body_; }

    void OnWake() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;
    void OnDisable() override;

    struct Rig;  ///< Its share of the simulation.

private:
    struct State {
        float suspensionLength = 0;
        float rpm = 0;
        float spinRadians = 0;  ///< How far it has rolled, for showing.
        std::optional<WheelHit> ground;
        std::optional<Vec3>
            placedAt;  ///< The mount's position when a body that physics does not move was last looked under.
    };

    /// Looks for the ground and hangs the wheel on it, pushing nothing.
    void FindGroundOnly();
    std::vector<CarWheel*> RunningWheelsOfBody();
    CarWheel* FirstRunningWheelOfBody();
    void SetUp(btWheelInfo& info) const;
    void TakeResult(btWheelInfo& info, const std::optional<CastHit>& hit);
    std::optional<CastHit> CastDown(const Vec3& from, const Vec3& down, float length) const;

    Ref<PhysicsBody> body_;
    NotCloned<State> state_;
    NotCloned<std::vector<Ref<CarWheel>>> siblings_;  ///< Every wheel of the same body, this one among them.
    NotCloned<std::shared_ptr<Rig>> rig_;
};

}  // namespace kiramo
