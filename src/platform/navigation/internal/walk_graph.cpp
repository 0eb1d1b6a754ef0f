/*
 * Joins baked tiles into a Detour mesh that can be searched, and finds the spot, floor and island
 * that belong to a point. The constructor adds the tiles, lists the triangles that can be floors
 * and marks the islands; SetCutouts replaces the tiles that barriers affect and marks the islands
 * again. Searches go through filter_, which passes over the islands that FloodIsland found too
 * small. The graph in play is shared through a service, together with a generation by which others
 * notice that it was exchanged.
 */
#include "platform/navigation/internal/walk_graph.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <stdexcept>
#include <utility>

#include <glm/gtc/type_ptr.hpp>

#include "platform/system/per_run.h"

namespace kiramo::Navigation::detail {

namespace {
/// As many as the library can number: enough to search every polygon of a town.
constexpr int kSearchNodes = 65535;
constexpr float kSmallestIslandSquareMetres = 3;
/// The mesh lies within this of the floor that it stands for, and no other floor does.
constexpr float kFloorToleranceMetres = 0.7f;
/// A cutout that has shifted by less is not worth baking for.
constexpr float kCutoutSlackMetres = 0.1f;
constexpr int kNoIsland = -1;

struct GraphInPlay {
    std::unique_ptr<WalkGraph> graph;
    int generation = 0;
};

template <class Visit>
class PolygonVisitor : public dtPolyQuery {
public:
    explicit PolygonVisitor(Visit visit) : visit_(visit) {}
    void process(const dtMeshTile*, dtPoly**, dtPolyRef* polygons, int count) override {
        std::for_each_n(polygons, count, visit_);
    }

private:
    Visit visit_;
};

void Require(dtStatus status) {
    if (dtStatusFailed(status)) throw std::runtime_error("the walk mesh cannot be put together");
}

float AreaOf(const dtMeshTile& tile, const dtPoly& polygon) {
    const auto corner = [&](int i) { return glm::make_vec3(&tile.verts[3 * polygon.verts[i]]); };
    float area = 0;
    // A fan of triangles from the first corner, seen from above: y of each cross product is twice
    // a triangle's area, so a square of 2 by 2 metres gives 2 + 2 = 4.
    for (int i = 2; i < polygon.vertCount; ++i)
        area += std::abs(glm::cross(corner(i - 1) - corner(0), corner(i) - corner(0)).y) / 2;
    return area;
}

bool HasAlike(const std::map<int, Cutout>& cutouts, int id, const Cutout& cutout) {
    const auto near = [](const Vec3& a, const Vec3& b) { return glm::distance(a, b) < kCutoutSlackMetres; };
    const auto found = cutouts.find(id);
    return found != cutouts.end() && std::ranges::equal(found->second.corners, cutout.corners, near) &&
           near(found->second.bounds.max, cutout.bounds.max);
}
}  // namespace

WalkGraph::WalkGraph(std::shared_ptr<const WalkData> data)
    : data_(std::move(data)), grid_(data_->solids, data_->settings), floors_(grid_.Count()) {
    const Vec3& origin = grid_.Bounds().min;
    const dtNavMeshParams layout{
        {origin.x, origin.y, origin.z}, TileGrid::kSide, TileGrid::kSide, grid_.Count(), MostPolygonsPerTile(grid_)};
    Require(mesh_.init(&layout));
    Require(query_.init(&mesh_, kSearchNodes));
    filter_.setIncludeFlags(kWalkableFlag);

    // Cuts off at a slope of about 72 degrees, so that walls and ceilings are left out.
    constexpr float kLeastUpward = 0.3f;
    for (int tile = 0; tile < grid_.Count(); ++tile) {
        ReplaceTile(tile, data_->tiles.at(tile));
        TileFloors& floors = floors_[tile];
        for (const int index : grid_.SolidsOf(tile))
            if (data_->solids[index].Normal().y > kLeastUpward) floors.all.push_back(index);
        if (floors.all.size() <= kFewFloors) continue;
        const Vec2 corner = Vec2{origin.x, origin.z} + Vec2{grid_.PlaceOf(tile)} * TileGrid::kSide;
        floors.squares.resize(kFloorSquaresPerSide * kFloorSquaresPerSide);
        // A triangle goes into each square that its bounds touch, so that one square's list is
        // enough to look through. The common list is emptied, and FloorsAround tells the two forms
        // apart by whether there are squares.
        for (const int index : std::exchange(floors.all, {})) {
            const Box box = data_->solids[index].Bounds();
            for (int z = FloorSquare(box.min.z - corner.y); z <= FloorSquare(box.max.z - corner.y); ++z)
                for (int x = FloorSquare(box.min.x - corner.x); x <= FloorSquare(box.max.x - corner.x); ++x)
                    floors.squares[static_cast<std::size_t>(z * kFloorSquaresPerSide + x)].push_back(index);
        }
    }
    // Only now, as islands run across tiles and need the links between them.
    FindIslands();
}

WalkGraph* WalkGraph::InPlay() {
    return Service<GraphInPlay>().graph.get();
}

void WalkGraph::PutInPlay(std::unique_ptr<WalkGraph> graph) {
    // The generation goes up even when the new graph is null, so a route seated on the old one no
    // longer counts as seated.
    Service<GraphInPlay>() = {std::move(graph), Generation() + 1};
}

int WalkGraph::Generation() {
    return Service<GraphInPlay>().generation;
}

void WalkGraph::SetCutouts(const std::map<int, Cutout>& cutouts) {
    std::set<int> touched;
    const auto touchDifferences = [&](const std::map<int, Cutout>& these, const std::map<int, Cutout>& those) {
        for (const auto& [id, cutout] : these)
            if (!HasAlike(those, id, cutout))
                for (const int tile : grid_.TilesSeeing(cutout.bounds)) touched.insert(tile);
    };
    // Both ways round: the first call finds what is new or has moved, by its new place, the second
    // what has gone or moved, by its old one.
    touchDifferences(cutouts, cutouts_);
    touchDifferences(cutouts_, cutouts);
    // On this way out cutouts_ stays as it was, so small shifts add up: three of 4 centimetres in
    // one direction make 12, which is past the slack.
    if (touched.empty()) return;

    cutouts_ = cutouts;
    std::vector<Cutout> all;
    std::vector<int> cut;
    for (const auto& [id, cutout] : cutouts) {
        all.push_back(cutout);
        // Erasing leaves in `touched` the tiles that no cutout reaches any more, and lists a tile
        // once even if two cutouts reach it. When a barrier moves from tile 4 to tile 5, 5 is
        // baked and 4 gets back its tile from the data.
        for (const int tile : grid_.TilesSeeing(cutout.bounds))
            if (touched.erase(tile) > 0) cut.push_back(tile);
    }
    const std::vector<std::string> baked = BakeTiles(*data_, grid_, cut, all);
    ++revision_;
    for (std::size_t i = 0; i < cut.size(); ++i) ReplaceTile(cut[i], baked[i]);
    for (const int tile : touched) ReplaceTile(tile, data_->tiles[tile]);
    FindIslands();
}

MeshSpot WalkGraph::NearestReachable(const Vec3& point, const MeshSpot& start) const {
    // The start itself lies at that distance, so nothing farther is of use.
    return Nearest(point, glm::distance(point, start.point), IslandOf(start.polygon)).value_or(start);
}

MeshSpot WalkGraph::SpotOn(dtPolyRef polygon, const Vec3& near) const {
    MeshSpot spot{polygon, near};
    query_.closestPointOnPoly(polygon, &near.x, &spot.point.x, nullptr);
    return spot;
}

bool WalkGraph::AreNeighbours(dtPolyRef a, dtPolyRef b) const {
    const auto [tile, polygon] = Lookup(a);
    for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next)
        if (tile->links[link].ref == b) return true;
    return false;
}

const std::vector<int>& WalkGraph::FloorsAround(const Vec3& point) const {
    const int tile = grid_.TileAt(point);
    const TileFloors& floors = floors_[static_cast<std::size_t>(tile)];
    if (floors.squares.empty()) return floors.all;
    const Vec3 offset = grid_.Bounds().NearestPoint(point) - grid_.Bounds().min;
    const Vec2 inTile = Vec2{offset.x, offset.z} - Vec2{grid_.PlaceOf(tile)} * TileGrid::kSide;
    return floors
        .squares[static_cast<std::size_t>(FloorSquare(inTile.y) * kFloorSquaresPerSide + FloorSquare(inTile.x))];
}

Vec3 WalkGraph::OnFloor(const MeshSpot& spot) const {
    std::optional<float> highest;
    // Where several floors are close enough the highest wins: for a mesh at 2 metres and floors at
    // 2.1, 2.3 and 5, the answer is 2.3. An empty optional counts as less than a number.
    for (const int floor : FloorsAround(spot.point))
        if (const auto y = data_->solids[floor].HeightAt(spot.point);
            y && std::abs(*y - spot.point.y) < kFloorToleranceMetres)
            highest = std::max(highest, y);
    return {spot.point.x, highest.value_or(spot.point.y), spot.point.z};
}

std::optional<MeshSpot> WalkGraph::Nearest(const Vec3& point, float radius, std::optional<int> island) const {
    if (!IsFinite(point) || !(radius >= 0)) return std::nullopt;
    std::optional<MeshSpot> best;
    float bestDistance = std::numeric_limits<float>::max();
    PolygonVisitor visitor([&](dtPolyRef polygon) {
        if (island && IslandOf(polygon) != island) return;
        const MeshSpot spot = SpotOn(polygon, point);
        if (const float distance = glm::distance(spot.point, point); distance < bestDistance) {
            best = spot;
            bestDistance = distance;
        }
    });

    // Most answers lie close by, so the search starts small. What lies outside the bounds is measured from their edge.
    const Vec3 center = grid_.Bounds().NearestPoint(point);
    const float farthest = std::min(radius, glm::length(grid_.Bounds().Size()));
    // The reach goes 2, 8, 32 and so on. A spot found 3 metres off in the first box does not end
    // the search, as a nearer one may lie just outside that box; at 8 it does. The size of the
    // grid limits the reach, so an infinite radius ends too.
    for (float reach = 2;; reach *= 4) {
        const Vec3 halfSize{std::min(reach, farthest) + kFloorToleranceMetres};
        query_.queryPolygons(&center.x, &halfSize.x, &filter_, &visitor);
        if (bestDistance <= reach || reach >= farthest) break;
    }
    // The radius holds for the real floor, which may lie above or below the rough mesh.
    return best && glm::distance(OnFloor(*best), point) <= radius ? best : std::nullopt;
}

std::pair<const dtMeshTile*, const dtPoly*> WalkGraph::Lookup(dtPolyRef polygon) const {
    std::pair<const dtMeshTile*, const dtPoly*> found;
    Require(mesh_.getTileAndPolyByRef(polygon, &found.first, &found.second));
    return found;
}

void WalkGraph::ReplaceTile(int tile, const std::string& bytes) {
    const glm::ivec2 place = grid_.PlaceOf(tile);
    // Detour refuses a tile where one already lies, so the old one goes first. Empty bytes then
    // leave a gap.
    if (const dtTileRef old = mesh_.getTileRefAt(place.x, place.y, 0)) Require(mesh_.removeTile(old, nullptr, nullptr));
    if (bytes.empty()) return;
    // The mesh writes its links into the bytes, so it gets a copy of its own.
    auto* copy = static_cast<unsigned char*>(dtAlloc(bytes.size(), DT_ALLOC_PERM));
    std::memcpy(copy, bytes.data(), bytes.size());
    // With DT_TILE_FREE_DATA the mesh owns the copy once it is added, but not if that fails, hence
    // the dtFree below.
    const dtStatus status = mesh_.addTile(copy, static_cast<int>(bytes.size()), DT_TILE_FREE_DATA, 0, nullptr);
    if (dtStatusFailed(status)) dtFree(copy);
    Require(status);
}

void WalkGraph::FindIslands() {
    // Only the const form of getTile is public.
    const dtNavMesh& mesh = mesh_;
    // Listed by the mesh's own tile numbers, which are what a polygon reference holds and need not
    // be the grid's. All marks start afresh, since a replaced tile can join or part islands.
    islands_.resize(mesh.getMaxTiles());
    for (int tile = 0; tile < mesh.getMaxTiles(); ++tile) {
        const dtMeshHeader* header = mesh.getTile(tile)->header;
        islands_[tile].assign(header ? header->polyCount : 0, kNoIsland);
    }
    int count = 0;
    for (int tile = 0; tile < mesh.getMaxTiles(); ++tile)
        for (dtPolyRef i = 0; i < islands_[tile].size(); ++i)
            if (islands_[tile][i] == kNoIsland) FloodIsland(mesh.getPolyRefBase(mesh.getTile(tile)) | i, count++);
}

void WalkGraph::FloodIsland(dtPolyRef start, int island) {
    std::vector<dtPolyRef> found;
    const auto reach = [&](dtPolyRef polygon) {
        int& mark = islands_[mesh_.decodePolyIdTile(polygon)][mesh_.decodePolyIdPoly(polygon)];
        if (mark != kNoIsland) return;
        mark = island;
        found.push_back(polygon);
    };
    reach(start);
    float area = 0;
    // `found` grows as it is read, so the loop goes by index and ends when no neighbour is new.
    for (std::size_t i = 0; i < found.size(); ++i) {
        const auto [tile, polygon] = Lookup(found[i]);
        area += AreaOf(*tile, *polygon);
        for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next)
            reach(tile->links[link].ref);
    }
    // Set either way, as an island can outgrow the limit or fall below it when tiles change. The
    // flood follows links and ignores flags, so an island that was left out before is found again.
    for (const dtPolyRef polygon : found)
        mesh_.setPolyFlags(polygon, area >= kSmallestIslandSquareMetres ? kWalkableFlag : 0);
}

int WalkGraph::IslandOf(dtPolyRef polygon) const {
    return islands_[mesh_.decodePolyIdTile(polygon)][mesh_.decodePolyIdPoly(polygon)];
}

}  // namespace kiramo::Navigation::detail
