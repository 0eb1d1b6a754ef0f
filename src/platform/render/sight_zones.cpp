/*
 * Keeps zones with a bit mask of what each one sees, and tests whether lines from an eye through
 * an opening can reach a box. Add() numbers zones in order, and a lookup takes the first that
 * holds the point, so order settles overlaps. A zone must be added before Sees() or SeesThrough()
 * can name it as `from`.
 */
#include "platform/render/sight_zones.h"

#include <cmath>
#include <stdexcept>

#include "platform/render/internal/stage.h"

namespace kiramo {

int SightZones::Add(const Box& area, SightZoneKind kind) {
    if (Count() >= kMaxZones) throw std::length_error("too many sight zones");
    const int zone = Count();
    // A zone starts with its own bit set: zone 3 gets the mask 8.
    zones_.push_back({area, std::uint64_t{1} << zone, kind.eyeOnly, kind.closedBy});
    if (kind.seenFromOutside) seenFromOutside_ |= std::uint64_t{1} << zone;
    all_.Add(area);
    Changed();
    return zone;
}

void SightZones::Sees(int from, int into) {
    zones_.at(from).sees |= std::uint64_t{1} << into;
}

void SightZones::SeesThrough(int from, int into, const Box& opening) {
    Zone& zone = zones_.at(from);
    // The bit is set here too, so SeenFrom() includes a zone that is seen only through openings.
    zone.sees |= std::uint64_t{1} << into;
    zone.openings.push_back({into, opening});
}

int SightZones::Find(const Vec3& point, bool forEye) const {
    // A point outside the box round all zones needs no search.
    if (!all_.Contains(point)) return -1;
    for (int zone = 0; zone < Count(); ++zone)
        if ((forEye || !zones_[zone].eyeOnly) && zones_[zone].area.Contains(point)) return zone;
    return -1;
}

std::uint64_t SightZones::SeenFrom(const Vec3& eye) const {
    const int zone = Find(eye, true);
    return zone < 0 ? seenFromOutside_ : zones_[zone].sees;
}

std::vector<SightZones::Opening> SightZones::OpeningsFrom(const Vec3& eye) const {
    const int zone = Find(eye, true);
    return zone < 0 ? std::vector<Opening>{} : zones_[zone].openings;
}

Enclosure SightZones::EnclosureAround(const Vec3& eye) const {
    const int zone = Find(eye, true);
    return zone < 0 ? Enclosure{} : zones_[zone].closedBy;
}

namespace {
/// The axis that crosses the opening's wall: the opening's thinnest.
int AcrossWall(const Box& opening) {
    const Vec3 size = opening.Size();
    // A size of 1 by 2 by 0.2 gives axis 2; on a tie the earlier axis wins.
    return size.x <= size.y && size.x <= size.z ? 0 : size.y <= size.z ? 1 : 2;
}
}  // namespace

bool SightZones::SeenThrough(const Vec3& eye, const Box& opening, const Box& thing) {
    const int across = AcrossWall(opening);
    const float wall = opening.Center()[across];
    // With the eye at 0 and the wall at 5, a thing from 4 to 8 reaches the eye's side and is seen;
    // one from 6 to 8 goes on to the full test.
    if (eye[across] < wall ? thing.min[across] <= wall : thing.max[across] >= wall) return true;
    return SeenBeyond(eye, opening, thing);
}

bool SightZones::SeenBeyond(const Vec3& eye, const Box& opening, const Box& whole) {
    const Vec3 size = opening.Size();
    const int across = AcrossWall(opening);
    const float wall = opening.Center()[across];
    const float fromWall = eye[across] - wall;
    // Past this line the eye is off the middle of the wall, which the division below relies on.
    if (std::abs(fromWall) <= size[across] / 2) return true;
    // Only its part beyond the middle of the wall.
    Box thing = whole;
    if (fromWall < 0)
        thing.min[across] = std::max(thing.min[across], wall);
    else
        thing.max[across] = std::min(thing.max[across], wall);
    // Nothing of the thing lies beyond the wall.
    if (thing.min[across] > thing.max[across]) return false;
    // Where the lines from the eye to the thing's corners cross the middle of the wall, which every line through the
    // opening crosses within it: the box round those points holds all that the thing hides of the wall.
    Box crossings;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point{corner & 1 ? thing.max.x : thing.min.x, corner & 2 ? thing.max.y : thing.min.y,
                         corner & 4 ? thing.max.z : thing.min.z};
        // With the eye 2 before the wall and a corner 6 beyond it, the factor is 2 / 8, so a
        // corner 4 to the side crosses at 1. The cut above keeps corners off the eye's side, so
        // the divisor cannot be 0.
        crossings.Add(eye + (point - eye) * (-fromWall / (point[across] - eye[across])));
    }
    // Being apart on either axis along the wall rules the opening out; merely touching its edge
    // still counts as seen.
    for (int axis = 0; axis < 3; ++axis)
        if (axis != across && (crossings.max[axis] < opening.min[axis] || crossings.min[axis] > opening.max[axis]))
            return false;
    return true;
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
