#pragma once

#include <array>

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace kiramo {

/// Something a body can ride: a horse, a pony, a rocking toy. It needs a CharacterMover of its own and a
/// CharacterPlayerInput that starts out shut off, through which it takes the rider's sticks while ridden.
class RideableObject : public Component {
public:
    Ref<Transform> rightMount;  ///< Where a rider stands to get on and ends up after getting off.
    Ref<Transform> leftMount;
    Ref<Transform> seat;  ///< What the rider is parented to, without a sit position; the object itself when empty.
    /// Where a rider of the usual size sits; empty, the rider sits at `seat`.
    Ref<Transform> sitPosition;
    /// Where riders of each size class sit, as the game numbers its body sizes; an empty one takes `sitPosition`.
    static constexpr int kSizeClasses = 8;
    std::array<Ref<Transform>, kSizeClasses> sizePoints{};
    bool useRightMount = false;
    bool isRiding = false;

    /// The nearer of the two mounts, which it remembers for getting off. Either may be missing, not both.
    Transform& GetClosestMount(const Vec3& position);
    Transform& UsedMount() const;
    Transform& SeatPoint() const;
    /// The seat for a rider of a size class (out of range: the usual seat).
    Transform& SeatFor(int sizeClass) const;

    /// The player's rider is in the saddle: the mount takes the player's controls.
    void Mounted() { PlayerInput(true); }
    void Dismount() { PlayerInput(false); }
    /// Raises "OnAllowGameplayInput" on the mount.
    void PlayerInput(bool allow);
};

}  // namespace kiramo
