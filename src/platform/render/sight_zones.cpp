#include "platform/render/sight_zones.h"

#include <stdexcept>

#include "platform/render/internal/stage.h"

namespace kiramo {

int SightZones::Add(const Box& area, SightZoneKind kind) {
    if (Count() >= kMaxZones) throw std::length_error("too many sight zones");
    const int zone = Count();
    zones_.push_back({area, std::uint64_t{1} << zone, kind.eyeOnly});
    if (kind.seenFromOutside) seenFromOutside_ |= std::uint64_t{1} << zone;
    all_.Add(area);
    Changed();
    return zone;
}

void SightZones::Sees(int from, int into) {
    zones_.at(from).sees |= std::uint64_t{1} << into;
}

int SightZones::Find(const Vec3& point, bool forEye) const {
    if (!all_.Contains(point)) return -1;
    for (int zone = 0; zone < Count(); ++zone)
        if ((forEye || !zones_[zone].eyeOnly) && zones_[zone].area.Contains(point)) return zone;
    return -1;
}

std::uint64_t SightZones::SeenFrom(const Vec3& eye) const {
    const int zone = Find(eye, true);
    return zone < 0 ? seenFromOutside_ : zones_[zone].sees;
}

void SightZones::OnEnable() {
    Listed::OnEnable();
    Changed();
}

void SightZones::OnDisable() {
    Listed::OnDisable();
    Changed();
}

void SightZones::Changed() const {
    Service<Stage>().MarkAllChanged();
}

}  // namespace kiramo
