#pragma once

#include <vector>

#include "platform/math/math.h"
#include "platform/physics/casts.h"
#include "platform/scene/component.h"

namespace kiramo {

class PhysicsBody;
class SoundSource;
class Transform;

/// Works out where a car should head for to reach its target: along the walk mesh's path where there is one, which
/// keeps it to open ground and round buildings, away from what its feelers touch ahead, and back out when it has been
/// stuck for a while. It turns no wheel itself: a driver reads the direction and the reversing flag, and steers.
///
/// While it reverses, the direction lies well behind the nose, turned to the side that swings the nose toward the
/// target: a driver that holds its brakes for a direction near the nose never holds them then.
class SteeringAgent : public Component {
public:
    Ref<Transform> target;
    /// How far along the path lies the point steered at.
    float lookAhead = 9;
    float repathSeconds = 0.5f;
    /// Three feelers from the front bumper, straight ahead and out to each side by `sensorSpread` degrees.
    Vec3 sensorOrigin{0, 0.6f, 2.2f};
    float sensorLength = 8;
    float sensorSpread = 25;
    CastFilter sensorFilter;
    /// Slower than this for `stuckSeconds`, with the target farther than `arriveDistance`, it backs out for
    /// `reverseSeconds`.
    float stuckSpeed = 0.7f;
    float stuckSeconds = 1.5f;
    float reverseSeconds = 1.6f;
    float arriveDistance = 4;
    /// Seconds ahead at which a moving target is aimed at.
    float leadSeconds = 0;

    /// Flat and of unit length; zero without a target.
    Vec3 SteeringDirection() const { return direction_; }
    bool IsReversing() const { return reversing_; }
    /// Something stands within reach of the feelers.
    bool SensorsHit() const { return sensorsHit_; }
    /// Of the car's body; zero without one.
    Vec3 Velocity() const;
    /// Flat, from the car to its target; 0 without one.
    float DistanceToTarget() const;

    void OnWake() override;
    void OnDisable() override;
    void OnPhysicsStep() override;

private:
    Vec3 Aim() const;
    void Repath(const Vec3& aim);
    Vec3 PathPoint() const;
    /// The feelers' verdict: a turn away from what they touch, in degrees to the right; 0 when nothing is near.
    float Feel();
    void WatchForBeingStuck(float distance);

    Ref<PhysicsBody> body_;
    Ref<Transform> lastTarget_;
    std::vector<Vec3> path_;
    float sinceRepath_ = 0;
    float slowSeconds_ = 0;
    float reverseLeft_ = 0;
    Vec3 lastTargetPosition_;
    Vec3 direction_;
    bool reversing_ = false;
    bool sensorsHit_ = false;
};

/// Makes a steering agent's car a patrol car in pursuit: the agent leads its aim ahead of a fleeing target, and the
/// siren runs while this is switched on.
class PoliceAgent : public Component {
public:
    Ref<SoundSource> siren;  ///< A looping source on the car.
    float leadSeconds = 0.6f;

    void StartSiren();
    void StopSiren();
    bool IsSirenOn() const;
    /// The agent on the same object takes the target.
    void Pursue(Transform& target);

    void OnEnable() override;
    /// Starts the siren if it was given after the agent was switched on.
    void OnFrame() override { StartSiren(); }
    void OnDisable() override;
};

/// A stretch of road, as a trigger, within which cars driven by the steering AI keep under a top speed.
class SpeedLimitZone : public Component {
public:
    float maxSpeed = 30;  ///< Kilometres an hour.
};

}  // namespace kiramo
