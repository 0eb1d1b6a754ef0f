#pragma once

#include <vector>

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace kiramo {
class PhysicsBody;
class SoundSource;
}  // namespace kiramo

namespace kiramo::PlayCar {

/// An arcade car that is pushed about rather than rolled: the throttle pushes it along its nose up to `maxSpeed`, the
/// wheel turns it about its up axis once it rolls, and a grip force takes out its sliding, firmly when slow and by
/// `carGrip` when fast. It reads the touch controls' axes "Vertical" and "Horizontal" every frame, spins and steers
/// its four wheel models to match, and raises its engine's pitch with its speed. It works on its own object's body.
class PlayerCar : public Component {
public:
    /// 0 to 1: how far the pedal is held back.
    float BrakeInput = 0;

    // Tuning.
    float power = 300;
    float maxSpeed = 50;  ///< Metres a second, beyond which the engine no longer pushes.
    float carGrip = 70;   ///< The grip from 50 m/s on; it is 100 at a standstill.
    float turnSpeed = 3;
    float maxSpeedToTurn = 0.2f;  ///< It only turns when faster than this.

    // The wheels' models.
    Ref<Transform> frontLeftWheel, frontRightWheel, rearLeftWheel, rearRightWheel;
    Ref<Transform> LFWheelTransform, RFWheelTransform;  ///< The two of them that steer.
    /// Front left, rear left, front right, rear right; empty unless all four were given.
    std::vector<Ref<Transform>> wheelTransform;

    // State, as of the last frame.
    float throttle = 0;
    float horizontal = 0;
    Ref<Transform> carTransform;
    Ref<PhysicsBody> carRigidbody;
    float carMass = 0;
    Vec3 carUp, carFwd, carRight;
    Vec3 myRight, flatVelo, relativeVelocity, dir, flatDir;
    Vec3 engineForce, turnVec, imp;
    float rev = 0;
    float actualTurn = 0;
    float actualGrip = 0;
    float slideSpeed = 0;
    float mySpeed = 0;
    float xr = 0;  ///< Degrees the wheels have rolled.
    Ref<SoundSource> audio;

    void Initialize();
    void setUpWheels();
    void carPhysicsUpdate();
    void checkInput();
    void rotateVisualWheels();
    void engineSound();
    /// Holds the car back by most of its speed across the ground.
    void slowVelocity();

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;
};

}  // namespace kiramo::PlayCar
