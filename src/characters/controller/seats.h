#pragma once

#include <optional>
#include <string>
#include <vector>

#include "characters/controller/generic_action.h"
#include "platform/math/math.h"
#include "platform/scene/component.h"
#include "platform/scene/signal.h"

namespace kiramo {

/// The size class of a body, which picks one of a seat's or bed's eight size points. Stored by value: never renumber.
enum class CharacterHeightTypeID : int {
    Big1 = 0,
    Big2 = 1,
    Middle1 = 2,
    Middle2 = 3,
    Middle3 = 4,
    Small1 = 5,
    Small2 = 6,
    CatButler = 7,
};
/// How many size points a seat or bed has.
inline constexpr int kSizePoints = 8;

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
    /// Where that view from behind stands from the sitter, in the sitter's own axes, when not where it usually does:
    /// on a seat whose sitter has her back to something, nearer her and higher.
    std::optional<Vec3> CameraBehindOffset;
    bool ColliderON = true;
    bool FallON = true;
    bool HairPhysicsOFF = false;  ///< Hair physics stop while the player sits here.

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
    std::vector<bool> SittingON;    ///< Per place: claimed by a sitter.
    bool SitNearDefender = false;   ///< A defender sits beside the sitter.
    std::vector<Vec3> Pos;
    std::vector<Quat> Rotate;
    bool SitEventON = false;         ///< Taking the seat raises the seat's event...
    bool SitEventInstantON = false;  ///< ...at once.
    /// The seat's event, raised with 0: what a ride or a cafe table does for whoever sits down.
    Signal<int> m_Event;
    /// Where a sitter stands on getting up, if set: beside a seat that one sits in or on, such as a rocking horse,
    /// rather than in it.
    Ref<Transform> StandPosition;
    /// A ride under way holds its riders: nobody stands up until it stops.
    bool StandLocked = false;

    /// Whether any of the places is free; never for a seat without places.
    bool CanSit() const;
    /// Whether anyone sits on any of the places.
    bool isSitting() const;

    /// The size point of `chID`, or none.
    Ref<Transform> SizePoint(CharacterHeightTypeID chID) const;
    /// Where a body of size `chID` sits, marking its place taken. Without a seat point, the seat itself. On a seat of
    /// one place, its size point (Small2 falls back to Small1) or else the seat point. On several, place `spoint`,
    /// after the first free one when `begin`: on a seat whose places are all taken nothing is marked and none comes
    /// back, and the sitter must not sit.
    Ref<Transform> GetSitPosition(CharacterHeightTypeID chID, bool begin, int spoint);
    /// Puts place `spoint`'s point back where it woke, moved for size `tID` (out of range counts as Middle1).
    Ref<Transform> PosAdjust(CharacterHeightTypeID tID, int spoint);
    /// Claims the first place taken but not yet claimed and hands back its index; 0 when there is none.
    int GetSittingNum();
    /// Frees place `num`: neither taken nor claimed. A place that does not exist is left alone.
    void ResetSittingNum(int num);
    /// Raises the seat's event.
    void SitEventStart();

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
    /// Beds hold one sleeper: a defender never lies down beside.
    bool SleepNearDefender = false;
    std::vector<Vec3> Pos;
    std::vector<Quat> Rotate;
    std::vector<std::string> AnimeName;  ///< The lying states.

    /// Whether any of the beds is free.
    bool CanSleep() const;

    Ref<Transform> SizePoint(CharacterHeightTypeID chID) const;
    /// Where a body of size `chID` lies, marking bed 0 taken (`position` is not used). Without a sleep point, the bed
    /// itself. On one bed, its size point (Small2 falls back to Small1) or else the sleep point. On several, the size
    /// points are walked in order, and each present one before the sleeper's own marks the next bed taken, no further
    /// than the last bed; no size point of its own gives the bed itself. The beds marked are added to `marked`.
    Ref<Transform> GetSitPosition(const Vec3& position, CharacterHeightTypeID chID, std::vector<int>* marked = nullptr);
    /// Puts `trm` at stored size point `tID`, for sizes 0 to 7.
    Ref<Transform> PosAdjust(CharacterHeightTypeID tID, Ref<Transform> trm);
    /// Frees the beds a sleeper marked.
    void FreeBeds(const std::vector<int>& beds);

    void OnWake() override;
};

}  // namespace kiramo
