/*
 * Steps a 64-bit state and mixes it into each result. The other draws are built on Next, so a
 * change in how many a method takes shifts what follows from the same seed.
 */
#include "platform/math/random.h"

namespace kiramo {

// SplitMix64: one word of state, and any seed is a good one.
std::uint64_t RandomSource::Next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int RandomSource::Int(int min, int limit) {
    if (limit <= min) return min;
    // Widened first, because a range from -2000000000 to 2000000000 overflows an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{limit} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomSource::Float(float min, float max) {
    constexpr int kMantissaBits = 24;
    // A float holds 24 bits exactly, so the fraction stays below 1 and Chance(1) always succeeds.
    return min + (max - min) * (static_cast<float>(Next() >> (64 - kMantissaBits)) / (1 << kMantissaBits));
}

Vec3 RandomSource::InUnitSphere() {
    for (;;) {
        const Vec3 point{Float(-1, 1), Float(-1, 1), Float(-1, 1)};
        // Points in the cube's corners are redrawn, which keeps the spread even.
        if (LengthSquared(point) <= 1) return point;
    }
}

Vec3 RandomSource::Direction() {
    // Equal bands of height cover equal areas of a sphere, so an even height gives even
    // directions.
    const float height = Float(-1, 1);
    const float around = Float(0, 2 * kPi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(around), height, radius * std::sin(around)};
}

RandomSource& Random() {
    static RandomSource source;
    return source;
}

}  // namespace kiramo
