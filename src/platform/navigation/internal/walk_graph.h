#pragma once

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "platform/navigation/internal/tile_baker.h"

namespace kiramo::Navigation::detail {

/// A point on one polygon of the mesh, at the mesh's own rough height.
struct MeshSpot {
    dtPolyRef polygon = 0;
    Vec3 point;
};

/// A baked mesh made ready for searching.
class WalkGraph {
public:
    explicit WalkGraph(std::shared_ptr<const WalkData> data);

    /// Null when no WalkMesh runs.
    static WalkGraph* InPlay();
    static void PutInPlay(std::unique_ptr<WalkGraph> graph);
    /// Rises when another graph, or none, is put in play: no polygon's number means anything after that.
    static int Generation();
    /// Rises when the cutouts change: some polygons are gone after that, and new ways may be open.
    int Revision() const { return revision_; }

    /// Bakes again where the cutouts, known by their owners' ids, differ from the last ones given.
    void SetCutouts(const std::map<int, Cutout>& cutouts);

    std::optional<MeshSpot> Nearest(const Vec3& point, float radius) const { return Nearest(point, radius, {}); }
    /// The nearest spot to `point`, however far, that can be walked to from `start`.
    MeshSpot NearestReachable(const Vec3& point, const MeshSpot& start) const;
    MeshSpot SpotOn(dtPolyRef polygon, const Vec3& near) const;
    /// Whether one can walk from the one polygon to the other, while the cutouts stand as they do.
    bool HangTogether(dtPolyRef a, dtPolyRef b) const { return IslandOf(a) == IslandOf(b); }
    bool AreNeighbours(dtPolyRef a, dtPolyRef b) const;
    /// The spot at the height of the collider under it.
    Vec3 OnFloor(const MeshSpot& spot) const;

    dtNavMeshQuery* Query() { return &query_; }
    const dtQueryFilter* Filter() const { return &filter_; }

private:
    std::optional<MeshSpot> Nearest(const Vec3& point, float radius, std::optional<int> island) const;
    std::pair<const dtMeshTile*, const dtPoly*> Lookup(dtPolyRef polygon) const;
    void ReplaceTile(int tile, const std::string& bytes);
    /// Numbers the sets of polygons that hang together, and closes those that are too small to matter.
    void FindIslands();
    void FloodIsland(dtPolyRef start, int island);
    int IslandOf(dtPolyRef polygon) const;

    std::shared_ptr<const WalkData> data_;
    TileGrid grid_;
    /// The triangles of a tile that face up, by their index among the solids: all of them in a tile with few, else
    /// in squares of the tile, so that the floor under a point is found among a few.
    struct TileFloors {
        std::vector<int> all;                   ///< Empty once there are squares.
        std::vector<std::vector<int>> squares;  ///< Row by row; empty for a tile with few.
    };
    static constexpr int kFloorSquaresPerSide = 8;
    static constexpr std::size_t kFewFloors = 32;
    /// The row or column of a tile's squares that lies so many metres in from its south-west corner.
    static int FloorSquare(float metres) {
        constexpr float kSquare = TileGrid::kSide / kFloorSquaresPerSide;
        return std::clamp(static_cast<int>(std::floor(metres / kSquare)), 0, kFloorSquaresPerSide - 1);
    }
    const std::vector<int>& FloorsAround(const Vec3& point) const;

    std::vector<TileFloors> floors_;
    dtNavMesh mesh_;
    dtNavMeshQuery query_;
    dtQueryFilter filter_;
    std::vector<std::vector<int>> islands_;  ///< By the mesh's own tile and polygon indices.
    std::map<int, Cutout> cutouts_;
    int revision_ = 0;
};

}  // namespace kiramo::Navigation::detail
