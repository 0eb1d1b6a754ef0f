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
inline constexpr float kSeaFloor = -3.5f;                 ///< Where the sea's bed levels out,
inline constexpr float kSeaFloorStart = kShoreline - 20;  ///< this far out.
inline constexpr Rect kBeach{{-290, -318}, {177, -247}};
/// East of this the sea is deep right up to the harbour's quay, and a breakwater runs out along it to here.
inline constexpr float kHarbourWest = 196, kBreakwaterSouth = -319.5f;
/// The top of the sand at `z`: from the grass at the beach's north edge gently down to the water at the shoreline,
/// then more steeply under it to the sea's bed.
constexpr float BeachHeight(float z) {
    constexpr float kTop = 0, kNorth = kBeach.max.y;
    if (z >= kNorth) return kTop;
    if (z >= kShoreline) return kTop + (kSeaLevel - kTop) * (kNorth - z) / (kNorth - kShoreline);
    if (z >= kSeaFloorStart)
        return kSeaLevel + (kSeaFloor - kSeaLevel) * (kShoreline - z) / (kShoreline - kSeaFloorStart);
    return kSeaFloor;
}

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

/// A road by its centre line, straight from one end to the other. Its asphalt is `width` across; pavements of
/// kPavementWidth run along both sides, unless the road is one of the school's own.
struct Road {
    enum class Pavements { Both, Left, Right };  ///< As seen going from `from` to `to`.

    std::string_view name;
    Vec2 from;  ///< x and z.
    Vec2 to;
    float width;
    int lanes;
    Pavements pavements = Pavements::Both;

    /// The asphalt and its pavements, from above.
    Rect Corridor() const;
};
inline constexpr float kPavementWidth = 2.5f;
inline constexpr float kMainRoadZ = 8;  ///< East and west, from the fairground to the promenade.
inline constexpr float kAvenueX = 242;  ///< North and south: the long straight, clear for 580 m.
inline constexpr float kHomeRoadZ = -67.6f;
inline constexpr float kWestRoadX = -33.3f;
inline constexpr float kNorthRoadZ = 339.7f;
/// They run along x or z. Where roads meet they share their ends or cross.
inline constexpr std::array<Road, 12> kRoads{{
    {"Main road", {-290, kMainRoadZ}, {457, kMainRoadZ}, 8, 2},
    {"Avenue", {kAvenueX, -240}, {kAvenueX, kNorthRoadZ}, 14, 4},
    {"North road", {kAvenueX, kNorthRoadZ}, {400, kNorthRoadZ}, 7, 2, Road::Pavements::Right},
    {"Home road", {-53.5f, kHomeRoadZ}, {kAvenueX, kHomeRoadZ}, 7, 2},
    {"West road", {kWestRoadX, kMainRoadZ}, {kWestRoadX, 150}, 7, 2},
    {"Shop street", {50, -12}, {165, -12}, 6, 2},
    {"Park lane", {-53.5f, kMainRoadZ}, {-53.5f, -240}, 7, 2},
    {"West street", {50, kMainRoadZ}, {50, -240}, 7, 2},
    {"East street", {165, kMainRoadZ}, {165, -240}, 7, 2},
    {"Police street", {50, -130}, {kAvenueX, -130}, 7, 2},
    {"Harbour road", {-53.5f, -240}, {457, -240}, 8, 2},
    {"Works road", {330, kMainRoadZ}, {330, -240}, 7, 2},
}};

/// Ground kept for a place of its own: the houses and flats fill what is left of the housing area between roads.
struct Lot {
    std::string_view name;
    Rect area;  ///< x and z.
};
inline constexpr std::array<Lot, 22> kLots{{
    {"School", {{kSchoolOut.min.x, 14.6f}, {kSchoolOut.max.x, 333}}},
    {"Convenience store", {{-22, -46}, {22, 0}}},
    {"Sushi shop", {{92, -34}, {109, -18}}},
    {"Cafe", {{111, -104}, {127, -76}}},
    {"Cake shop", {{178, -61}, {194, -50}}},
    {"Police box", {{72, -160}, {102, -136}}},
    {"Hospital", {{172, -222}, {230, -144}}},
    {"Office", {{196, -118}, {230, -76}}},
    {"Boy's home", {{22, -100}, {44, -76}}},
    {"Girl's home", {{130, -100}, {150, -76}}},
    {"Children's home", {{120, -232}, {150, -208}}},
    {"Park", {{-46, -171}, {16, -74}}},
    {"Fairground", kFairground},
    {"Chapel", {{255, -225}, {320, -60}}},
    {"Repair shop", {{337, -60}, {385, -14}}},
    {"Ironworks", {{340, -200}, {450, -100}}},
    {"Harbour", {{180, -320}, {460, -247}}},
    {"Beach", kBeach},
    {"Hideout", {{-46, 158}, {-3, 182}}},
    {"Second gang's tower", {{-230, 40}, {-120, 160}}},
    {"Shrine", {{-100, 348}, {-30, 395}}},
    {"Promenade", kPromenade},
}};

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
