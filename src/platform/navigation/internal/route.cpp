/*
 * Tracks one walker's place on the mesh and its chain of polygons to a goal, both held in a Detour
 * path corridor. Seat ties it to the mesh in play; Plan then fills the chain by a search, DragEnd
 * moves just its far end and Slide its near end. NextLeg and Straighten work from the next few
 * corners, Corners from the whole chain. The corridor keeps to the rough mesh, so position_ holds
 * the same place on the real floor and has to be renewed whenever the near end moves.
 */
#include "platform/navigation/internal/route.h"

#include <algorithm>
#include <array>

#include <DetourNode.h>
#include <glm/gtc/type_ptr.hpp>

namespace kiramo::Navigation::detail {

namespace {
/// A path right across a town has a few hundred.
constexpr int kMostPolygons = 2048;
constexpr int kPolygonsNearby = 16;
constexpr int kCornersAhead = 4;
constexpr float kShortcutMetres = 60;

struct CornersAhead {
    CornersAhead(dtPathCorridor& corridor, WalkGraph& graph) {
        std::array<dtPolyRef, kCornersAhead> polygons;
        count = corridor.findCorners(&points[0].x, flags.data(), polygons.data(), kCornersAhead, graph.Query(),
                                     graph.Filter());
    }

    std::array<Vec3, kCornersAhead> points;
    std::array<unsigned char, kCornersAhead> flags{};
    int count;
};
}  // namespace

Route::Route() {
    corridor_.init(kMostPolygons);
}

bool Route::Seat(const Vec3& point) {
    hasPath_ = partial_ = false;
    Unseat();
    // InPlay is null when there is no mesh, and Graph() follows that pointer, so the test has to
    // come first.
    const auto spot = WalkGraph::InPlay() ? Graph().Nearest(point, Navigation::kOnMeshDistance) : std::nullopt;
    if (!spot) return false;
    generation_ = WalkGraph::Generation();
    corridor_.reset(spot->polygon, &spot->point.x);
    position_ = Graph().OnFloor(Spot());
    return true;
}

bool Route::IsIntact() {
    return corridor_.isValid(kMostPolygons, Graph().Query(), Graph().Filter());
}

void Route::Slide(const Vec3& toward) {
    std::array<dtPolyRef, kPolygonsNearby> chain{};
    // Copied before the move, which may rewrite the chain. If the first polygon afterwards is not
    // in the copy, the walk has strayed, and there may be a detour to cut.
    std::copy_n(corridor_.getPath(), std::min(kPolygonsNearby, corridor_.getPathCount()), chain.begin());
    corridor_.movePosition(&toward.x, Graph().Query(), Graph().Filter());
    position_ = Graph().OnFloor(Spot());
    // Moving adds the polygons crossed to the chain, so without a goal it is cut back to the one
    // underfoot.
    if (!hasPath_)
        DropPath();
    else if (std::ranges::count(chain, corridor_.getFirstPoly()) == 0)
        Rejoin();
}

int Route::Plan(const Vec3& goal) {
    // Aiming at what can be reached spares a search of the whole mesh for what cannot.
    const MeshSpot start = Spot();
    MeshSpot end = Graph().NearestReachable(goal, start);
    const std::optional<MeshSpot> meant = Graph().Nearest(goal, Navigation::kOnMeshDistance);
    constexpr float kSameSpotMetres = 0.05f;
    partial_ = !meant || glm::distance(meant->point, end.point) > kSameSpotMetres;

    // One fewer than the corridor's capacity, as setCorridor demands. The start fills the first
    // place, so a search that finds nothing still leaves a chain of one.
    std::array<dtPolyRef, kMostPolygons - 1> polygons{start.polygon};
    int count = 0;
    Graph().Query()->findPath(start.polygon, end.polygon, &start.point.x, &end.point.x, Graph().Filter(),
                              polygons.data(), &count, std::ssize(polygons));
    count = std::max(count, 1);
    if (polygons[count - 1] != end.polygon) {
        partial_ = true;
        end = Graph().SpotOn(polygons[count - 1], goal);
    }
    corridor_.setCorridor(&end.point.x, polygons.data(), count);
    hasPath_ = true;
    // Detour answers a search within one polygon without touching its node pool, which would still
    // hold the count of an earlier search.
    return count == 1 ? 1 : Graph().Query()->getNodePool()->getNodeCount();
}

bool Route::DragEnd(const Vec3& goal) {
    constexpr float kReachedMetres = 0.05f;
    const std::optional<MeshSpot> meant = Graph().Nearest(goal, Navigation::kOnMeshDistance);
    if (!hasPath_ || partial_ || !meant) return false;
    corridor_.moveTargetPosition(&meant->point.x, Graph().Query(), Graph().Filter());
    // A wall stops the end on its way, so the drag counts only if it comes within 5 centimetres of
    // the goal.
    return glm::distance(Graph().SpotOn(corridor_.getLastPoly(), End()).point, meant->point) < kReachedMetres;
}

void Route::DropPath() {
    const MeshSpot here = Spot();
    corridor_.reset(here.polygon, &here.point.x);
    hasPath_ = partial_ = false;
}

Vec3 Route::End() const {
    return glm::make_vec3(corridor_.getTarget());
}

Route::Leg Route::NextLeg() {
    const CornersAhead ahead(corridor_, Graph());
    if (ahead.count == 0) return {};
    const Vec3 first = Flat(ahead.points[0] - position_);
    Leg leg{Normalized(first), glm::length(first), glm::length(first)};
    // With a corner 3 metres off and the end 4 metres beyond it, the leg is 3 long and toEnd is 7.
    for (int i = 1; i < ahead.count; ++i) leg.toEnd += glm::length(Flat(ahead.points[i] - ahead.points[i - 1]));
    if (!(ahead.flags[ahead.count - 1] & DT_STRAIGHTPATH_END)) leg.toEnd = std::numeric_limits<float>::infinity();
    return leg;
}

void Route::Straighten() {
    const CornersAhead ahead(corridor_, Graph());
    if (ahead.count > 1)
        corridor_.optimizePathVisibility(&ahead.points[1].x, kShortcutMetres, Graph().Query(), Graph().Filter());
}

std::vector<Vec3> Route::Corners() const {
    if (!hasPath_) return {};
    std::vector<Vec3> corners(corridor_.getPathCount() + 2);
    int count = 0;
    Graph().Query()->findStraightPath(corridor_.getPos(), corridor_.getTarget(), corridor_.getPath(),
                                      corridor_.getPathCount(), &corners[0].x, nullptr, nullptr, &count,
                                      std::ssize(corners));
    corners.resize(count);
    if (count == 0) return corners;
    corners.back() = Graph().SpotOn(corridor_.getLastPoly(), End()).point;
    for (Vec3& corner : corners) corner = Graph().OnFloor({.point = corner});
    corners.front() = position_;
    return corners;
}

void Route::Rejoin() {
    const dtPolyRef* chain = corridor_.getPath();
    // From the farthest down, so that the most is cut: if A in the chain A B C D E borders on D, A
    // D E remains. The second polygon already follows the first, hence the stop above 1.
    for (int i = std::min(kPolygonsNearby, corridor_.getPathCount()) - 1; i > 1; --i) {
        if (!Graph().AreNeighbours(chain[0], chain[i])) continue;
        std::vector<dtPolyRef> shorter{chain[0]};
        shorter.insert(shorter.end(), chain + i, chain + corridor_.getPathCount());
        const Vec3 end = End();
        return corridor_.setCorridor(&end.x, shorter.data(), std::ssize(shorter));
    }
}

MeshSpot Route::Spot() const {
    return Graph().SpotOn(corridor_.getFirstPoly(), glm::make_vec3(corridor_.getPos()));
}

}  // namespace kiramo::Navigation::detail
