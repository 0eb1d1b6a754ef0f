/*
 * Runs navigation for one frame. Barriers are cut out of the walk mesh and other obstacles join a
 * throng built anew each frame, then overdue path searches run, and last the agents move together.
 * The cutouts come before the agents are gathered, because asking an agent whether it is on the
 * mesh makes its walker catch up with the changed mesh.
 */
#include "platform/navigation/loop.h"

#include <algorithm>

#include "platform/navigation/internal/walker.h"
#include "platform/navigation/path_obstacle.h"
#include "platform/scene/clock.h"
#include "platform/scene/internal/roll.h"
#include "platform/scene/transform.h"
#include "platform/system/log.h"
#include "platform/system/per_run.h"

namespace kiramo {

using namespace Navigation::detail;

namespace {
using Walkers = std::vector<std::shared_ptr<Walker>>;

/// No further search starts in a frame that has looked at this many polygons, a few milliseconds' worth.
constexpr int kPolygonsSearchedPerFrame = 6000;
// Each round starts from where the one before left the walkers.
constexpr int kPushRounds = 2;

Cutout CutoutOf(const PathObstacle& barrier) {
    // It reaches a little down, for a floor that is uneven, and is thick enough for the bake to notice.
    constexpr float kBelowMetres = 0.5f;
    const Transform& transform = barrier.GetTransform();
    // Taking the absolute value lets a mirrored scale still give a real size, and no side ends up
    // thinner than two cells.
    const Vec3 size = glm::max(glm::abs(barrier.size * transform.Scale()), 2 * TileGrid::kCellSize);
    // Only the turn about the vertical counts; a tilted barrier is cut as an upright one.
    const Quat heading = AroundAxis(kUp, YawOf(transform.Forward()));
    const Vec3 foot = transform.Position();
    const Vec3 x = heading * kRight * size.x / 2.0f, z = heading * kForward * size.z / 2.0f;

    // The corners run round the outline: unturned at the origin, 2 by 1 metres gives (-1, -0.5),
    // (-1, 0.5), (1, 0.5), (1, -0.5) in x and z.
    Cutout cutout{{foot - x - z, foot - x + z, foot + x + z, foot + x - z}};
    for (const Vec3& corner : cutout.corners) cutout.bounds.Add({corner - kUp * kBelowMetres, corner + kUp * size.y});
    return cutout;
}

void PlaceObstacles(WalkGraph& graph, Throng& throng) {
    // Built from nothing each frame, so a barrier that has left the roll is missing here and its
    // cutout is lifted.
    std::map<int, Cutout> cutouts;
    for (const Ref<PathObstacle>& obstacle : Service<Roll<PathObstacle>>().Members()) {
        const Vec3 position = obstacle->GetTransform().Position();
        if (!IsFinite(position)) continue;
        if (obstacle->kind == PathObstacle::Kind::Barrier)
            cutouts[obstacle->InstanceId()] = CutoutOf(*obstacle);
        else
            throng.members.push_back({.body = &obstacle->Object(), .position = position, .radius = obstacle->radius});
    }
    try {
        // A bake that throws is reported, and the frame goes on with its searches and moves.
        graph.SetCutouts(cutouts);
    } catch (...) {
        Faults::ReportThrown("cutting a barrier out of the walk mesh");
    }
}

/// Those who have waited longest go first.
void PlanPaths(Walkers waiting) {
    // The list is a copy, so dropping and sorting here leaves the caller's walkers as they were.
    std::erase_if(waiting, [](const auto& walker) { return !walker->PendingSince(); });
    std::ranges::stable_sort(waiting, {}, [](const auto& walker) { return *walker->PendingSince(); });
    int searched = 0;
    // The budget is checked before a search, not during one: at 5999 another still starts, however
    // much it takes. Those left over keep their waiting frame, and so their place in the queue.
    for (const auto& walker : waiting)
        if (searched < kPolygonsSearchedPerFrame) searched += walker->Plan();
}

/// Each decides from where all stood before any moved, so that no one gains by going first.
void MoveAll(const Walkers& walkers, Throng& throng, float seconds) {
    // The obstacles are already in the throng, so walker i is member first + i.
    const std::size_t first = throng.members.size();
    const auto member = [&](std::size_t i) -> Throng::Member& { return throng.members[first + i]; };
    for (const auto& walker : walkers) {
        walker->BeginStep();
        throng.members.push_back(walker->AsMember());
    }
    for (std::size_t i = 0; i < walkers.size(); ++i) walkers[i]->Walk(throng, member(i), seconds);
    for (int round = 0; round < kPushRounds; ++round) {
        for (std::size_t i = 0; i < walkers.size(); ++i) member(i) = walkers[i]->AsMember();
        const std::vector<Vec3> pushes = throng.PushesOn(first);
        for (std::size_t i = 0; i < walkers.size(); ++i) walkers[i]->BePushed(pushes[i]);
    }
    // Bodies move only now, so that a walker's velocity covers its stride and its pushes together.
    for (const auto& walker : walkers) walker->EndStep(seconds);
}
}  // namespace

void NavigationLoop::RunFrame() {
    WalkGraph* graph = WalkGraph::InPlay();
    Throng throng;
    if (graph) PlaceObstacles(*graph, throng);

    Walkers walkers;
    for (const Ref<PathAgent>& agent : Service<Roll<PathAgent>>().Members())
        if (agent->IsOnMesh()) walkers.push_back(*agent->walker_);
    PlanPaths(walkers);
    // EndStep divides by the seconds; with time standing still, paths are found but nobody moves.
    if (Clock::Delta() > 0) MoveAll(walkers, throng, Clock::Delta());
}

}  // namespace kiramo
