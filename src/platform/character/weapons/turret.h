#pragma once

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace kiramo {

class Gun;

/// Turns its head toward a target at `degreesPerSecond` and fires its Gun while the target is within `range` and
/// the head points at it to within `fireWithinDegrees`. Switched off, it stands still.
class Turret : public Component {
public:
    Ref<Transform> target;
    /// Where on the target it aims, from the target's origin: a body's middle rather than its feet.
    Vec3 aimOffset{0, 1, 0};
    /// What turns; the turret's own object when empty. Its forward axis is the aim.
    Ref<Transform> head;
    Ref<Gun> gun;
    float degreesPerSecond = 30;
    float range = 25;
    float fireWithinDegrees = 5;

    /// Whether the target is in range and in the sights.
    bool IsOnTarget() const;

    void OnFrame() override;

private:
    Transform& Head() const;
    Vec3 AimPoint() const;
};

}  // namespace kiramo
