/*
 * Drives a car's wheels either from a steering agent or from the player, and runs its engine
 * sound, siren, brake lights and collision sparks. Each frame measures speed from the wheels and
 * tunes the sound by it; each physics step uses that speed to decide whether the car may drive,
 * then sets torque, brake and steering wheel by wheel. The gear chosen while setting torque feeds
 * back into the engine's pitch. Wheels can be handed over from a CarController and back, so that
 * one of the two holds them at a time.
 */
#include "vehicles/patrol/ai_car_driver.h"

#include <algorithm>
#include <cmath>

#include "core/sound/sound_manager.h"
#include "platform/audio/sound_source.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/physics/physics_body.h"
#include "platform/render/emitter.h"
#include "platform/render/model.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/storage/preferences.h"
#include "platform/system/log.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/car_wheel.h"
#include "platform/vehicle/steering_agent.h"

namespace kiramo {

namespace {
/// Kilometres an hour for each metre a second, as the top speed is compared with the body's.
constexpr float kKmhToMs = 0.27f;
/// The same, as the steering narrows toward the top speed.
constexpr float kSteerNarrowing = -0.277778f;
/// The engine's pitch never drops below this; above it, it sits a little higher than the gear's share.
constexpr float kLowestPitch = 0.85f, kPitchLift = 0.05f, kPitchRange = 3;

/// Degrees from `from` to `to` about `up`, right above 0.
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& up) {
    // Neither direction needs unit length, since both arguments of the arctangent scale with them
    // alike. The cross product along `up` gives the sign.
    return Degrees(std::atan2(glm::dot(glm::cross(from, to), up), glm::dot(from, to)));
}
}  // namespace

float AICarDriver::GetClampedVelocity() const {
    return maxSpeed > 0 ? Clamp01(currentSpeed / maxSpeed) : 0;
}

bool AICarDriver::IsReversing() const {
    if (controlledByPlayer) return isPlayerReversing;
    return agent_ && agent_->IsReversing();
}

void AICarDriver::SetNewControls() {
    const int chosen = Preferences::GetInt("InputType", 0);
    // A stored number outside 0 to 2 leaves the current control type as it is.
    if (chosen >= 0 && chosen <= 2) controlType = static_cast<ControlTypes>(chosen);
}

float AICarDriver::GetCurrentTorque(float rpm) {
    for (std::size_t gear = 0; gear < gears.size(); ++gear) {
        // Takes the first gear whose limit lies above `rpm`, so the gears must be in rising order.
        // With limits of 200 and 500, 199 picks gear 0 and 200 picks gear 1. Past the last limit
        // it returns the plain `maxTorque` and `currentGear` stays as it was. As each driven wheel
        // asks in turn, the last one decides the gear that TuneEngine sees.
        if (gears[gear].tillWhatRPM > rpm) {
            currentGear = static_cast<int>(gear);
            return maxTorque * gears[gear].maxTorqueMultiplier;
        }
    }
    return maxTorque;
}

void AICarDriver::ApplyLocalPositionToVisuals(const CarWheel& col, Transform& visualTransform) {
    visualTransform.SetPose(col.WorldPosition(), col.WorldRotation());
}

void AICarDriver::TakeWheelsFrom(CarController& controller) {
    // An empty controller changes nothing, so a second call does not lose the wheels already
    // taken.
    if (controller.wheels.empty()) return;
    wheels.clear();
    wheelsForSpeedCalculation.clear();
    for (const CarController::Wheel& wheel : controller.wheels) {
        wheels.push_back({.wheelCol = wheel.wheel, .isAMotorWheel = wheel.motor, .isASteeringWheel = wheel.steers});
        if (wheel.motor) wheelsForSpeedCalculation.push_back(wheel.wheel);
    }
    controller.wheels.clear();
}

void AICarDriver::GiveWheelsTo(CarController& controller) {
    // Only the wheel and its motor and steering flags go back; `wheelTrans` is dropped with the
    // list.
    if (wheels.empty()) return;
    controller.wheels.clear();
    for (const WheelInfo& wheel : wheels)
        controller.wheels.push_back(
            {.wheel = wheel.wheelCol, .motor = wheel.isAMotorWheel, .steers = wheel.isASteeringWheel});
    wheels.clear();
    wheelsForSpeedCalculation.clear();
}

void AICarDriver::OnFirstFrame() {
    // A missing lamp still gets an empty entry, so that the indices match `SirenAnime` and its
    // turn passes dark.
    for (const Ref<SceneObject>& lamp : SirenLamp) sirenMeshRender.push_back(lamp ? lamp->Get<Model>() : Ref<Model>{});
    SirenLength = static_cast<int>(SirenLamp.size());

    body_ = Object().Get<PhysicsBody>();
    if (body_) {
        body_->SetCenterOfMass(centerOfMass);
        currentCenterOfMass = centerOfMass;
    } else {
        Log::Error("No Rigidbody Found");
    }
    agent_ = Object().Get<SteeringAgent>();
    engineSound_ = Object().Get<SoundSource>();

    if (skidSmoke) {
        for (const WheelInfo& info : wheels) {
            // Wheels without a collider are skipped, so an index into `allSmokes` need not match
            // one into `wheels`.
            if (!info.wheelCol) continue;
            const CarWheel& wheel = *info.wheelCol;
            // The point where the tyre meets the ground: one radius below the wheel's centre along
            // its own up.
            const Vec3 patch = wheel.WorldPosition() - wheel.GetTransform().Up() * wheel.radius;
            SceneObject& smoke = Clone(*skidSmoke, patch, wheel.WorldRotation(), Object());
            const Ref<Emitter> emitter = smoke.GetInChildren<Emitter>();
            if (emitter) emitter->Stop();
            allSmokes.push_back(emitter);
        }
    }

    SoundSource& skid = Object().AddChild("SkidSource").Add<SoundSource>();
    skid.spatial = true;
    skid.mixerChannel = SoundManager::kEffectsChannel;
    // The skid sound borrows the engine's distances, so both fade over the same range.
    if (engineSound_) {
        skid.minDistance = engineSound_->minDistance;
        skid.maxDistance = engineSound_->maxDistance;
    }
    skidSound_ = skid;
}

float AICarDriver::SpeedAtRpm(float rpm) const {
    // Turns a minute to whole kilometres an hour, by the radius MeasureSpeed last found: 0.35 m at
    // 500 rpm is 65.9, so 66.
    return static_cast<float>(RoundToInt(std::abs(wheelRadius * 6.28f * rpm * 60 / 1000)));
}

void AICarDriver::MeasureSpeed() {
    float sum = 0;
    int counted = 0;
    for (const Ref<CarWheel>& wheel : wheelsForSpeedCalculation) {
        if (!wheel) continue;
        // The first wheel found gives the radius for the whole car, while the turns are averaged
        // over all those found.
        if (counted == 0) wheelRadius = wheel->radius;
        sum += wheel->Rpm();
        ++counted;
    }
    if (counted > 0) {
        currentRPM = sum / static_cast<float>(counted);
        currentSpeed = static_cast<float>(RoundToInt(std::abs(currentRPM) * wheelRadius * 2 * kPi * 60 / 1000));
    } else if (wheelsForSpeedCalculation.empty()) {
        currentSpeed = agent_ ? glm::length(agent_->Velocity()) : 0;
    }
}

void AICarDriver::TuneEngine() {
    if (!engineSound_) return;
    const auto gearSpeed = [&](int gear) {
        return gear >= 0 && gear < static_cast<int>(gears.size()) ? SpeedAtRpm(gears[gear].tillWhatRPM) : 0.0f;
    };
    const float upper = gearSpeed(currentGear);
    const float lower = currentGear > 0 ? gearSpeed(currentGear - 1) : 0;
    // Equal limits, such as two zeros when there are no gears, would divide by 0 below, so the
    // pitch is left alone.
    if (lower == upper) return;
    // Runs from 1 at the gear's lower speed to 2 at its upper: between 40 and 80, a speed of 60
    // gives 1.5.
    const float goal = (currentSpeed - lower) / (upper - lower) + 1;
    // The blend quickens as the car slows; standing still, the pitch goes straight to its goal rather than dividing
    // by a speed of 0.
    const float factor = currentSpeed == 0 ? 1 : Clamp01(Clock::Delta() * (maxSpeed / currentSpeed * 2));
    const float blended = Lerp(engineSound_->pitch, goal, factor);
    // The lifted pitch is stored and is the start of the next frame's blend.
    const float pitch = blended < kLowestPitch ? kLowestPitch : blended + kPitchLift;
    engineSound_->pitch = std::clamp(pitch, -kPitchRange, kPitchRange);
}

void AICarDriver::StepSiren() {
    if (!Siren) return;
    // The frame that carries the count past `SirenWait` only counts; the next one moves the light
    // on.
    if (SirenCnt <= SirenWait) {
        SirenCnt += Clock::Delta();
        return;
    }
    SirenCnt = 0;
    // Wraps to 0 after the last lamp: with three, 0, 1, 2, 0. With one or none it stays at 0.
    SirenAnime = SirenAnime + 1 >= SirenLength ? 0 : SirenAnime + 1;
    for (int lamp = 0; lamp < static_cast<int>(sirenMeshRender.size()); ++lamp)
        if (const Ref<Model>& shown = sirenMeshRender[static_cast<std::size_t>(lamp)])
            shown->SetEnabled(lamp == SirenAnime);
}

void AICarDriver::OnFrame() {
    // Comes first, because TuneEngine needs this frame's speed and wheel radius.
    MeasureSpeed();
    TuneEngine();
    StepSiren();
}

void AICarDriver::ReadPlayerInput() {
    switch (controlType) {
        case ControlTypes::Keyboard:
            inputAxis = {Input::DeviceAxis(Input::Device::Horizontal), Input::DeviceAxis(Input::Device::Vertical)};
            break;
        case ControlTypes::UI_Tap_and_Acc_Control:
            // Tilt sets only the steering; `inputAxis.y` keeps whatever it held. The
            // steering-wheel buttons below leave both axes untouched.
            inputAxis.x = std::clamp(Input::DeviceAxis(Input::Device::Tilt), -1.0f, 1.0f);
            break;
        case ControlTypes::UI_SteerWheel_BTNS: break;
    }
}

void AICarDriver::DriveAgentWheel(CarWheel& wheel, float raw) {
    if (agent_->IsReversing()) {
        isBraking = true;
        // Changing from forward to reverse takes a step of its own: the drive torque is cut and
        // the brake set, and the next step applies the reverse torque.
        if (wheel.motorTorque > 0) {
            // Stop before backing up.
            wheel.brakeTorque = handBrakeTorque;
            wheel.motorTorque = 0;
        } else if (!gears.empty()) {
            // With `brakeSenstivity` at 0.1, the brake stays on while the target is within 9
            // degrees of straight ahead.
            wheel.brakeTorque = std::abs(raw) < brakeSenstivity * 90 ? handBrakeTorque : 0;
            wheel.motorTorque = -(maxTorque * gears.front().maxTorqueMultiplier);
        }
        return;
    }
    if (wheel.motorTorque < 0) {
        wheel.motorTorque = 0;
        wheel.brakeTorque = handBrakeTorque;
    } else {
        wheel.brakeTorque = 0;
    }
    // The target lies behind and something is in the way: stop rather than sweep round into it.
    const bool targetBehind = std::abs(raw) > (1 - brakeSenstivity) * 90 + 90;
    // At a `brakeSenstivity` of 0.1 the target counts as behind beyond 171 degrees, at 0.5 beyond
    // 135. Both this and a sensor hit are needed to stop.
    if (targetBehind && agent_->SensorsHit()) {
        isBraking = true;
        wheel.motorTorque = 0;
        wheel.brakeTorque = handBrakeTorque;
    } else {
        isBraking = false;
        wheel.motorTorque = GetCurrentTorque(wheel.Rpm());
        wheel.brakeTorque = 0;
    }
}

void AICarDriver::DrivePlayerWheel(CarWheel& wheel) {
    const float y = inputAxis.y;
    // Rounded, so a slight roll of under half a turn a minute counts as standing and does not hold
    // the car in braking.
    const int rpm = RoundToInt(currentRPM);
    bool braking = false, reversing = false;
    if (y > 0) {
        if (rpm < 0)
            braking = true;  // Still rolling back.
        else
            wheel.motorTorque = y * GetCurrentTorque(wheel.Rpm());
    } else if (y < 0) {
        if (rpm > 0) {
            braking = true;  // Still rolling forward.
        } else {
            // `y` is below 0 here, which makes the torque negative and drives the car backward in
            // its first gear.
            wheel.motorTorque = gears.empty() ? 0 : y * gears.front().maxTorqueMultiplier * maxTorque;
            reversing = true;
        }
    } else {
        // Letting go of the throttle brakes the car rather than letting it coast.
        braking = true;
    }
    if (Input::Held("Jump")) braking = true;
    if (braking) {
        wheel.brakeTorque = handBrakeTorque;
        wheel.motorTorque = 0;
    } else {
        wheel.brakeTorque = 0;
    }
    if (!reversing) isBraking = braking;
    // Read by the next physics step, which picks the reverse speed cap by it before the wheels are
    // worked.
    isPlayerReversing = reversing;
}

void AICarDriver::OnPhysicsStep() {
    // A car driven by the player needs the agent too, since its target and direction are read
    // below.
    if (!body_ || !agent_) return;
    if (controlledByPlayer) ReadPlayerInput();

    const Transform& car = GetTransform();
    const float bodySpeed = glm::length(body_->Velocity());
    // From 0 at rest to 1 at top speed, shifting the centre of mass by up to
    // `centerOfMassAdditiveY`. With `maxSpeed` 100 the full shift comes at 27 m/s.
    const float sink = Clamp01(bodySpeed / (maxSpeed * kKmhToMs));
    currentCenterOfMass = centerOfMass + Vec3{0, sink * centerOfMassAdditiveY, 0};
    body_->SetCenterOfMass(currentCenterOfMass);

    const float climb = body_->Velocity().y;
    // Presses the car down as it rises, harder the faster it climbs: 2 m/s, a mass of 1000 and a
    // pressure of 0.5 give a force of 1000.
    if (climb > 0) body_->ApplyForce({0, -std::abs(climb * body_->mass * pressureOnClimbs), 0});

    const Vec3 wanted = Normalized(agent_->SteeringDirection());
    const float raw = SignedAngle(car.Forward(), wanted, car.Up());
    currentSteer = raw;
    float limit = maxSteerAngle;
    // The constant is negative, so the limit shrinks with speed: with `maxSpeed` 100 it is halved
    // at about 13.9 m/s. Beyond top speed it would turn negative, hence the floor of 0.
    if (speedRelativeSteer) limit = std::max(0.0f, limit * (1 + bodySpeed / (maxSpeed * kSteerNarrowing)));
    float steer = std::clamp(raw, -limit, limit);
    // Small errors count as straight ahead, so the wheels do not hunt around the target: at 40
    // degrees and a threshold of 0.05, anything under 2 is dropped.
    if (std::abs(steer) < maxSteerAngle * steerStabilityThreshold && !controlledByPlayer) steer = 0;

    const bool reversing = controlledByPlayer ? isPlayerReversing : agent_->IsReversing();
    float speedCap = maxSpeed;
    if (reversing) {
        speedCap = maxReverseSpeed;
        if (flipSteerOnReverse) steer = -steer;
    }
    const bool mayDrive =
        currentSpeed < speedCap && agent_->target && (!limitSpeed || currentSpeed <= limitedSpeed) && engineOn;

    for (const WheelInfo& info : wheels) {
        if (!info.wheelCol) continue;
        CarWheel& wheel = *info.wheelCol;
        if (info.isAMotorWheel) {
            // Reaching the speed cap, lacking a target, exceeding a zone's limit or having the
            // engine off all brake the motor wheels.
            if (!mayDrive) {
                wheel.motorTorque = 0;
                wheel.brakeTorque = handBrakeTorque;
            } else if (controlledByPlayer) {
                DrivePlayerWheel(wheel);
            } else {
                DriveAgentWheel(wheel, raw);
            }
        }
        // The player's wheels turn at once, while the agent's close a share of the gap each step.
        // With a responsiveness of 5 and a 0.02 s step that is a tenth: toward 30 degrees, 3 and
        // then 5.7.
        if (info.isASteeringWheel) {
            if (controlledByPlayer)
                wheel.steerAngle = limit * inputAxis.x;
            else
                wheel.steerAngle +=
                    TurnBetween(wheel.steerAngle, steer) * Clamp01(Clock::kPhysicsStep * steerResponsiveness);
        }
        if (info.wheelTrans) ApplyLocalPositionToVisuals(wheel, *info.wheelTrans);
    }

    grounded = false;
    // Switched only when the state differs, not on every step.
    if (rearLights && rearLights->IsActiveSelf() != isBraking) rearLights->SetActive(isBraking);
}

void AICarDriver::OnTriggerStay(const Collider& other) {
    if (const Ref<SpeedLimitZone> zone = other.Object().Get<SpeedLimitZone>()) {
        // Set again for as long as the car stays inside, so after leaving one of two overlapping
        // zones the other's next report restores the limit.
        limitSpeed = true;
        limitedSpeed = zone->maxSpeed;
    }
}

void AICarDriver::OnTriggerExit(const Collider& other) {
    if (other.Object().Get<SpeedLimitZone>()) limitSpeed = false;
}

void AICarDriver::OnCollisionEnter(const Contact& contact) {
    if (!spark) return;
    // One spark for each contact point, so a broad hit throws several.
    for (const ContactPoint& point : contact.points) Clone(*spark, point.position, Quat{});
}

}  // namespace kiramo
