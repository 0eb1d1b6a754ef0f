#pragma once

#include <string>
#include <vector>

#include "characters/controller/generic_action_type.h"
#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace kiramo {

/// A seat, a bench of several places, a ride or a car seat. The sit ability places and holds the sitter as the flags
/// say, and marks each place taken in `Sitting` while someone is on it.
class SitObject : public Component {
public:
    Ref<Transform> SitPosition;  ///< The seat point.

    // How the sitter is placed and held.
    bool MoveInstant = false;
    bool IsKinematicON = false;
    bool Freeze = false;
    bool ParentSet = false;
    bool ParentSet_SitPosition = false;
    bool CameraBehind = false;
    bool ColliderON = true;
    bool FallON = true;
    bool HairPhysicsOFF = false;

    // The pose the sitter takes. The four joke seats keep their old names: a rocking horse, a beanbag, a photo board
    // and a massage chair, none of which holds anyone.
    bool FreeFallPose = false;
    bool SeizaPose = false;
    bool SankakuMokubaPose = false;
    bool DenkiIsuPose = false;
    bool KousokuPose = false;
    bool HaritukePose = false;
    bool DrivePassengerSeatPose = false;
    bool SisoPose = false;
    bool ScaleReset = false;

    // Seat points by body size; the cat has its own.
    Ref<Transform> PositionBig1, PositionBig2, PositionMiddle1, PositionMiddle2, PositionMiddle3, PositionSmall1,
        PositionSmall2, PositionCatButler;

    bool TrophySitCheck = false;  ///< A seated player counts toward the seat and ride trophies.
    GenericAction::Type ActionType = GenericAction::Type::None;  ///< Started on taking the seat.

    /// Places; a seat with more than one point in `SitPoints` takes that count when it wakes.
    int HowManyChair = 1;
    std::vector<bool> Sitting;  ///< Taken, per place.
    std::vector<Ref<Transform>> SitPoints;
    std::vector<Vec3> SitPointsBU;  ///< Where each seat point stood when it woke.
    std::vector<bool> SittingON;    ///< Per place: whether it may be used.
    bool SitNearDefender = false;   ///< A defender sits beside the sitter.
    std::vector<Vec3> Pos;
    std::vector<Quat> Rotate;
    bool SitEventON = false;         ///< Taking the seat raises the seat's event...
    bool SitEventInstantON = false;  ///< ...at once.

    /// Whether any of the places is free; never for a seat without places.
    bool CanSit() const;
    /// Whether anyone sits on any of the places.
    bool isSitting() const;

    void OnWake() override;
};

/// A bed, or a room of beds: the sleep ability lays the sleeper down as the flags say and marks the bed taken in
/// `Sleeping`. A bed holds one sleeper: `SleepNearDefender` stays off.
class SleepObject : public Component {
public:
    Ref<Transform> SleepPosition;
    bool MoveInstant = false;
    bool IsKinematicON = false;
    bool Freeze = false;
    bool ParentSet = false;
    bool ColliderON = false;
    Ref<Transform> PositionBig1, PositionBig2, PositionMiddle1, PositionMiddle2, PositionMiddle3, PositionSmall1,
        PositionSmall2, PositionCatButler;
    bool TrophySitCheck = false;
    GenericAction::Type ActionType = GenericAction::Type::None;
    int HowManyBed = 1;
    std::vector<bool> Sleeping;  ///< Taken, per bed.
    std::vector<bool> SleepingON;
    bool SleepNearDefender = false;
    std::vector<Vec3> Pos;
    std::vector<Quat> Rotate;
    std::vector<std::string> AnimeName;  ///< The lying states.

    /// Whether any of the beds is free.
    bool CanSleep() const;

    void OnWake() override;
};

}  // namespace kiramo
