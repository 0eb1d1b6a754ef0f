#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/math/math.h"

namespace kiramo {

/// How a value gets from one key to the next.
enum class Between : std::uint8_t {
    Smooth,  ///< Flows through the keys, slowing only where it turns back, and never overshoots one.
    Eased,   ///< Starts from rest and comes to rest.
    Linear,
    Held,  ///< Stays, then jumps.
};

template <class Value>
struct TimedKey {
    float seconds = 0;
    Value value{};
    Between onward = Between::Smooth;
};

/// Three numbers that change with time. Before its first key and after its last it holds still, unless it loops.
class KeyCurve {
public:
    /// Throws unless there are keys and their times rise. With `loopSeconds`, the last key leads on to the first of
    /// the next pass; keys at both 0 and `loopSeconds` may differ, as 0 and 360 degrees do in a spin.
    explicit KeyCurve(const std::vector<TimedKey<Vec3>>& keys, std::optional<float> loopSeconds = {});

    Vec3 At(float seconds) const;

private:
    struct Knot : TimedKey<Vec3> {
        Vec3 slope;  ///< Per second.
    };

    /// The slope of the straight line from this knot to the next.
    Vec3 ChordAfter(std::size_t knot) const;

    std::vector<Knot> knots_;
};

}  // namespace kiramo
