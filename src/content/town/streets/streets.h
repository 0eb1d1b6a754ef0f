#pragma once

#include "content/kits/roads/road_map.h"

namespace kiramo {
class SceneObject;
class SystemManager;
class TRFX_Waypoint;
struct Town;
}  // namespace kiramo

/// The town's roads and what stands along them.
namespace kiramo::Streets {

/// How high the asphalt's top lies: a little over the grass, so that the two never share a plane.
inline constexpr float kRoadLevel = 0.03f;

/// The cross-sections of the town's roads. The main road keeps to the width the school and the shops leave it, so
/// its four lanes are narrow and its pavements a metre and a half.
namespace Profiles {
inline constexpr Roads::Profile kStreet{.laneWidth = 3.5f, .leftPavement = 2.5f, .rightPavement = 2.5f};
inline constexpr Roads::Profile kShopStreet{.laneWidth = 3, .leftPavement = 2.5f, .rightPavement = 2.5f};
inline constexpr Roads::Profile kMainRoad{
    .laneWidth = 2.5f, .lanesEachWay = 2, .leftPavement = 1.5f, .rightPavement = 1.5f, .leastRadius = 12};
inline constexpr Roads::Profile kAvenue{
    .laneWidth = 3.5f, .lanesEachWay = 2, .leftPavement = 3, .rightPavement = 3, .leastRadius = 12};
/// Along the foot of the terrace: the retaining wall leaves a narrow pavement on each side.
inline constexpr Roads::Profile kNorthRoad{.laneWidth = 3.5f, .leftPavement = 1.1f, .rightPavement = 1.1f};
}  // namespace Profiles

/// Lays the roads of the town plan with their junctions, crossings, lights, lamps and signs. Hands back the road
/// kit's spots under "Roads/": lanes, crossings, lights, stop lines, lamps and bus stops.
void BuildRoads(Town& town);
/// The waypoints that traffic follows along every lane that runs between two junctions and across the junctions from
/// lane to lane, and a light for each arm of a junction with lights, switching its post's lamps and its stop line.
void BuildTraffic(Town& town, const Roads::RoadMap& map, const SceneObject& roads);
/// Town car `index` on `start`, facing the waypoint after it and heading there: a compact of its own colour, with its
/// traffic driving, its tracker, the sensor ahead of its bumper and a townsperson seated at the wheel.
SceneObject& MakeTrafficCar(const TRFX_Waypoint& start, int index);
/// A dozen town cars on the lanes of the network that BuildTraffic laid under `town`, each driving itself with a
/// townsperson at the wheel, under the hub's group of cars.
void BuildTrafficCars(const SceneObject& town, SystemManager& hub);
/// Trees along the pavements, utility poles wired along the lanes of homes, drinks machines and bins at corners, and
/// benches at the bus stops. Builds after the roads and the homes, keeping clear of their spots.
void BuildStreetLife(Town& town);

}  // namespace kiramo::Streets
