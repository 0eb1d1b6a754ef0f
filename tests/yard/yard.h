#pragma once

#include "platform/math/math.h"

namespace kiramo {

class SceneObject;

/// A sunny yard in which to try out the character controller: a lawn, a slope, a ramp too steep to climb, two single
/// steps, a stair to a platform, a moving and a turning platform, a pool, a pony to ride, a bell to ring, and two cars
/// to drive down a long runway. Scene 0 in place of the game's.
void RegisterYard();

/// Where the things in the yard are, for scripts and tests.
namespace YardPlaces {
inline const Vec3 kStart{0, 0, 0};
inline const Vec3 kStairFoot{0, 0, 3}, kPlatformTop{0, 1.6f, 8.6f};  ///< The stair climbs north.
inline const Vec3 kLowStep{-6, 0, 3}, kHighStep{-10, 0, 3};          ///< 0.25 m and 0.4 m, 3 m to the north.
inline const Vec3 kSlopeFoot{6, 0, 3}, kSteepFoot{10, 0, 3};         ///< 25 and 55 degrees, rising north.
inline const Vec3 kMovingPlatform{-6, 0, -8}, kTurningPlatform{-13, 0, -8};
inline const Vec3 kPoolEdge{8, 0, -5}, kPoolMiddle{8, 0, -14};  ///< The pool's shallow end is to the north.
inline constexpr float kPoolSurface = -0.15f, kPoolFloor = -2.4f;
inline const Vec3 kPony{-3, 0, -2}, kBell{3, 0, -2};
/// Two cars by the lawn's east edge, facing east down a runway that runs from the lawn to a wall 1.2 km away.
inline const Vec3 kCompactCar{18, 0, 12}, kSportsCar{18, 0, 18};
inline constexpr float kRunwayStart = 30, kRunwayWall = 1230, kRunwayWallThickness = 0.3f;
inline constexpr float kRunwayLeft = 6, kRunwayRight = 24;  ///< Its edges, south and north.
/// A wide square of concrete about the runway's start, to turn about on.
inline constexpr float kCarParkEast = 150, kCarParkSouth = -60, kCarParkNorth = 80;
}  // namespace YardPlaces

/// The yard's student: a girl in the school blazer, with the abilities that the yard puts to use.
SceneObject& BuildStudent();
/// A pony that can be ridden, with no rider.
SceneObject& BuildPony();
struct TouchLayer;
/// The runway and the two cars, and the Drive button that gets the student into the car she stands by and out again.
void AddCarPark(SceneObject& yard, SceneObject& student, SceneObject& camera, const TouchLayer& layer);

}  // namespace kiramo
