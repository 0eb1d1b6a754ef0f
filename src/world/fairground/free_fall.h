#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace kiramo {

class AnimationPlayer;
class CarAttack;
class SitObject;

/// The free-fall tower's boarding platform: its gates close and open by the animator's bool "ON", and its hit
/// component strikes whoever stands where the cage comes down. The tower's ride clip calls both by its events.
class YuenchiFreeFallNoribaMove : public Component {
public:
    Ref<AnimationPlayer> NoribaA;
    Ref<CarAttack> m_CarAttack;  ///< Found among its children when it wakes.

    /// 1 switches the hit component and its colliders on, anything else off.
    void AttackSwitch(int bl);
    /// 1 closes the platform, 0 opens it; other values are ignored.
    void NoribaClose(int bl);

    void OnWake() override;
};

/// Marks the free fall's cage: on its seats the camera behind the rider keeps its roll.
class YuenchiFreeFallCage : public Component {};

/// Holds a ride's riders in their seats between its start and its end, which the ride's clip raises with "RideHold"
/// (1 at the start, 0 at the end): nobody steps off mid-air.
class RideSeatHold : public Component {
public:
    std::vector<Ref<SitObject>> seats;

    void Hold(int on);

    void OnWake() override;
};

}  // namespace kiramo
