/*
 * Draws the next flight mode and the next target point, and leaves it to the caller to act on
 * them.
 */
#include "world/events/flight_modes.h"

#include "platform/math/random.h"
#include "platform/scene/transform.h"

namespace kiramo::FlightModes {

MoveMode Decide(MoveMode current, RandomSource& random) {
    if (current == MoveMode::TakeOff || current == MoveMode::Landing) return MoveMode::None;
    // Int leaves out its upper bound, so this yields 0 to 3, Stop to Landing, and never Die or
    // None.
    const auto drawn = static_cast<MoveMode>(random.Int(0, 4));
    if (current == MoveMode::Stop && (drawn == MoveMode::Fly || drawn == MoveMode::Landing)) return MoveMode::None;
    if (current == MoveMode::Fly && drawn == MoveMode::Stop) return MoveMode::Landing;
    return drawn;
}

Ref<Transform> PickPoint(const std::vector<Ref<Transform>>& points, RandomSource& random) {
    if (points.empty()) return {};
    return points[static_cast<std::size_t>(random.Int(0, static_cast<int>(points.size())))];
}

}  // namespace kiramo::FlightModes
