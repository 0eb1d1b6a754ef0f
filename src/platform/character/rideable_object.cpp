/*
 * Picks where a rider gets on, gets off and sits, and passes the switching of the player's
 * controls on as an event raised on the mount.
 */
#include "platform/character/rideable_object.h"

#include "platform/character/character_events.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

Transform& RideableObject::GetClosestMount(const Vec3& position) {
    // With mounts at x 1 and -1 and a rider at 0.5, the squared distances are 0.25 and 2.25, so
    // the right one is used; a tie goes to the left.
    if (rightMount && leftMount)
        useRightMount =
            LengthSquared(rightMount->Position() - position) < LengthSquared(leftMount->Position() - position);
    else
        useRightMount = bool(rightMount);
    return UsedMount();
}

Transform& RideableObject::UsedMount() const {
    return useRightMount ? *rightMount : *leftMount;
}

Transform& RideableObject::SeatPoint() const {
    return seat ? *seat : GetTransform();
}

Transform& RideableObject::SeatFor(int sizeClass) const {
    if (!sitPosition) return SeatPoint();
    if (sizeClass >= 0 && sizeClass < kSizeClasses && sizePoints[sizeClass]) return *sizePoints[sizeClass];
    return *sitPosition;
}

void RideableObject::PlayerInput(bool allow) {
    Raise(Object(), CharacterEvents::kOnAllowGameplayInput, allow);
}

}  // namespace kiramo
