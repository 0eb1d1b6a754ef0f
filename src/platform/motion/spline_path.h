#pragma once

#include <string_view>
#include <vector>

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace kiramo {

/// A smooth curve through waypoints in the world, measured in metres from the first. It goes by its object's name.
class SplinePath : public Component {
public:
    struct Waypoint {
        Vec3 position;
        Vec3 up = kUp;  ///< Tilt it to bank a track, or turn it over for a loop.
    };
    /// The rotation's +z points along the path.
    struct Place {
        Vec3 position;
        Quat rotation;
    };
    enum class Ends { Open, Joined };

    /// Throws for fewer than two waypoints, or for two in a row on one spot.
    explicit SplinePath(std::vector<Waypoint> waypoints, Ends ends = Ends::Open);
    /// Empty when the scene has none of that name.
    static Ref<SplinePath> Find(std::string_view name);

    float Length() const { return distances_.back(); }
    int WaypointCount() const { return static_cast<int>(waypoints_.size()); }
    float DistanceOf(int waypoint) const;
    /// Held at the ends.
    Place At(float distance) const;

private:
    /// Any index: a joined path goes round, and an open one is continued straight on.
    Vec3 PointAt(int index) const;
    /// The position and its rate of change, at `t` from 0 to 1 between a waypoint and the next.
    std::pair<Vec3, Vec3> Curve(int leg, float t) const;

    std::vector<Waypoint> waypoints_;
    Ends ends_;
    std::vector<float> distances_;  ///< At evenly spaced `t` along each leg.
};

}  // namespace kiramo
