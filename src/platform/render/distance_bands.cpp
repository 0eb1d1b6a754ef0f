/*
 * Compares what the camera sees of each target with what was last reported.
 */
#include "platform/render/distance_bands.h"

#include <algorithm>

#include "platform/render/internal/view.h"

namespace kiramo {

void DistanceBands::Report() {
    const Ref<Camera> watcher = camera ? camera : Camera::Main();
    if (!watcher) return;
    const View view(*watcher);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (!targets[i]) continue;
        const Vec3 center = targets[i]->Position();
        const float distance = glm::distance(center, view.eye) - radius;
        // With distances 10 and 20 and radius 1, a target 16 metres off counts as 15 away: band 1.
        const Sighting now{
            view.frustum.Touches(center, radius),
            static_cast<int>(std::ranges::count_if(distances, [&](float limit) { return distance >= limit; }))};
        // New places start empty, which differs from every sighting, so each gets a first report.
        reported_->resize(targets.size());
        if (std::exchange((*reported_)[i], now) != now) changed.Emit(static_cast<int>(i), now);
    }
}

}  // namespace kiramo
