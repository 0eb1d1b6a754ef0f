#pragma once

#include <array>

#include "platform/navigation/internal/walk_data.h"

namespace kiramo::Navigation::detail {

/// The flag of a polygon that may be walked on.
inline constexpr unsigned short kWalkableFlag = 1;

/// An upright prism in which nothing is walkable.
struct Cutout {
    std::array<Vec3, 4> corners;
    Box bounds;
};

WalkData BakeWalkData(std::vector<WalkTriangle> solids, const WalkSettings& settings);
/// Each of `tiles` in the form that the path finder reads, or "" when nothing in it is walkable. The work is spread
/// over the machine's cores, which has no bearing on the result.
std::vector<std::string> BakeTiles(const WalkData& data, const TileGrid& grid, const std::vector<int>& tiles,
                                   const std::vector<Cutout>& cutouts);
/// Tiles and their polygons share 22 bits of a polygon's number.
int MostPolygonsPerTile(const TileGrid& grid);

}  // namespace kiramo::Navigation::detail
