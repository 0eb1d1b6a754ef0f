#pragma once

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace kiramo {

/// Something a body can ride: a horse, a pony, a rocking toy. It needs a CharacterMover of its own and a
/// CharacterPlayerInput that starts out shut off, through which it takes the rider's sticks while ridden.
class RideableObject : public Component {
public:
    Ref<Transform> rightMount;  ///< Where a rider stands to get on and ends up after getting off.
    Ref<Transform> leftMount;
    Ref<Transform> seat;  ///< Where the rider sits; the object itself when empty.
    bool useRightMount = false;
    bool isRiding = false;

    /// The nearer of the two mounts, which it remembers for getting off. Either may be missing, not both.
    Transform& GetClosestMount(const Vec3& position);
    Transform& UsedMount() const;
    Transform& SeatPoint() const;

    /// The rider is in the saddle: the mount takes the player's controls.
    void Mounted() { PlayerInput(true); }
    void Dismount() { PlayerInput(false); }
    /// Raises "OnAllowGameplayInput" on the mount.
    void PlayerInput(bool allow);
};

}  // namespace kiramo
