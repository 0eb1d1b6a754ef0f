#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/shapes.h"
#include "platform/render/listed.h"

namespace kiramo {

/// Walls, a floor and a ceiling that close a zone in, as a room's are, and hide all that is outside them but what is
/// seen through the zone's openings (SightZones::SeesThrough).
struct Enclosure {
    /// Their inner faces: only an eye well within them sees no more of the outside than the openings show.
    Box inside;
    /// Their outer faces: what reaches into them may be seen from within.
    Box outside;
    /// Openings in them besides those that the zone sees other zones through (SightZones::SeesThrough): ways out to
    /// what is in no zone, as a door to the street, or into a zone that it sees whole, as a hall open to a corridor.
    std::vector<Box> ways{};

    bool IsEmpty() const { return inside.IsEmpty(); }
};

struct SightZoneKind {
    bool seenFromOutside = false;
    /// It places only the eye, as a step about a building from which a camera pushed against a wall still sees in:
    /// what stands there belongs to the zones after it, or to none.
    bool eyeOnly = false;
    /// From an eye in the zone and within it, what stands in no zone and wholly outside it is drawn only while some
    /// line from the eye reaches it through one of the zone's openings. Empty, as at first, for a zone that is open to
    /// what is about it.
    Enclosure closedBy{};
};

/// Boxes of the world whose walls and floors hide what is in them, and which of them see into which: the rooms,
/// corridors and stair halls of a building. A model that is zoned (Model::SetZoned) and stands in a zone is drawn,
/// and shown, only while the eye stands in a zone that sees that one; an eye outside every zone sees the zones that
/// are seen from outside. What stands outside every zone is affected only from within a closed zone
/// (SightZoneKind::closedBy). A zone may be seen from another only through openings, such as a room's doors from the
/// corridor: then a model there is drawn only while some line from the eye to its bounds passes through one of them.
///
/// A point belongs to the first zone that holds it, so a small zone added before a large one takes its share of it.
/// The latest running SightZones is the one that counts.
class SightZones : public Listed<SightZones> {
public:
    static constexpr int kMaxZones = 64;

    /// The new zone's number. It sees itself. Throws beyond kMaxZones.
    int Add(const Box& area, SightZoneKind kind = {});
    /// From an eye in `from`, what stands in `into` can be seen. One way.
    void Sees(int from, int into);
    /// From an eye in `from`, what stands in `into` can be seen through `opening`, a doorway or window in a flat wall
    /// between them: a box whose thinnest side crosses the wall. Each call adds one; once a pair has an opening, only
    /// what is seen through its openings counts. One way.
    void SeesThrough(int from, int into, const Box& opening);
    /// The zone of what stands at `point`; -1 outside every zone.
    int ZoneAt(const Vec3& point) const { return Find(point, false); }
    /// One bit for each zone that can be seen from there.
    std::uint64_t SeenFrom(const Vec3& eye) const;

    /// A zone that is seen only through openings, and one of them.
    struct Opening {
        int zone;
        Box box;
    };
    /// Those of the zones seen from there.
    std::vector<Opening> OpeningsFrom(const Vec3& eye) const;
    /// What closes in the zone of an eye there (SightZoneKind::closedBy); empty for an open zone or none.
    Enclosure EnclosureAround(const Vec3& eye) const;
    /// Whether some line from `eye` to `thing` may pass through `opening` (see SeesThrough) rather than its wall. It
    /// errs only toward yes: a thing that reaches the eye's side of the wall, or an eye within the wall, sees through.
    static bool SeenThrough(const Vec3& eye, const Box& opening, const Box& thing);
    /// Whether some line from `eye` through `opening` reaches the part of `thing` beyond the opening's wall, the side
    /// away from the eye. It errs only toward yes, and an eye within the wall sees through.
    static bool SeenBeyond(const Vec3& eye, const Box& opening, const Box& thing);
    int Count() const { return static_cast<int>(zones_.size()); }

    static Ref<SightZones> Current() { return Latest(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Zone {
        Box area;
        std::uint64_t sees;
        bool eyeOnly;
        Enclosure closedBy;
        std::vector<Opening> openings;  ///< Into the zones that it sees only through them.
    };

    int Find(const Vec3& point, bool forEye) const;

    /// The zones have changed: what stands in them must be placed again.
    void Changed() const;

    std::vector<Zone> zones_;
    std::uint64_t seenFromOutside_ = 0;
    Box all_;
};

}  // namespace kiramo
