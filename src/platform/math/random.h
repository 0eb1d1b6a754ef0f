#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

#include "platform/math/math.h"

namespace kiramo {

/// A stream of random numbers that is the same on every machine for the same seed. Play draws from Random();
/// a model or a sound that must come out alike in every run makes a source of its own with a fixed seed.
class RandomSource {
public:
    RandomSource() = default;
    explicit RandomSource(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next();
    /// From `min` up to but not including `limit`; `min` when the range is empty.
    int Int(int min, int limit);
    float Float(float min = 0, float max = 1);
    bool Chance(float probability) { return Float() < probability; }
    Vec3 InUnitSphere();
    Vec3 Direction();

    /// One element of a list. Throws for an empty one.
    template <class List>
    decltype(auto) Pick(List&& list) {
        if (std::empty(list)) throw std::out_of_range("there is nothing to pick from");
        return std::begin(list)[Int(0, static_cast<int>(std::size(list)))];
    }

private:
    std::uint64_t state_ = 0;
};

/// The one source of chance in play. It is seeded when the engine starts.
RandomSource& Random();

}  // namespace kiramo
