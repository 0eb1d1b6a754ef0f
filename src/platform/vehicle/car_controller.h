#pragma once

#include <vector>

#include "platform/scene/signal.h"
#include "platform/vehicle/car_wheel.h"

namespace kiramo {

/// Drives a car on its CarWheels from the inputs that whoever drives it sets: a person through CarInput, or the
/// game's own drivers. It lives on the object with the car's PhysicsBody.
///
/// While enabled it sets its wheels' torques and steering in every physics step: switch it off to drive the wheels by
/// hand. The engine gives its power up to `topSpeed` forward and `topReverseSpeed` back; the brakes work on every
/// wheel and the hand brake on those that do not steer. The lock narrows with speed, and air holds the car back and
/// presses it down. Disabled, even before it has ever run, it leaves the pedals and holds the parking brake on.
///
/// Its parts beside it (CarInput, CarEngineAudio, CarTyreEffects, CarMeshDamage, DrivingCameraRig) are components of
/// their own, each switched on and off by itself.
class CarController : public Component {
public:
    /// One of the car's wheels, and what the car does with it.
    struct Wheel {
        Ref<CarWheel> wheel;
        bool motor = false;  ///< Driven by the engine.
        bool steers = false;
    };

    // What the driver does, read in every physics step.
    float steering = 0;   ///< -1 (full left) to 1 (full right).
    float throttle = 0;   ///< -1 to 1; below 0 the engine drives backward.
    float brake = 0;      ///< 0 to 1.
    float handBrake = 0;  ///< 0 to 1.

    // How the car is made.
    float topSpeed = 40;         ///< Metres a second forward, beyond which the engine gives nothing.
    float topReverseSpeed = 8;   ///< Metres a second backward.
    float maxSteerAngle = 32;    ///< Degrees of full lock, standing still.
    float fastSteerAngle = 7;    ///< Degrees of full lock at top speed.
    float enginePower = 70000;   ///< Watts at the wheels.
    float maxDriveForce = 7000;  ///< Newtons, pulling away.
    float reverseDriveForce = 4500;
    float brakeForce = 16000;  ///< Newtons for all the wheels together.
    float handBrakeForce = 8000;
    float parkingBrakeForce = 9000;
    float airDrag = 0.4f;            ///< Newtons for each (metre a second) squared.
    float downforce = 0.5f;          ///< The same, pressing the car onto the road.
    Vec3 centerOfMass{0, 0.35f, 0};  ///< Set on the body when the controller wakes: low, so that it corners flat.

    std::vector<Wheel> wheels;

    /// Set by the game while the car is broken down; the controller itself only keeps it.
    bool BrokenFlag = false;
    /// The object of the seat beside the driver, on which the game's seat lives.
    Ref<SceneObject> passengerSeat;
    /// The last place the car stood at that was a place: a position gone to no number is put back here.
    Vec3 PositionBU{};

    /// Whenever the car's body runs into something, enabled or not; a contact whose normal is no number is dropped.
    Signal<const Contact&> hit;

    /// Metres a second along the car's nose; backward below 0.
    float Speed() const;
    /// The lock, in degrees, that full steering gives at the car's speed now.
    float SteerLock() const;
    Ref<PhysicsBody> Body() const { return body_; }

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;
    void OnCollisionEnter(const Contact& contact) override;

private:
    /// A car that has fallen out of the world is put back above where it fell.
    void CatchFall();
    /// A car whose position has gone to no number is put back where it last stood, at rest.
    void CheckPosition();
    void HoldParkingBrake();
    void Drive(float speed);

    Ref<PhysicsBody> body_;
};

}  // namespace kiramo
