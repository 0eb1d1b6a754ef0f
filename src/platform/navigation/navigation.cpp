/*
 * Answers single questions about the mesh in play, using a throwaway Route for a path, so that no
 * agent is involved.
 */
#include "platform/navigation/navigation.h"

#include "platform/navigation/internal/route.h"

namespace kiramo {

using namespace Navigation::detail;

float WalkPath::Length() const {
    // One corner or none gives 0.
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

std::optional<Vec3> Navigation::NearestPoint(const Vec3& point, float radius) {
    const WalkGraph* graph = WalkGraph::InPlay();
    const std::optional<MeshSpot> spot = graph ? graph->Nearest(point, radius) : std::nullopt;
    return spot ? std::optional(graph->OnFloor(*spot)) : std::nullopt;
}

WalkPath Navigation::FindPath(const Vec3& from, const Vec3& to) {
    Route route;
    // The empty result is Invalid without corners; planning needs a seated start.
    if (!IsFinite(to) || !route.Seat(from)) return {};
    route.Plan(to);
    return {route.Status(), route.Corners()};
}

}  // namespace kiramo
