/*
 * Turns solid triangles into the tiles that Detour reads. BakeTiles starts threads that draw tiles
 * from a shared counter, and for each tile with solids a TileBaker finds the open space, takes out
 * cutouts and a margin for clearance, traces polygons and packs them. These steps hand their
 * results on in open_ and polygons_, so they run once and in that order. A step that fails throws,
 * and the exception reaches the caller through the thread's future.
 */
#include "platform/navigation/internal/tile_baker.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <future>
#include <numeric>
#include <stdexcept>
#include <thread>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <fmt/core.h>

namespace kiramo::Navigation::detail {

namespace {
constexpr float kCellSize = TileGrid::kCellSize;
constexpr float kCellHeight = TileGrid::kCellHeight;
// Counted in cells of 0.1 by 0.1 metres: a region of less than 0.64 square metres is dropped
// unless it touches the tile's border, and one of less than 4 is merged with a neighbour where it
// can be.
constexpr int kSmallestRegionCells = 64;
constexpr int kMergedRegionCells = 400;
constexpr float kOutlineErrorCells = 1.1f;
/// The mesh's own heights may be rough: they only tell which floor is meant.
constexpr float kHeightSampleMetres = 1;
constexpr float kHeightErrorMetres = 0.15f;

/// The steps from triangles to one tile.
class TileBaker {
public:
    TileBaker(const WalkData& data, const TileGrid& grid, int tile)
        : data_(data),
          grid_(grid),
          tile_(tile),
          headroomCells_(RoundToInt(data.settings.headroom / kCellHeight)),
          stepCells_(RoundToInt(data.settings.stepHeight / kCellHeight)) {}

    std::string Bake(const std::vector<Cutout>& cutouts) {
        FindOpenSpace();
        // Cutouts come before the erosion, so that the clearance is kept from them as it is from
        // walls.
        for (const Cutout& cutout : cutouts)
            rcMarkConvexPolyArea(&context_, &cutout.corners[0].x, std::ssize(cutout.corners), cutout.bounds.min.y,
                                 cutout.bounds.max.y, RC_NULL_AREA, open_);
        Require(rcErodeWalkableArea(&context_, RoundToInt(data_.settings.clearance / kCellSize), open_));
        TracePolygons();
        return polygons_.npolys > 0 ? Pack() : "";
    }

private:
    Vec3 Corner() const {
        const glm::ivec2 place = grid_.PlaceOf(tile_);
        return grid_.Bounds().min + Vec3{place.x, 0, place.y} * TileGrid::kSide;
    }

    void Require(bool succeeded) const {
        if (succeeded) return;
        throw std::runtime_error(
            fmt::format("the walk mesh is too intricate north-east of x {:.0f}, z {:.0f}", Corner().x, Corner().z));
    }

    void FindOpenSpace() {
        // The tile is baked with a border on each side, since the erosion and the regions near its
        // edge depend on what lies beyond. A border of 6 cells makes it 204 by 204.
        const int cells = TileGrid::kCellsPerSide + 2 * grid_.BorderCells();
        const Vec3 min = Corner() - Vec3{grid_.BorderCells() * kCellSize};
        const Vec3 max = min + Vec3{cells * kCellSize, RC_SPAN_MAX_HEIGHT * kCellHeight, cells * kCellSize};
        rcHeightfield solid;
        Require(rcCreateHeightfield(&context_, solid, cells, cells, &min.x, &max.x, kCellSize, kCellHeight));
        const float leastUpward = std::cos(Radians(data_.settings.steepestSlope));
        for (const int index : grid_.SolidsOf(tile_)) {
            const WalkTriangle& face = data_.solids[index];
            // Steep faces are not walkable but still go in, as they block the way. For a steepest
            // slope of 45 degrees, y of the normal must be at least 0.707.
            const unsigned char area = face.Normal().y >= leastUpward ? RC_WALKABLE_AREA : RC_NULL_AREA;
            Require(rcRasterizeTriangle(&context_, &face.a.x, &face.b.x, &face.c.x, area, solid, stepCells_));
        }
        // The order matters: the first filter makes low steps walkable, and the next two then take
        // away what lies at a drop or lacks headroom.
        rcFilterLowHangingWalkableObstacles(&context_, stepCells_, solid);
        rcFilterLedgeSpans(&context_, headroomCells_, stepCells_, solid);
        rcFilterWalkableLowHeightSpans(&context_, headroomCells_, solid);
        Require(rcBuildCompactHeightfield(&context_, headroomCells_, stepCells_, solid, open_));
    }

    void TracePolygons() {
        constexpr int kAnyEdgeLength = 0;
        rcContourSet outlines;
        Require(rcBuildDistanceField(&context_, open_));
        Require(rcBuildRegions(&context_, open_, grid_.BorderCells(), kSmallestRegionCells, kMergedRegionCells));
        Require(rcBuildContours(&context_, open_, kOutlineErrorCells, kAnyEdgeLength, outlines));
        Require(rcBuildPolyMesh(&context_, outlines, DT_VERTS_PER_POLYGON, polygons_));
        Require(polygons_.npolys <= MostPolygonsPerTile(grid_));
        // Recast leaves the flags to its caller, and the graph's filter passes only polygons that
        // have this one.
        std::fill_n(polygons_.flags, polygons_.npolys, kWalkableFlag);
    }

    std::string Pack() {
        const std::unique_ptr<rcPolyMeshDetail, void (*)(rcPolyMeshDetail*)> heights{rcAllocPolyMeshDetail(),
                                                                                     rcFreePolyMeshDetail};
        Require(rcBuildPolyMeshDetail(&context_, polygons_, open_, kHeightSampleMetres, kHeightErrorMetres, *heights));
        const float *min = polygons_.bmin, *max = polygons_.bmax;
        dtNavMeshCreateParams tile{.verts = polygons_.verts,
                                   .vertCount = polygons_.nverts,
                                   .polys = polygons_.polys,
                                   .polyFlags = polygons_.flags,
                                   .polyAreas = polygons_.areas,
                                   .polyCount = polygons_.npolys,
                                   .nvp = polygons_.nvp,
                                   .detailMeshes = heights->meshes,
                                   .detailVerts = heights->verts,
                                   .detailVertsCount = heights->nverts,
                                   .detailTris = heights->tris,
                                   .detailTriCount = heights->ntris,
                                   .tileX = grid_.PlaceOf(tile_).x,
                                   .tileY = grid_.PlaceOf(tile_).y,
                                   .bmin = {min[0], min[1], min[2]},
                                   .bmax = {max[0], max[1], max[2]},
                                   .walkableHeight = data_.settings.headroom,
                                   .walkableRadius = data_.settings.clearance,
                                   .walkableClimb = data_.settings.stepHeight,
                                   .cs = kCellSize,
                                   .ch = kCellHeight,
                                   .buildBvTree = true};
        unsigned char* bytes = nullptr;
        int size = 0;
        Require(dtCreateNavMeshData(&tile, &bytes, &size));
        // Detour allocated the bytes, so dtFree must release them, also if the copy into the
        // string throws.
        const std::unique_ptr<unsigned char, void (*)(void*)> owner{bytes, dtFree};
        CloseSeams(bytes);
        return {bytes, bytes + size};
    }

    /// Neighbouring tiles round a shared corner differently, and an agent that walks the crack finds no floor there.
    void CloseSeams(unsigned char* bytes) const {
        auto* corners = reinterpret_cast<float*>(bytes + sizeof(dtMeshHeader));
        const Vec3& origin = grid_.Bounds().min;
        for (int i = 0; i < polygons_.nverts; ++i)
            for (const int axis : {0, 2}) {
                float& value = corners[3 * i + axis];
                // Counted from the corner of the whole grid, not of the tile, so that both
                // neighbours get the very same float: 19.1999 and 19.2001 metres both become 192
                // cells. Heights stay as they are.
                value = origin[axis] + std::round((value - origin[axis]) / kCellSize) * kCellSize;
            }
    }

    const WalkData& data_;
    const TileGrid& grid_;
    const int tile_;
    const int headroomCells_;
    const int stepCells_;
    rcContext context_{false};
    rcCompactHeightfield open_;
    rcPolyMesh polygons_;
};
}  // namespace

WalkData BakeWalkData(std::vector<WalkTriangle> solids, const WalkSettings& settings) {
    // The grid keeps indices into the triangles, so these first move into the data, where they
    // stay.
    WalkData data{settings, std::move(solids)};
    const TileGrid grid(data.solids, settings);
    std::vector<int> tiles(grid.Count());
    std::iota(tiles.begin(), tiles.end(), 0);
    data.tiles = BakeTiles(data, grid, tiles, {});
    return data;
}

std::vector<std::string> BakeTiles(const WalkData& data, const TileGrid& grid, const std::vector<int>& tiles,
                                   const std::vector<Cutout>& cutouts) {
    std::vector<std::string> baked(tiles.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // The counter gives each place in the list to one thread, which alone writes that place in
        // the result, so no lock is needed.
        for (std::size_t i; (i = next++) < tiles.size();)
            if (!grid.SolidsOf(tiles[i]).empty()) baked[i] = TileBaker(data, grid, tiles[i]).Bake(cutouts);
    };
    // The core count is 0 where it is unknown.
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::future<void>> workers(std::min(cores, tiles.size()));
    for (auto& worker : workers) worker = std::async(std::launch::async, work);
    // Waits for the thread and throws again what it threw. The futures left over then wait in
    // their destructors, before the counter and the results that the threads use are gone.
    for (auto& worker : workers) worker.get();
    return baked;
}

int MostPolygonsPerTile(const TileGrid& grid) {
    constexpr int kMostThatATileCanHold = 1 << 15;
    // The tile count is rounded up to a power of two, as Detour gives it whole bits: 200 tiles
    // take 8 of the 22, which leaves 14, or 16384 polygons each. Up to 128 tiles the other limit,
    // 32768, holds.
    return std::min<int>(kMostThatATileCanHold, (1 << 22) / std::bit_ceil<unsigned>(grid.Count()));
}

}  // namespace kiramo::Navigation::detail
