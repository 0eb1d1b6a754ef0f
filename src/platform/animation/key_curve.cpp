/*
 * Turns timed keys into a curve that can be read at any time. The constructor does the costly part
 * once: it checks the keys, closes a loop with extra knots, and stores a slope at the knots. At
 * then only looks up the span around a time and blends its two ends as the earlier one's onward
 * says. At never wraps time itself, so a looping curve is asked for times within one pass.
 */
#include "platform/animation/key_curve.h"

#include <algorithm>
#include <stdexcept>

namespace kiramo {

namespace {
/// The harmonic mean, and level at a turning point: with such slopes a cubic stays between its two keys.
Vec3 SlopeBetween(const Vec3& before, const Vec3& after) {
    Vec3 slope;
    // Each axis is worked out alone. Slopes 1 and 3 give 2 * 3 / 4 = 1.5, nearer the gentler one
    // than their average of 2.
    for (int axis = 0; axis < 3; ++axis)
        if (const float product = before[axis] * after[axis]; product > 0)
            slope[axis] = 2 * product / (before[axis] + after[axis]);
    return slope;
}
}  // namespace

KeyCurve::KeyCurve(const std::vector<TimedKey<Vec3>>& keys, std::optional<float> loopSeconds) {
    // Equal times are refused too, since each span's length is divided by later.
    if (keys.empty() || std::ranges::adjacent_find(keys, std::greater_equal{}, &TimedKey<Vec3>::seconds) != keys.end())
        throw std::invalid_argument("a track needs at least one key, and keys in the order of their times");
    for (const TimedKey<Vec3>& key : keys) knots_.push_back({key});

    // A last key that already lies a full pass after the first needs no closing knot, and its
    // value may differ.
    const bool open = loopSeconds && keys.back().seconds < keys.front().seconds + *loopSeconds;
    if (open) knots_.push_back({{keys.front().seconds + *loopSeconds, keys.front().value}});
    const std::size_t last = knots_.size() - 1;
    for (std::size_t i = 1; i < last; ++i) knots_[i].slope = SlopeBetween(ChordAfter(i - 1), ChordAfter(i));
    // Both ends share one slope, so speed carries over the seam. It comes from differences alone,
    // so 0 and 360 degrees join smoothly.
    if (loopSeconds) knots_[0].slope = knots_[last].slope = SlopeBetween(ChordAfter(last - 1), ChordAfter(0));
    if (open) {
        // Covers the time before the first key. Keys at 0.5 and 1.5 with a loop of 2 give knots at
        // -0.5, 0.5, 1.5 and 2.5. The copy is taken after the slopes are set, so it carries the
        // finished one.
        Knot fromLastPass = knots_[last - 1];
        fromLastPass.seconds -= *loopSeconds;
        knots_.insert(knots_.begin(), fromLastPass);
    }
}

Vec3 KeyCurve::At(float seconds) const {
    // Finds the first knot later than the time, so a time exactly on a key belongs to the span
    // that starts there.
    const auto next = std::ranges::upper_bound(knots_, seconds, {}, &Knot::seconds);
    if (next == knots_.begin()) return next->value;
    const Knot& from = next[-1];
    if (next == knots_.end() || from.onward == Between::Held) return from.value;

    const float span = next->seconds - from.seconds;
    const float t = (seconds - from.seconds) / span;
    if (from.onward == Between::Linear) return Lerp(from.value, next->value, t);
    const Vec3 eased = Lerp(from.value, next->value, glm::smoothstep(0.0f, 1.0f, t));
    if (from.onward == Between::Eased) return eased;
    // A cubic Hermite curve: the added term is zero at both keys and only bends the path to meet
    // the slopes. Multiplying by span turns slopes per second into slopes per unit of t.
    return eased + span * t * (1 - t) * (from.slope * (1 - t) - next->slope * t);
}

Vec3 KeyCurve::ChordAfter(std::size_t knot) const {
    const Knot &from = knots_[knot], &to = knots_[knot + 1];
    return (to.value - from.value) / (to.seconds - from.seconds);
}

}  // namespace kiramo
