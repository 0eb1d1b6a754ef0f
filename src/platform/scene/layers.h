#pragma once

#include <cstdint>
#include <initializer_list>

namespace kiramo {

/// Every object lies on one of 32 layers, which cameras, casts and collisions sort by. The game names the rest.
inline constexpr int kLayerCount = 32;
inline constexpr int kDefaultLayer = 0;
/// Passed over by casts that name no layers.
inline constexpr int kIgnoreRaycastLayer = 2;

class LayerSet {
public:
    constexpr LayerSet() = default;
    constexpr LayerSet(std::initializer_list<int> layers) {
        for (const int layer : layers) bits_ |= 1u << layer;
    }
    static constexpr LayerSet All() { return AllBut({}); }
    static constexpr LayerSet AllBut(LayerSet excluded) { return FromBits(~excluded.bits_); }

    constexpr bool Has(int layer) const { return (bits_ >> layer & 1) != 0; }
    constexpr LayerSet With(LayerSet other) const { return FromBits(bits_ | other.bits_); }
    constexpr LayerSet Without(LayerSet other) const { return FromBits(bits_ & ~other.bits_); }
    bool operator==(const LayerSet&) const = default;

private:
    static constexpr LayerSet FromBits(std::uint32_t bits) {
        LayerSet set;
        set.bits_ = bits;
        return set;
    }

    std::uint32_t bits_ = 0;
};

}  // namespace kiramo
