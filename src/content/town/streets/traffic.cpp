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
#include "vehicles/cars/car_manager.h"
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
/// The tightest turn that a town car follows well at its slow speed, in metres. A turn from the kerb's lane into the
/// kerb's lane round the near corner has no room for it: that one turns as tight as the corner lets it.
constexpr float kLeastTurnRadius = 5;
/// The stop line's trigger: how deep along the lanes, and how high.
constexpr float kStopDepth = 1.6f, kStopHeight = 2;
/// Half the size of a car parked on its spot, a sedan's with a little over, and how far from that a passing car's
/// middle must keep: half its own width, with a hand's breadth to spare, and half its length.
constexpr float kParkedHalfWidth = 1, kParkedHalfLength = 2.5f;
constexpr float kPassingHalfWidth = 1.1f, kPassingHalfLength = 2.2f;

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
/// turns on one arc as wide as the rest allows, and no tighter than `leastRadius` where there is room; it turns back on
/// a half circle, and runs straight where the two face alike.
std::vector<Vec3> WayBetween(const Spot& from, const Spot& to, float straightIn, float leastRadius = 0) {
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
        const float room = std::min(before, after);
        const float tangent =
            std::max({0.5f, room - straightIn, std::min(room, leastRadius * std::tan(Radians(std::abs(turn)) / 2))});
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
    NetworkBuilder(SceneObject& root, const Roads::RoadMap& map, const Spots& spots, std::vector<Spot> parked)
        : root_(root), map_(map), spots_(spots), parked_(std::move(parked)) {}

    void Build(const std::vector<Lane>& lanes) {
        std::vector<const Lane*> drivable;
        for (const Lane& lane : lanes)
            if (Drivable(lane) && !Blocked(LaneWay(lane))) drivable.push_back(&lane);
        // A car cannot turn on the spot, nor pass a car parked in its way: the lanes that lead only back the way they
        // came or past a parked car are left out, and so, in turn, are those that lead only into them, and those
        // that only such ways would lead onto.
        std::map<const Lane*, std::vector<const Lane*>> onward;
        for (;;) {
            onward.clear();
            for (const Lane* lane : drivable) onward[lane] = Onward(*lane, drivable);
            const auto ledOnto = [&](const Lane* lane) {
                return std::ranges::any_of(onward, [&](const auto& entry) {
                    return RoadOf(entry.first->name) != RoadOf(lane->name) &&
                           std::ranges::find(entry.second, lane) != entry.second.end();
                });
            };
            if (std::erase_if(drivable, [&](const Lane* lane) {
                    return !std::ranges::any_of(onward[lane], [&](const Lane* onto) {
                        return RoadOf(onto->name) != RoadOf(lane->name);
                    }) || !ledOnto(lane);
                }) == 0)
                break;
        }
        for (const Lane* lane : drivable) LayLane(*lane);
        for (const Lane* lane : drivable)
            for (const Lane* onto : onward[lane]) Cross(*lane, *onto);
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

    const Spot& SpotOf(const Lane& lane, int index) const {
        return spots_.At(fmt::format("{}/{:03}", lane.name, index));
    }

    /// Where a car on `lane` goes, its spots and the way round its bends, close together.
    std::vector<Vec3> LaneWay(const Lane& lane) const {
        std::vector<Vec3> way;
        for (int index = 0; index < lane.spotCount; ++index) {
            if (index > 0) {
                const std::vector<Vec3> bend = WayBetween(SpotOf(lane, index - 1), SpotOf(lane, index), 0);
                way.insert(way.end(), bend.begin(), bend.end());
            } else {
                way.push_back(SpotOf(lane, index).position);
            }
        }
        return way;
    }

    /// The way across the junction at the end of `from` onto the start of `onto`.
    std::vector<Vec3> CrossingWay(const Lane& from, const Lane& onto) const {
        const bool roundTheCorner = !TurnsAcross(from, onto) && NumberOf(from.name) == 1 && NumberOf(onto.name) == 1;
        return WayBetween(SpotOf(from, from.spotCount - 1), SpotOf(onto, 0),
                          kTurnApronShare * map_.Apron(from.intoJunction), roundTheCorner ? 0 : kLeastTurnRadius);
    }

    /// Whether the way from `from` onto `onto` turns right, across the lanes that come the other way. Without lights
    /// a car may not: two cars of one turn, one turning across the other's path, would each wait for the other.
    bool TurnsAcross(const Lane& from, const Lane& onto) const {
        const Spot& in = SpotOf(from, from.spotCount - 1);
        const Spot& out = SpotOf(onto, 0);
        const Vec3 right = glm::cross(kUp, in.Forward());
        return glm::dot(out.Forward(), right) > 0.5f;
    }

    /// Whether a car following `way` would run into a car standing on its parking spot.
    bool Blocked(const std::vector<Vec3>& way) const {
        for (const Spot& car : parked_) {
            const Vec3 along = car.Forward(), across = glm::cross(kUp, along);
            const auto inside = [&](const Vec3& at) {
                const Vec3 off = Flat(at - car.position);
                return std::abs(glm::dot(off, across)) < kParkedHalfWidth + kPassingHalfWidth &&
                       std::abs(glm::dot(off, along)) < kParkedHalfLength + kPassingHalfLength;
            };
            for (size_t i = 0; i < way.size(); ++i) {
                if (inside(way[i])) return true;
                if (i == 0) continue;
                const float length = glm::distance(way[i - 1], way[i]);
                const int steps = static_cast<int>(std::ceil(length / 0.5f));
                for (int step = 1; step < steps; ++step)
                    if (inside(glm::mix(way[i - 1], way[i], step / static_cast<float>(steps)))) return true;
            }
        }
        return false;
    }

    /// From the end of `lane`, across its junction, onto the start of every way that leaves it by another arm and
    /// passes no parked car. A car keeps to its lane's number or takes one further out from the kerb, so that
    /// traffic from a lesser road spreads over a wider one; where there is no such lane, the widest there is. Where
    /// no other way leads on, it turns back.
    std::vector<const Lane*> Onward(const Lane& lane, const std::vector<const Lane*>& drivable) const {
        std::map<std::string, std::vector<const Lane*>> ways;  // By road and way.
        for (const bool turnBack : {false, true}) {
            for (const Lane* other : drivable)
                if (other->fromJunction == lane.intoJunction &&
                    (RoadOf(other->name) == RoadOf(lane.name)) == turnBack && !Blocked(CrossingWay(lane, *other)) &&
                    (map_.HasLights(lane.intoJunction) || !TurnsAcross(lane, *other)))
                    ways[RoadOf(other->name) + "/" + WayOf(other->name)].push_back(other);
            if (!ways.empty()) break;
        }
        const int number = NumberOf(lane.name);
        std::vector<const Lane*> onward;
        for (const auto& [way, lanes] : ways) {
            const size_t before = onward.size();
            for (const Lane* onto : lanes)
                if (NumberOf(onto->name) >= number) onward.push_back(onto);
            if (onward.size() == before)
                onward.push_back(*std::ranges::max_element(
                    lanes, {}, [](const Lane* candidate) { return NumberOf(candidate->name); }));
        }
        return onward;
    }

    void Cross(const Lane& from, const Lane& onto) {
        const std::vector<Vec3> stations = Stations(CrossingWay(from, onto), kTurnSpacing);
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
    const std::vector<Spot> parked_;
    std::map<std::string, std::vector<TRFX_Waypoint*>> lanes_;
};

/// A stop line's trigger across the lanes that come into a junction by one arm, with the light that switches it,
/// in the group of the junction's north and south arms or of its east and west ones.
TRFX_TrafficLight& AddStopLine(TRFX_TrafficLightGroup& group, const Roads::SignalHead& head) {
    const Vec3 at = head.stopLine.position - head.stopLine.Forward() * (kStopDepth / 2);
    SceneObject& stop = group.Object().AddChild(head.name.substr(head.name.rfind('/') + 1));
    stop.transform.SetPose(at, FromEuler(0, head.stopLine.yaw, 0));
    stop.Add<Collider>(BoxShape{{head.incomingWidth, kStopHeight, kStopDepth}}, Vec3{0, kStopHeight / 2, 0})
        .SetTrigger(true);
    TRFX_TrafficLight& light = stop.Add<TRFX_TrafficLight>();
    const bool northSouth = head.arm == Arm::North || head.arm == Arm::South;
    (northSouth ? group.trafficLightsGroup1 : group.trafficLightsGroup2).emplace_back(light);
    return light;
}

/// One light for each arm of a junction with lights: the stop line's trigger across the lanes coming in, and the
/// lamps of the post that stands by it. The north and south arms take turns with the east and west ones.
void BuildSignals(SceneObject& parent, const SceneObject& roads, const std::vector<Roads::SignalHead>& heads) {
    std::map<std::string, TRFX_TrafficLightGroup*> groups;
    for (const Roads::SignalHead& head : heads) {
        TRFX_TrafficLightGroup*& group = groups[head.junction];
        if (!group) group = &parent.AddChild(head.junction + " signals").Add<TRFX_TrafficLightGroup>();
        const Ref<SceneObject> post = roads.FindDescendant(Roads::TrafficLightName(head.junction, head.arm));
        if (!post) throw std::logic_error(fmt::format("no light post stands at {}", head.name));
        TRFX_TrafficLight& light = AddStopLine(*group, head);
        const auto lamp = [&](const char* name) { return std::vector<Ref<SceneObject>>{post->FindChild(name)}; };
        light.greenLights = lamp("Lamp green");
        light.orangeLights = lamp("Lamp orange");
        light.redLights = lamp("Lamp red");
        light.greenLightsWalk = lamp("Walk green");
        light.redLightsWalk = lamp("Walk red");
    }
}

}  // namespace

void BuildTraffic(Town& town, const Roads::RoadMap& map, const SceneObject& roads) {
    SceneObject& traffic = town.root.AddChild("Traffic");
    const Spots spots = map.GetSpots();
    std::vector<Spot> parked;
    for (const CarManager::ParkingSpot& spot : CarManager::kParkingSpots) parked.push_back({spot.position, spot.yaw});
    NetworkBuilder network(traffic.AddChild("Waypoints"), map, spots, std::move(parked));
    network.Build(map.Lanes());
    traffic.Add<TRFX_AITrafficManager>().waypoints = std::move(network.waypoints);
    BuildSignals(traffic.AddChild("Signals"), roads, map.SignalHeads());
}

}  // namespace kiramo::Streets
