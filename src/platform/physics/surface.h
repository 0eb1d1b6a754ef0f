#pragma once

#include <algorithm>
#include <cstdint>

namespace kiramo {

/// How a collider feels to what touches it.
struct Surface {
    /// How two surfaces settle on one friction. Where their rules differ, the later in this list holds.
    enum class Rule : std::uint8_t { Average, Least, Greatest };

    float friction = 0.6f;  ///< A thing rests on a slope up to this gradient.
    Rule frictionRule = Rule::Average;
    float bounce = 0;  ///< The share of an impact's speed that is given back. The bouncier of two surfaces decides.

    constexpr float FrictionAgainst(const Surface& other) const {
        switch (std::max(frictionRule, other.frictionRule)) {
            case Rule::Least: return std::min(friction, other.friction);
            case Rule::Greatest: return std::max(friction, other.friction);
            default: return (friction + other.friction) / 2;
        }
    }
    constexpr float BounceAgainst(const Surface& other) const { return std::max(bounce, other.bounce); }
    bool operator==(const Surface&) const = default;
};

inline constexpr Surface kFrictionless{0, Surface::Rule::Least};
inline constexpr Surface kMaxFriction{2, Surface::Rule::Greatest};

}  // namespace kiramo
