#pragma once

#include <vector>

#include "platform/render/distance_bands.h"

namespace kiramo {

/// Shows each of its targets only while it is in the main camera's view and nearer to it than 10, switching a
/// target only when its visibility or its distance band changes.
class CullingGroupSample : public Component {
public:
    static constexpr float kRadius = 1.5f;
    /// The distance bands, in metres from the camera; a target beyond the third is hidden whether seen or not.
    static constexpr float kBands[] = {1, 5, 10, 30, 100};
    static constexpr int kFarthestShownBand = 2;

    std::vector<Ref<Transform>> targets;
    Ref<DistanceBands> group;

    void OnFirstFrame() override;
    void OnDestroy() override;
    void OnChange(int target, const DistanceBands::Sighting& sighting);
};

}  // namespace kiramo
