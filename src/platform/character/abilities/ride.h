#pragma once

#include "platform/character/character_ability.h"
#include "platform/physics/casts.h"

namespace kiramo {

class RideableObject;

/// Gets on a RideableObject in reach when the player presses "Action", and off again at the next press: walks to the
/// nearer mount, sits at the seat for its size as a passenger that the mount carries, raises "OnRideMounted" on
/// itself and, if it is the player's body, hands the mount the player's controls. A rider that someone else steers
/// (a brain that was handed a mount, and walked there) gets on from where it stands, takes no controls from the
/// player, and sits the mount where it stands.
class Ride : public CharacterAbility {
public:
    Ride() {
        inputName = "Action";
        startType = AbilityStart::ButtonDown;
        stopType = AbilityStop::ButtonToggle;
        cameraState = "Ride";
    }

    float mountDistance = 2;  ///< How far in front of the body a mount is looked for.
    float minimumWalkSpeed = 0.5f;
    CastFilter rideableFilter{.triggers = true};
    /// Given from outside, it is ridden without a search.
    Ref<RideableObject> rideableEventObject;
    /// The size class whose seat the rider takes (RideableObject::SeatFor); -1 the usual seat.
    int riderSize = -1;

    void SetRideableObject(RideableObject& rideable);
    Ref<RideableObject> Ridden() const { return ridden_; }
    bool IsMounted() const { return mounted_; }
    /// In the saddle, moves the rider onto the seat for `riderSize`, as it may have been learnt since getting on.
    void Reseat();

    bool CanStart() override;
    std::string_view StateFor(AnimationLayer layer) const override;
    bool AllowsMovement() const override { return false; }
    bool HoldsHeight() const override { return true; }
    bool AllowsItems() const override { return false; }
    bool MoveStep() override { return !mounted_; }

protected:
    void Started() override;
    void Stopped() override;

private:
    Ref<RideableObject> FindInReach() const;
    void GetOn();

    Ref<RideableObject> ridden_;
    bool mounted_ = false;
};

}  // namespace kiramo
