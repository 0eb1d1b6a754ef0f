#pragma once

#include "platform/scene/component.h"

namespace kiramo {

class PhysicsBody;

/// The segway's own drive: in every physics step it pushes its body forward along its deck by the move stick and
/// turns it by the stick's sideways lean, keeps it upright, and stops pushing once it goes about 3.2 m/s. It starts
/// switched off, or it would follow the stick with no one on board; the rider's SegwayRide switches it on and off.
///
/// From rest, any push on the stick that is not a full one (even one backward) gives the full forward push, so that
/// the segway always gets going.
class SegwayController : public Component {
public:
    /// Forward push, in newtons, of a full stick.
    float torque = 100;
    /// The squared speed, in (m/s)², above which nothing more is pushed.
    float MaxSpeed = 10;
    /// The squared speed of the last physics step.
    float Speed = 0;
    /// Where the rider stands, and which way.
    Ref<Transform> RidePoint;
    /// The rider, or none. A car that hits the segway knocks whoever this is off.
    Ref<SceneObject> RidingCharacter;
    /// The body, looked up when it wakes.
    Ref<PhysicsBody> rb;

    /// Degrees about the world's up that a full sideways stick turns it in each physics step.
    static constexpr float kTurnPerStep = 4;
    /// A partial stick from rest: pushes between these sizes become the start push.
    static constexpr float kStartPushBelow = 70, kStartPushFrom = 5, kStartPush = 100;
    /// Below this squared speed the segway counts as at rest.
    static constexpr float kRestSpeed = 1;

    /// The forward push, in newtons along the deck, for a stick of `vertical` (-1 back to 1 forward) at the last
    /// step's squared speed `speed`: the start push from rest, nothing once it is fast.
    float PushFor(float vertical, float lastSpeed, float speedNow) const;

    void OnWake() override;
    void OnPhysicsStep() override;
};

}  // namespace kiramo
