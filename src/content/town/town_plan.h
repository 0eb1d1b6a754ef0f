#pragma once

#include <array>
#include <string_view>

#include "content/kits/spots.h"
#include "platform/math/shapes.h"

/// Where things are in the town. The game's rules test the player's place against fixed boxes, park cars on fixed
/// spots and count floors by height, so the town is laid out to fit those numbers. All in metres, x east, z north.
///
/// The areas, west to east and south to north:
///
///     beach and sea along the south; the harbour east of it
///     fairground (west) | park | houses and shops | chapel hill and the works (east)
///     the main road, east and west, at z 8
///     gang quarter (west) | school grounds | the avenue at x 242 | promenade and waterway
///     the shrine on the terrace north of z 345, 7.8 m up
namespace kiramo::TownPlan {

/// The whole town, edge to edge: a wall of air keeps the player inside.
inline constexpr Rect kBounds{{-295, -362}, {465, 400}};

/// North of this line the ground is a terrace at kTerraceHeight, behind a retaining wall.
inline constexpr float kTerraceEdge = 345;
inline constexpr float kTerraceHeight = 7.8f;

/// The sea starts here and runs off the south edge; the beach lies between it and the town.
inline constexpr float kShoreline = -318;
inline constexpr float kSeaLevel = -0.6f;
inline constexpr Rect kBeach{{-290, -318}, {177, -247}};

// The boxes that tell the game which place the player is in. Builders keep each place inside its own.
inline constexpr Rect kSchoolIn{{20.03f, 87.97f}, {143.36f, 103.3f}};
inline constexpr Rect kSchoolGym{{28.9f, 139.24f}, {58.7f, 194.1f}};
inline constexpr Rect kSchoolGround{{17, 206}, {228, 332}};
inline constexpr Rect kSchoolBaseBall{{139, 116}, {228, 210}};
inline constexpr Rect kSchoolOut{{16.53f, 12.3f}, {231.3f, 335.18f}};
inline constexpr Rect kPromenade{{254.4f, 18.1f}, {457.7f, 326.4f}};
inline constexpr Rect kHousing{{-46.2f, -268.2f}, {259.5f, 15.6f}};
inline constexpr Rect kFairground{{-276, -235}, {-60.9f, -6.4f}};

// Inside the school.
/// The school's own origin: its rooms and blackboards are placed from here.
inline constexpr Vec3 kSchoolRoot{80, 0, 88};
inline constexpr std::array<float, 3> kFloorHeights{0, 4.05f, 8.1f};
inline constexpr float kRoofHeight = 12.15f;

// Places whose boxes the game tests.
inline constexpr Rect kConvenienceStore{{-18.4f, -46.1f}, {24, 2.5f}};
inline constexpr Rect kSushiShop{{93.57f, -30.54f}, {107.19f, -21.15f}};
inline constexpr Rect kCafe{{113.16f, -101.14f}, {124.45f, -86.9f}};
inline constexpr Rect kCakeShop{{182, -58.51f}, {189.5f, -52.45f}};
inline constexpr Rect kPoliceDistrict{{59.3f, -191}, {115, -117}};
inline constexpr Rect kPark{{-46, -171}, {16, 0}};
/// On its hill, at least 5.9 m up.
inline constexpr Rect kChapel{{250, -229}, {321, -54}};
inline constexpr float kChapelFloor = 8.6f;
/// Its office lies on the floor above the hall.
inline constexpr Rect kHideout{{-44.01f, 163.55f}, {-4.75f, 176.5f}};
inline constexpr Rect kWaterwayTunnel{{274.6f, 42}, {307.2f, 93.6f}};
/// The pool's water stands this high, over a raised basin.
inline constexpr float kPoolLevel = 1.919f;

// The roads' centre lines.
inline constexpr float kMainRoadZ = 8;        ///< East and west, from the fairground to the promenade.
inline constexpr float kAvenueX = 242;        ///< North and south: the long straight, clear for 580 m.
inline constexpr float kHomeRoadZ = -67.6f;   ///< Through the houses, by the boy's home.
inline constexpr float kWestRoadX = -33.3f;   ///< North from the main road to the gang quarter.
inline constexpr float kNorthRoadZ = 339.7f;  ///< Along the foot of the terrace.

/// The 26 places the game's menu can send the player to, by the names the game gives them.
struct WarpPoint {
    std::string_view name;
    Spot spot;
};
inline constexpr int kWarpPointCount = 26;
extern const std::array<WarpPoint, kWarpPointCount> kWarpPoints;
/// The one of that name; throws std::out_of_range for a name that is none of them.
const WarpPoint& WarpPointNamed(std::string_view name);

}  // namespace kiramo::TownPlan
