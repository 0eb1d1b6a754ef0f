#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/shapes.h"
#include "platform/render/listed.h"

namespace kiramo {

struct SightZoneKind {
    bool seenFromOutside = false;
    /// It places only the eye, as a step about a building from which a camera pushed against a wall still sees in:
    /// what stands there belongs to the zones after it, or to none.
    bool eyeOnly = false;
};

/// Boxes of the world whose walls and floors hide what is in them, and which of them see into which: the rooms,
/// corridors and stair halls of a building. A model that is zoned (Model::SetZoned) and stands in a zone is drawn,
/// and shown, only while the eye stands in a zone that sees that one; an eye outside every zone sees the zones that
/// are seen from outside. What stands outside every zone is not affected.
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
    /// The zone of what stands at `point`; -1 outside every zone.
    int ZoneAt(const Vec3& point) const { return Find(point, false); }
    /// One bit for each zone that can be seen from there.
    std::uint64_t SeenFrom(const Vec3& eye) const;
    int Count() const { return static_cast<int>(zones_.size()); }

    static Ref<SightZones> Current() { return Latest(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Zone {
        Box area;
        std::uint64_t sees;
        bool eyeOnly;
    };

    int Find(const Vec3& point, bool forEye) const;

    /// The zones have changed: what stands in them must be placed again.
    void Changed() const;

    std::vector<Zone> zones_;
    std::uint64_t seenFromOutside_ = 0;
    Box all_;
};

}  // namespace kiramo
