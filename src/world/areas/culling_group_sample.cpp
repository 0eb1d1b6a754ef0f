#include "world/areas/culling_group_sample.h"

#include <iterator>

#include "platform/scene/scene_object.h"

namespace kiramo {

void CullingGroupSample::OnFirstFrame() {
    // The bands follow the targets as they move; the watcher sits on this object and dies with it.
    DistanceBands& bands = Object().Add<DistanceBands>();
    bands.distances.assign(std::begin(kBands), std::end(kBands));
    bands.targets = targets;
    bands.radius = kRadius;
    bands.changed.Listen(*this, [this](int target, DistanceBands::Sighting sighting) { OnChange(target, sighting); });
    group = bands;
}

void CullingGroupSample::OnDestroy() {
    if (group) Destroy(Ref<Component>(group));
}

void CullingGroupSample::OnChange(int target, const DistanceBands::Sighting& sighting) {
    if (target < 0 || target >= static_cast<int>(targets.size())) return;
    const Ref<Transform>& transform = targets[static_cast<std::size_t>(target)];
    if (!transform) return;
    SceneObject& object = transform->Object();
    object.SetActive(sighting.visible);
    if (sighting.band > kFarthestShownBand) object.SetActive(false);
}

}  // namespace kiramo
