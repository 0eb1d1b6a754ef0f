#pragma once

#include <DetourPathCorridor.h>

#include "platform/navigation/internal/walk_graph.h"
#include "platform/navigation/navigation.h"

namespace kiramo::Navigation::detail {

/// A place on the mesh in play, and the chain of polygons that leads from there to a goal. All but Seat, Unseat and
/// IsSeated need it to be seated.
class Route {
public:
    /// Where the way next bends.
    struct Leg {
        Vec3 direction;  ///< Level; zero at the end.
        float length = 0;
        float toEnd = 0;  ///< Infinite while several bends lie ahead.
    };

    Route();

    /// Starts afresh, without a path, from the nearest spot. Fails, and is unseated, when `point` is not on the mesh.
    bool Seat(const Vec3& point);
    void Unseat() { generation_.reset(); }
    bool IsSeated() const { return generation_ == WalkGraph::Generation(); }
    /// Whether every polygon of the chain is still there.
    bool IsIntact();

    /// On the real floor.
    const Vec3& Position() const { return position_; }
    /// Where it is on the mesh; only while seated.
    MeshSpot Spot() const;
    /// Goes toward a point nearby, sliding along what is in the way. The path is kept.
    void Slide(const Vec3& toward);

    /// Searches for a path, and returns how many polygons that took.
    int Plan(const Vec3& goal);
    /// Drags the end of a complete path to a goal nearby, without a search. Fails if something lies between the two.
    bool DragEnd(const Vec3& goal);
    void DropPath();
    bool HasPath() const { return hasPath_; }
    PathStatus Status() const { return partial_ ? PathStatus::Partial : PathStatus::Complete; }
    Vec3 End() const;

    Leg NextLeg();
    /// Cuts across where the chain bends for no reason, as it does between the squares of open ground.
    void Straighten();
    /// From the position to the end.
    std::vector<Vec3> Corners() const;

private:
    static WalkGraph& Graph() { return *WalkGraph::InPlay(); }
    /// After straying from the chain: joins it again at the farthest neighbouring polygon, not the way it came.
    void Rejoin();

    dtPathCorridor corridor_;
    std::optional<int> generation_;
    Vec3 position_;
    bool hasPath_ = false;
    bool partial_ = false;
};

}  // namespace kiramo::Navigation::detail
