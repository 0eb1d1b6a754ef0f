/*
 * Hands out places on seats and beds and works out the point on which a body of a given size is
 * put. OnWake sizes the flag lists and records where the points stand, and the later calls build
 * on both. On a seat, GetSitPosition marks a place taken, GetSittingNum then claims it through the
 * second list, and ResetSittingNum clears both flags. A bed reports the beds it marked to the
 * caller, who gives that list back to FreeBeds.
 */
#include "characters/controller/seats.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/scene/scene_object.h"
#include "platform/system/log.h"

namespace kiramo {

namespace {
/// Whether one of the first `places` flags is `wanted`; a place without a flag counts as free.
bool AnyPlace(const std::vector<bool>& flags, int places, bool wanted) {
    for (int place = 0; place < places; ++place) {
        const bool taken = place < std::ssize(flags) && flags[place];
        if (taken == wanted) return true;
    }
    return false;
}

/// The size point of `chID` among the eight, in the order of CharacterHeightTypeID.
template <class Seat>
Ref<Transform> SizePointOf(const Seat& seat, CharacterHeightTypeID chID) {
    switch (chID) {
        case CharacterHeightTypeID::Big1: return seat.PositionBig1;
        case CharacterHeightTypeID::Big2: return seat.PositionBig2;
        case CharacterHeightTypeID::Middle1: return seat.PositionMiddle1;
        case CharacterHeightTypeID::Middle2: return seat.PositionMiddle2;
        case CharacterHeightTypeID::Middle3: return seat.PositionMiddle3;
        case CharacterHeightTypeID::Small1: return seat.PositionSmall1;
        case CharacterHeightTypeID::Small2: return seat.PositionSmall2 ? seat.PositionSmall2 : seat.PositionSmall1;
        case CharacterHeightTypeID::CatButler: return seat.PositionCatButler;
    }
    return {};
}

// Relies on the enumerators running from 0 to 7 without a gap; `Pos` is indexed by the same
// numbers.
CharacterHeightTypeID SizeAt(int index) {
    return static_cast<CharacterHeightTypeID>(index);
}

// An index outside the list is ignored, so callers may pass a place that does not exist.
void Mark(std::vector<bool>& flags, int place, bool taken) {
    if (place >= 0 && place < std::ssize(flags)) flags[place] = taken;
}
}  // namespace

void SitObject::OnWake() {
    if (SitPoints.size() > 1) HowManyChair = static_cast<int>(SitPoints.size());
    SitPointsBU.clear();
    Pos.clear();
    if (HowManyChair >= 2) {
        // A missing point still gets an entry, so that `SitPointsBU` keeps the same indices as
        // `SitPoints`.
        for (const Ref<Transform>& point : SitPoints) SitPointsBU.push_back(point ? point->LocalPosition() : Vec3{});
        const Vec3 seatPoint = SitPosition ? SitPosition->LocalPosition() : Vec3{};
        for (int size = 0; size < kSizePoints; ++size) {
            const Ref<Transform> point = SizePointOf(*this, SizeAt(size));
            // Kept as an offset from the seat point, so it can be applied to any place: a size
            // point at y 0.5 over a seat point at y 0.4 gives a shift of 0.1.
            Pos.push_back(point ? point->LocalPosition() - seatPoint : Vec3{});
        }
    }
    Sitting.assign(std::max(HowManyChair, 0), false);
    SittingON.assign(std::max(HowManyChair, 0), false);
    // The driver's place of a car.
    if (DrivePassengerSeatPose && HowManyChair > 0) Sitting[0] = SittingON[0] = true;
}

Ref<Transform> SitObject::SizePoint(CharacterHeightTypeID chID) const {
    return SizePointOf(*this, chID);
}

Ref<Transform> SitObject::GetSitPosition(CharacterHeightTypeID chID, bool begin, int spoint) {
    if (!SitPosition) return GetTransform();
    // A seat of one place is handed out whether or not it is taken already; CanSit is what tells.
    if (HowManyChair <= 1) {
        Mark(Sitting, 0, true);
        const Ref<Transform> sized = SizePoint(chID);
        return sized ? sized : SitPosition;
    }
    if (begin) {
        const auto free = std::ranges::find(Sitting, false);
        // Every place taken: there is no place to hand out.
        if (free == Sitting.end()) return {};
        // `spoint` counts on from the first free place: with place 0 taken, 0 gives place 1 and 1
        // gives place 2.
        spoint += static_cast<int>(free - Sitting.begin());
    }
    // Checked before marking, so a place out of range leaves no flag set. `HowManyChair` can
    // exceed the number of points, hence the smaller of the two.
    if (spoint < 0 || spoint >= std::min<int>(HowManyChair, std::ssize(SitPoints))) return {};
    Mark(Sitting, spoint, true);
    return PosAdjust(chID, spoint);
}

// `spoint` must be a valid index into `SitPoints`; GetSitPosition has checked it by then.
Ref<Transform> SitObject::PosAdjust(CharacterHeightTypeID tID, int spoint) {
    const Ref<Transform>& point = SitPoints[spoint];
    if (!point) return {};
    int size = static_cast<int>(tID);
    if (size < 0 || size >= kSizePoints) size = static_cast<int>(CharacterHeightTypeID::Middle1);
    // Starts from the position recorded on waking, not the current one, or the shifts of
    // successive sitters would add up.
    const Vec3 start = spoint < std::ssize(SitPointsBU) ? SitPointsBU[spoint] : point->LocalPosition();
    const Vec3 shift = size < std::ssize(Pos) ? Pos[size] : Vec3{};
    point->SetLocalPosition(start + shift);
    return point;
}

// Call it after GetSitPosition has marked the place. With places 0 and 1 taken and only 0 claimed,
// it claims and returns 1. A result of 0 can mean either place 0 or nothing to claim.
int SitObject::GetSittingNum() {
    for (int place = 0; place < std::ssize(Sitting) && place < std::ssize(SittingON); ++place) {
        if (Sitting[place] && !SittingON[place]) {
            SittingON[place] = true;
            return place;
        }
    }
    return 0;
}

void SitObject::ResetSittingNum(int num) {
    Mark(Sitting, num, false);
    Mark(SittingON, num, false);
}

void SitObject::SitEventStart() {
    m_Event.Emit(0);
}

bool SitObject::CanSit() const {
    return HowManyChair > 0 && AnyPlace(Sitting, HowManyChair, false);
}

// In a car seat the driver's place counts too, so this is true from waking on until place 0 is
// freed.
bool SitObject::isSitting() const {
    return AnyPlace(Sitting, HowManyChair, true);
}

void SleepObject::OnWake() {
    Pos.clear();
    if (HowManyBed >= 2) {
        for (int size = 0; size < kSizePoints; ++size) {
            const Ref<Transform> point = SizePointOf(*this, SizeAt(size));
            Pos.push_back(point ? point->LocalPosition() : GetTransform().Position());
        }
    }
    Sleeping.assign(std::max(HowManyBed, 0), false);
    SleepingON.assign(std::max(HowManyBed, 0), false);
}

Ref<Transform> SleepObject::SizePoint(CharacterHeightTypeID chID) const {
    return SizePointOf(*this, chID);
}

Ref<Transform> SleepObject::GetSitPosition(const Vec3& /*position*/, CharacterHeightTypeID chID,
                                           std::vector<int>* marked) {
    if (!SleepPosition) return GetTransform();
    const auto mark = [&](int bed) {
        // Only beds that were really flagged reach `marked`, so the list matches what FreeBeds has
        // to clear.
        if (bed >= std::min<int>(HowManyBed, std::ssize(Sleeping))) return;
        Sleeping[bed] = true;
        if (marked) marked->push_back(bed);
    };
    mark(0);
    if (HowManyBed <= 1) {
        const Ref<Transform> sized = SizePoint(chID);
        return sized ? sized : SleepPosition;
    }
    int bed = 0;
    // With three beds and points for Big1, Big2 and Middle1, a Middle1 sleeper marks bed 0 above,
    // beds 1 and 2 while passing the two Big points, and then gets the Middle1 point.
    for (int size = 0; size < kSizePoints; ++size) {
        const Ref<Transform> point = SizePointOf(*this, SizeAt(size));
        if (!point) continue;
        if (size == static_cast<int>(chID)) return PosAdjust(chID, point);
        // Beyond the last bed nothing more is marked.
        mark(++bed);
    }
    return GetTransform();
}

Ref<Transform> SleepObject::PosAdjust(CharacterHeightTypeID tID, Ref<Transform> trm) {
    const int size = static_cast<int>(tID);
    // `Pos` is filled only for two or more beds; otherwise the point stays where it is.
    if (trm && size >= 0 && size < std::ssize(Pos)) trm->SetLocalPosition(Pos[size]);
    return trm;
}

void SleepObject::FreeBeds(const std::vector<int>& beds) {
    for (const int bed : beds) {
        Mark(Sleeping, bed, false);
        Mark(SleepingON, bed, false);
    }
}

bool SleepObject::CanSleep() const {
    for (int bed = 0; bed < HowManyBed; ++bed) {
        // A bed without a flag counts as free, as a seat's place does.
        const bool taken = bed < std::ssize(Sleeping) && Sleeping[bed];
        if (!taken) {
            Log::Info(fmt::format("{}: bed {} is free", Object().name, bed));
            return true;
        }
    }
    return false;
}

}  // namespace kiramo
