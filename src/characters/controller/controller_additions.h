#pragma once

#include "characters/controller/seats.h"
#include "platform/scene/component.h"

namespace kiramo {

class CharacterAbility;
class RideableObject;
class Transform;

/// The seat of a mount for a rider of a size: without a sit position the mount's parent point, otherwise the size
/// point of `chID` when the mount has one (a missing `Small2` takes `Small1`'s), else the sit position.
Transform& GetSitPosition(const RideableObject& rideable, CharacterHeightTypeID chID);

/// The game's part in a body's riding, swimming, diving and jumping, beside the controller's own abilities. It hears
/// the body's abilities start and stop and:
///
/// - on a ride, seats the rider at the point for its size (the size its sit ability has), has the mount posed in the
///   physics steps so that the rider does not lag a frame behind it, and keeps the body's visibility switch from
///   switching it off while it rides (`AnimeStopBU` holds the switch's own `AnimatorStop` meanwhile). A mount with a
///   CarAttack strikes on its rider's behalf from the moment the rider is in the saddle, and on its own, harmless,
///   again once the ride ends. The player's body alone sets and clears the hub's `b_isRideHose`, which holds the
///   player's jump off in the saddle;
/// - on the player's swim and dive, shows the touch controls for swimming and diving and keeps the hub's
///   `SwimModeNow` and `DiveModeNow`; a swim or dive that ends asks the hub for the controls on foot once neither is
///   on (`SwimModeCancel`). A swimsuit body (its name has "Swim" or "swim") that starts to swim on the school grounds
///   out of doors earns `Jugyou_Taiiku_Swim`.
///
/// Other bodies' swims and dives leave the player's controls and flags alone.
class ControllerAdditions : public Component {
public:
    bool AnimeStopBU = false;

    void OnWake() override;
    void OnDestroy() override;

    bool IsPlayer() const;

private:
    void AbilityChanged(const Ref<CharacterAbility>& ability, bool active);
    void RideStarted();
    void Mounted();
    void RideStopped();
    void SwimStarted();
    void SwimStopped();
    void DiveStarted();
    void DiveStopped();

    Ref<RideableObject> ridden_;
    bool setRideHose_ = false;  ///< This body set `b_isRideHose` when its ride started.
};

}  // namespace kiramo
