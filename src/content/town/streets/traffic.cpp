#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "content/kits/spots.h"
#include "content/town/streets/streets.h"
#include "content/town/town.h"
#include "core/game_layers.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"
#include "vehicles/traffic/traffic_light.h"
#include "vehicles/traffic/waypoint.h"

namespace kiramo::Streets {

namespace {
using Roads::Arm;
using Roads::Lane;

/// Metres between the waypoints that lead a car across a junction.
constexpr float kTurnSpacing = 2.5f;
/// A car keeps straight over this share of a junction's arm and turns on the rest, and on the square: a wider turn
/// than the square alone would give, that keeps well clear of the kerb at the inner corner.
constexpr float kTurnApronShare = 0.9f;
/// The stop line's trigger: how deep along the lanes, and how high.
constexpr float kStopDepth = 1.6f, kStopHeight = 2;

std::string RoadOf(const std::string& lane) {
    return lane.substr(0, lane.rfind('/'));
}
/// "Forward" or "Back", and the lane's number counted from the kerb.
std::string WayOf(const std::string& lane) {
    const std::string last = lane.substr(lane.rfind('/') + 1);
    return last.substr(0, last.find(' '));
}
int NumberOf(const std::string& lane) {
    return std::stoi(lane.substr(lane.rfind(' ') + 1));
}

/// A lane that a traffic car can follow: one that runs from a junction to a junction. Those that come in from the
/// edge of the town or run out there lead nowhere.
bool Drivable(const Lane& lane) {
    return !lane.fromJunction.empty() && !lane.intoJunction.empty();
}

/// The points of a car's way from one spot to another that it leaves and reaches heading as they face, close
/// together, both ends included. The way keeps straight for `straightIn` metres at each end (a junction's arms), then
/// turns on one arc as wide as the rest allows; it turns back on a half circle, and runs straight where the two face
/// alike.
std::vector<Vec3> WayBetween(const Spot& from, const Spot& to, float straightIn) {
    constexpr float kStep = 0.5f;
    std::vector<Vec3> points{from.position};
    const auto lineTo = [&](const Vec3& end) {
        const Vec3 start = points.back();
        const int steps = std::max(1, static_cast<int>(std::ceil(glm::distance(start, end) / kStep)));
        for (int step = 1; step <= steps; ++step) points.push_back(glm::mix(start, end, step / float(steps)));
    };
    const auto arcTo = [&](const Vec3& centre, float degrees) {
        const Vec3 start = points.back() - centre;
        const float length = glm::length(start) * Radians(std::abs(degrees));
        const int steps = std::max(2, static_cast<int>(std::ceil(length / kStep)));
        for (int step = 1; step <= steps; ++step)
            points.push_back(centre + AroundAxis(kUp, degrees * step / steps) * start);
    };

    const Vec3 inward = from.Forward(), outward = to.Forward();
    const float turn = glm::degrees(std::atan2(glm::dot(glm::cross(inward, outward), kUp), glm::dot(inward, outward)));
    if (std::abs(turn) < 3) {
        lineTo(to.position);
    } else if (std::abs(turn) > 170) {
        const Vec3 across = Flat(to.position - from.position);
        const Vec3 out = from.position + inward * straightIn;
        lineTo(out);
        arcTo(out + across / 2.0f, glm::dot(glm::cross(inward, across), kUp) > 0 ? 180.0f : -180.0f);
        lineTo(to.position);
    } else {
        // Where the two headings' lines cross, and how far before and after it the arc meets them.
        const Vec3 gap = Flat(to.position - from.position);
        const float along = glm::dot(glm::cross(gap, outward), kUp) / glm::dot(glm::cross(inward, outward), kUp);
        const Vec3 corner = from.position + inward * along;
        const float before = glm::distance(Flat(from.position), Flat(corner));
        const float after = glm::distance(Flat(to.position), Flat(corner));
        const float tangent = std::max(0.5f, std::min(before, after) - straightIn);
        const float radius = tangent / std::tan(Radians(std::abs(turn)) / 2);
        const Vec3 side = glm::normalize(glm::cross(kUp, inward)) * (turn > 0 ? 1.0f : -1.0f);
        lineTo(corner - inward * tangent);
        arcTo(points.back() + side * radius, turn);
        lineTo(to.position);
    }
    return points;
}

/// Every `spacing` metres along a way, neither end included: where the waypoints go.
std::vector<Vec3> Stations(const std::vector<Vec3>& way, float spacing) {
    float length = 0;
    for (size_t i = 1; i < way.size(); ++i) length += glm::distance(way[i - 1], way[i]);
    const int count = std::max(0, static_cast<int>(std::round(length / spacing)) - 1);
    std::vector<Vec3> stations;
    const float step = length / static_cast<float>(count + 1);
    float walked = 0, next = step;
    for (size_t i = 1; i < way.size() && static_cast<int>(stations.size()) < count; ++i) {
        const float piece = glm::distance(way[i - 1], way[i]);
        while (piece > 0 && walked + piece >= next && static_cast<int>(stations.size()) < count) {
            stations.push_back(glm::mix(way[i - 1], way[i], (next - walked) / piece));
            next += step;
        }
        walked += piece;
    }
    return stations;
}

class NetworkBuilder {
public:
    NetworkBuilder(SceneObject& root, const Roads::RoadMap& map, const Spots& spots)
        : root_(root), map_(map), spots_(spots) {}

    void Build(const std::vector<Lane>& lanes) {
        std::vector<const Lane*> drivable;
        for (const Lane& lane : lanes)
            if (Drivable(lane)) drivable.push_back(&lane);
        // A car cannot turn on the spot: the lanes that lead only back the way they came are left out, and so, in
        // turn, are those that lead only into them, and those that only such a turn would lead onto.
        while (std::erase_if(drivable, [&](const Lane* lane) {
                   return !LeadsOn(*lane, drivable) || !LedOnto(*lane, drivable);
               }) > 0) {
        }
        for (const Lane* lane : drivable) LayLane(*lane);
        for (const Lane* lane : drivable) Join(*lane, drivable);
    }

    std::vector<Ref<TRFX_Waypoint>> waypoints;

private:
    TRFX_Waypoint& Add(SceneObject& parent, std::string name, const Vec3& at) {
        SceneObject& object = parent.AddChild(std::move(name), at - parent.transform.Position());
        object.SetLayer(GameLayers::kAICollisionIgnored);
        TRFX_Waypoint& waypoint = object.Add<TRFX_Waypoint>();
        waypoints.emplace_back(waypoint);
        return waypoint;
    }

    void LayLane(const Lane& lane) {
        SceneObject& holder = root_.AddChild(lane.name);
        std::vector<TRFX_Waypoint*>& laid = lanes_[lane.name];
        TRFX_Waypoint* previous = nullptr;
        const auto link = [&](TRFX_Waypoint& waypoint) {
            if (previous) previous->NextWaypoints.emplace_back(waypoint);
            previous = &waypoint;
        };
        for (int index = 0; index < lane.spotCount; ++index) {
            const Spot& spot = SpotOf(lane, index);
            // Round a bend, more waypoints than the lane's spots, so that none is cut across the kerb.
            if (index > 0 && AngleBetween(SpotOf(lane, index - 1).Forward(), spot.Forward()) > 3) {
                int extra = 0;
                for (const Vec3& at : Stations(WayBetween(SpotOf(lane, index - 1), spot, 0), kTurnSpacing))
                    link(Add(holder, fmt::format("{:03}-{}", index - 1, ++extra), at));
            }
            laid.push_back(&Add(holder, fmt::format("{:03}", index), spot.position));
            link(*laid.back());
        }
    }

    /// Whether a way leaves the junction at the end of `lane` by another road.
    static bool LeadsOn(const Lane& lane, const std::vector<const Lane*>& drivable) {
        return std::ranges::any_of(drivable, [&](const Lane* other) {
            return other->fromJunction == lane.intoJunction && RoadOf(other->name) != RoadOf(lane.name);
        });
    }

    /// Whether a way comes into the junction at the start of `lane` by another road.
    static bool LedOnto(const Lane& lane, const std::vector<const Lane*>& drivable) {
        return std::ranges::any_of(drivable, [&](const Lane* other) {
            return other->intoJunction == lane.fromJunction && RoadOf(other->name) != RoadOf(lane.name);
        });
    }

    const Spot& SpotOf(const Lane& lane, int index) const {
        return spots_.At(fmt::format("{}/{:03}", lane.name, index));
    }

    /// From the end of `lane`, across its junction, onto the start of every way that leaves it by another arm. A car
    /// keeps to its lane's number or takes one further out from the kerb, so that traffic from a lesser road spreads
    /// over a wider one; where there is no such lane, the widest there is. Where no other way leads on, it turns back.
    void Join(const Lane& lane, const std::vector<const Lane*>& drivable) {
        std::map<std::string, std::vector<const Lane*>> ways;  // By road and way.
        for (const bool turnBack : {false, true}) {
            for (const Lane* other : drivable)
                if (other->fromJunction == lane.intoJunction && (RoadOf(other->name) == RoadOf(lane.name)) == turnBack)
                    ways[RoadOf(other->name) + "/" + WayOf(other->name)].push_back(other);
            if (!ways.empty()) break;
        }
        const int number = NumberOf(lane.name);
        for (const auto& [way, lanes] : ways) {
            bool joined = false;
            for (const Lane* onto : lanes)
                if (NumberOf(onto->name) >= number) {
                    Cross(lane, *onto);
                    joined = true;
                }
            if (!joined)
                Cross(lane, **std::ranges::max_element(
                                lanes, {}, [](const Lane* candidate) { return NumberOf(candidate->name); }));
        }
    }

    void Cross(const Lane& from, const Lane& onto) {
        const std::vector<Vec3> stations = Stations(WayBetween(SpotOf(from, from.spotCount - 1), SpotOf(onto, 0),
                                                               kTurnApronShare * map_.Apron(from.intoJunction)),
                                                    kTurnSpacing);
        SceneObject& holder = root_.AddChild(fmt::format("{} to {}", from.name, onto.name));
        TRFX_Waypoint* previous = lanes_.at(from.name).back();
        for (size_t point = 0; point < stations.size(); ++point) {
            TRFX_Waypoint& waypoint = Add(holder, fmt::format("{:02}", point + 1), stations[point]);
            previous->NextWaypoints.emplace_back(waypoint);
            previous = &waypoint;
        }
        previous->NextWaypoints.emplace_back(*lanes_.at(onto.name).front());
    }

    SceneObject& root_;
    const Roads::RoadMap& map_;
    const Spots& spots_;
    std::map<std::string, std::vector<TRFX_Waypoint*>> lanes_;
};

/// One light for each arm of a junction with lights: the stop line's trigger across the lanes coming in, and the
/// lamps of the post that stands by it. The north and south arms take turns with the east and west ones.
void BuildSignals(SceneObject& parent, const SceneObject& roads, const std::vector<Roads::SignalHead>& heads) {
    std::map<std::string, TRFX_TrafficLightGroup*> groups;
    for (const Roads::SignalHead& head : heads) {
        TRFX_TrafficLightGroup*& group = groups[head.junction];
        if (!group) group = &parent.AddChild(head.junction + " signals").Add<TRFX_TrafficLightGroup>();
        const Ref<SceneObject> post = roads.FindDescendant(Roads::TrafficLightName(head.junction, head.arm));
        if (!post) throw std::logic_error(fmt::format("no light post stands at {}", head.name));

        const Vec3 at = head.stopLine.position - head.stopLine.Forward() * (kStopDepth / 2);
        SceneObject& stop = group->Object().AddChild(head.name.substr(head.name.rfind('/') + 1));
        stop.transform.SetPose(at, FromEuler(0, head.stopLine.yaw, 0));
        stop.Add<Collider>(BoxShape{{head.incomingWidth, kStopHeight, kStopDepth}}, Vec3{0, kStopHeight / 2, 0})
            .SetTrigger(true);
        TRFX_TrafficLight& light = stop.Add<TRFX_TrafficLight>();
        const auto lamp = [&](const char* name) { return std::vector<Ref<SceneObject>>{post->FindChild(name)}; };
        light.greenLights = lamp("Lamp green");
        light.orangeLights = lamp("Lamp orange");
        light.redLights = lamp("Lamp red");
        light.greenLightsWalk = lamp("Walk green");
        light.redLightsWalk = lamp("Walk red");
        const bool northSouth = head.arm == Arm::North || head.arm == Arm::South;
        (northSouth ? group->trafficLightsGroup1 : group->trafficLightsGroup2).emplace_back(light);
    }
}
}  // namespace

void BuildTraffic(Town& town, const Roads::RoadMap& map, const SceneObject& roads) {
    SceneObject& traffic = town.root.AddChild("Traffic");
    const Spots spots = map.GetSpots();
    NetworkBuilder network(traffic.AddChild("Waypoints"), map, spots);
    network.Build(map.Lanes());
    traffic.Add<TRFX_AITrafficManager>().waypoints = std::move(network.waypoints);
    BuildSignals(traffic.AddChild("Signals"), roads, map.SignalHeads());
}

}  // namespace kiramo::Streets
