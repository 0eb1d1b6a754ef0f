/*
 * Builds a smooth curve through waypoints and lets it be read by distance instead of by curve
 * parameter. The constructor samples each leg and adds up the straight pieces into a table of
 * distances; At searches that table for the leg and parameter, then evaluates Curve there. The
 * table is made once, so it holds only as long as the waypoints stay unchanged.
 */
#include "platform/motion/spline_path.h"

#include <stdexcept>

#include "platform/scene/find.h"

namespace kiramo {

namespace {
constexpr int kSamplesPerLeg = 64;
}

SplinePath::SplinePath(std::vector<Waypoint> waypoints, Ends ends)
    : waypoints_(std::move(waypoints)), ends_(ends), distances_{0} {
    if (WaypointCount() < 2) throw std::invalid_argument("a path needs two waypoints");
    const int legs = ends == Ends::Joined ? WaypointCount() : WaypointCount() - 1;
    for (int leg = 0; leg < legs; ++leg) {
        Vec3 last = PointAt(leg);
        // Equal neighbours would give Curve a span of zero to divide by. On a joined path the last
        // leg also compares the last waypoint with the first.
        if (last == PointAt(leg + 1)) throw std::invalid_argument("two waypoints in a row lie on one spot");
        for (int sample = 1; sample <= kSamplesPerLeg; ++sample) {
            const Vec3 next = Curve(leg, static_cast<float>(sample) / kSamplesPerLeg).first;
            distances_.push_back(distances_.back() + glm::distance(std::exchange(last, next), next));
        }
    }
}

Ref<SplinePath> SplinePath::Find(std::string_view name) {
    Ref<SplinePath> found;
    // The visitor returns false only for an object that has both the name and a path; one with the
    // name alone is passed over.
    WalkScene(Search::IncludeInactive,
              [&](const SceneObject& object) { return object.name != name || !(found = object.Get<SplinePath>()); });
    return found;
}

float SplinePath::DistanceOf(int waypoint) const {
    return distances_.at(static_cast<std::size_t>(waypoint) * kSamplesPerLeg);
}

SplinePath::Place SplinePath::At(float distance) const {
    // The first and last entries are left out of the search, so there is an entry on both sides of
    // the result even at the ends. A distance halfway between entries 70 and 71 gives leg 1 and t
    // = 6.5 / 64.
    const auto after = std::upper_bound(distances_.begin() + 1, distances_.end() - 1, distance);
    const int sample = static_cast<int>(after - distances_.begin()) - 1, leg = sample / kSamplesPerLeg;
    const float t =
        (static_cast<float>(sample % kSamplesPerLeg) + Fraction(after[-1], *after, distance)) / kSamplesPerLeg;

    const auto [position, heading] = Curve(leg, t);
    const Vec3 up = Lerp(waypoints_[leg].up, waypoints_[(leg + 1) % WaypointCount()].up, t);
    return {position, Facing(heading, up)};
}

Vec3 SplinePath::PointAt(int index) const {
    const int count = WaypointCount();
    // The neighbour is mirrored through the end: with waypoints at 0 and 3, the point before the
    // first is at -3.
    if (ends_ == Ends::Open && index < 0) return 2.0f * PointAt(0) - PointAt(1);
    if (ends_ == Ends::Open && index >= count) return 2.0f * PointAt(count - 1) - PointAt(count - 2);
    return waypoints_[(index + count) % count].position;
}

/// Centripetal Catmull-Rom, which neither overshoots nor knots where waypoints are unevenly spaced.
std::pair<Vec3, Vec3> SplinePath::Curve(int leg, float t) const {
    // The square root of the distance is the leg's share of the curve's parameter; this is what
    // makes it centripetal.
    const auto span = [&](int from) { return std::sqrt(glm::distance(PointAt(from), PointAt(from + 1))); };
    const auto tangent = [&](int at) {
        const float before = span(at - 1), after = span(at);
        const Vec3 in = (PointAt(at) - PointAt(at - 1)) / before, out = (PointAt(at + 1) - PointAt(at)) / after;
        // The shorter side weighs more. On a straight line with 4 m before and 1 m after, the
        // spans are 2 and 1, the slopes 2 and 1, and the blend is 4/3. The leg's own span then
        // scales it to t from 0 to 1.
        return (in * after + out * before) * (span(leg) / (before + after));
    };
    const Vec3 chord = PointAt(leg + 1) - PointAt(leg), start = tangent(leg), end = tangent(leg + 1);
    const Vec3 square = 3.0f * chord - 2.0f * start - end, cube = start + end - 2.0f * chord;
    return {PointAt(leg) + (start + (square + cube * t) * t) * t, start + (2.0f * square + cube * (3 * t)) * t};
}

}  // namespace kiramo
