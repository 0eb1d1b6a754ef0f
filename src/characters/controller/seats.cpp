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

void SizeFlags(std::vector<bool>& flags, int places) {
    if (std::ssize(flags) < places) flags.resize(std::max(places, 0), false);
}
}  // namespace

void SitObject::OnWake() {
    if (SitPoints.size() > 1) HowManyChair = static_cast<int>(SitPoints.size());
    SizeFlags(Sitting, HowManyChair);
    if (std::ssize(SittingON) < HowManyChair) SittingON.resize(std::max(HowManyChair, 0), true);
    SitPointsBU.clear();
    for (const Ref<Transform>& point : SitPoints) SitPointsBU.push_back(point ? point->Position() : Vec3{});
}

bool SitObject::CanSit() const {
    return HowManyChair > 0 && AnyPlace(Sitting, HowManyChair, false);
}

bool SitObject::isSitting() const {
    return AnyPlace(Sitting, HowManyChair, true);
}

void SleepObject::OnWake() {
    SizeFlags(Sleeping, HowManyBed);
    if (std::ssize(SleepingON) < HowManyBed) SleepingON.resize(std::max(HowManyBed, 0), true);
}

bool SleepObject::CanSleep() const {
    for (int bed = 0; bed < HowManyBed; ++bed) {
        const bool taken = bed < std::ssize(Sleeping) && Sleeping[bed];
        if (!taken) {
            Log::Info(fmt::format("{}: bed {} is free", Object().name, bed));
            return true;
        }
    }
    return false;
}

}  // namespace kiramo
