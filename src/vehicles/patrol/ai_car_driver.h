#pragma once

#include <vector>

#include "platform/math/math.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace kiramo {

class CarController;
class CarWheel;
class Emitter;
class Model;
class PhysicsBody;
class SceneObject;
class SoundSource;
class SteeringAgent;
class Transform;

/// Drives a patrol car on its wheels where its SteeringAgent asks to go: it turns the steering wheels toward the
/// agent's direction, gives the motor wheels torque through a small gear table, brakes when the target lies behind
/// while something is in the way, backs up while the agent reverses, and keeps under the speed limit of the zone it
/// is in. It also tunes the engine's pitch to the speed, lights the rear lights while braking, and runs the siren's
/// lamps, one at a time in turn.
///
/// It sets the wheels' torques and angles itself, so the car's CarController must not list the same wheels: the
/// driver takes them over from the controller, and gives them back while the player drives the car.
class AICarDriver : public Component {
public:
    enum class ControlTypes { Keyboard = 0, UI_Tap_and_Acc_Control = 1, UI_SteerWheel_BTNS = 2 };

    struct WheelInfo {
        Ref<CarWheel> wheelCol;
        Ref<Transform> wheelTrans;  ///< The visible wheel.
        bool isAMotorWheel = false;
        bool isASteeringWheel = false;
    };

    /// One gear: up to this wheel rpm it multiplies the torque by so much.
    struct GearInfo {
        float tillWhatRPM = 0;
        float maxTorqueMultiplier = 1;
    };

    std::vector<WheelInfo> wheels;
    /// The wheels whose turning gives the speed; with none, the agent's velocity in metres a second does.
    std::vector<Ref<CarWheel>> wheelsForSpeedCalculation;

    /// Driven by the player's input rather than by the agent.
    bool controlledByPlayer = false;
    ControlTypes controlType = ControlTypes::Keyboard;

    Vec3 centerOfMass{};
    float centerOfMassAdditiveY = -0.99f;  ///< How far the centre of mass sinks at top speed: a fast car sits low.
    Vec3 currentCenterOfMass{};

    float maxTorque = 200;
    float handBrakeTorque = 1000;
    /// How far off the nose, as a share of a right angle, the agent's direction may lie before the car brakes for a
    /// target behind it, and within which a reversing car holds its brakes.
    float brakeSenstivity = 0.75f;
    float maxSteerAngle = 30;  ///< Degrees.
    bool speedRelativeSteer = false;
    /// Turns smaller than this share of the full lock are dropped, so that the car does not weave.
    float steerStabilityThreshold = 0.15f;
    bool flipSteerOnReverse = false;
    float steerResponsiveness = 20;
    float pressureOnClimbs = 0.15f;  ///< Holds the car down on a rise.

    std::vector<GearInfo> gears;
    int currentGear = 0;

    float maxSpeed = 120;        ///< Kilometres an hour.
    float maxReverseSpeed = 50;  ///< Kilometres an hour.
    float currentSpeed = 0;      ///< Kilometres an hour, whole, from the wheels.
    float currentRPM = 0;
    float wheelRadius = 1;
    float currentSteer = 0;  ///< Degrees from the nose to the agent's direction, as last worked out.

    Ref<SceneObject> skidSmoke;  ///< Copied once for each wheel, by its contact patch.
    std::vector<Ref<Emitter>> allSmokes;
    Ref<SceneObject> spark;  ///< Copied at each point of a collision; the copy must go by itself.
    Ref<SceneObject> rearLights;
    bool isBraking = false;
    bool isPlayerReversing = false;
    bool isScreeching = false;
    bool limitSpeed = false;
    float limitedSpeed = 0;  ///< Kilometres an hour, of the zone the car is in.
    bool grounded = false;
    bool engineOn = true;
    Vec2 inputAxis{};  ///< x steering, y throttle, each -1 to 1.

    // The siren's lamps, lit one at a time in turn while `Siren` is on.
    std::vector<Ref<SceneObject>> SirenLamp;
    std::vector<Ref<Model>> sirenMeshRender;
    bool Siren = true;
    float SirenWait = 0.2f;  ///< Seconds each lamp stays lit.
    float SirenCnt = 0;
    int SirenAnime = 0;
    int SirenLength = 0;

    float CurrentCalculatedSteer() const { return currentSteer; }
    float GetCurrentSpeed() const { return currentSpeed; }
    /// The speed as a share of the top speed, 0 to 1.
    float GetClampedVelocity() const;
    bool IsReversing() const;
    bool GetGround() const { return grounded; }

    void SetInputX(float to) { inputAxis.x = to; }
    void SetInputY(float to) { inputAxis.y = to; }
    void SetEngine(bool recVal) { engineOn = recVal; }
    void StopScreech() { isScreeching = false; }
    /// Takes the player's chosen controls from the preference "InputType".
    void SetNewControls();

    /// The torque for a wheel turning at `rpm`, by the first gear that reaches beyond it; the full torque above all
    /// of them, in the gear it was in.
    float GetCurrentTorque(float rpm);
    static void ApplyLocalPositionToVisuals(const CarWheel& col, Transform& visualTransform);

    /// Takes over the controller's wheels, which the controller keeps no more; the motor wheels give the speed.
    void TakeWheelsFrom(CarController& controller);
    /// Gives its wheels back to the controller, for somebody to drive the car by hand.
    void GiveWheelsTo(CarController& controller);

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnTriggerStay(const Collider& other) override;
    void OnTriggerExit(const Collider& other) override;
    void OnCollisionEnter(const Contact& contact) override;

private:
    void MeasureSpeed();
    void TuneEngine();
    void StepSiren();
    void ReadPlayerInput();
    /// The speed that a wheel turning at `rpm` gives, in whole kilometres an hour.
    float SpeedAtRpm(float rpm) const;
    /// Motor and brake for the agent's driving; for the player's, in DrivePlayerWheel.
    void DriveAgentWheel(CarWheel& wheel, float raw);
    void DrivePlayerWheel(CarWheel& wheel);

    Ref<PhysicsBody> body_;
    Ref<SteeringAgent> agent_;
    Ref<SoundSource> engineSound_;
    Ref<SoundSource> skidSound_;
};

}  // namespace kiramo
