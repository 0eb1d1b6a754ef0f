#pragma once

#include <optional>
#include <vector>

#include "platform/render/camera.h"
#include "platform/scene/signal.h"
#include "platform/scene/transform.h"

namespace kiramo {

/// Watches a sphere around each of its targets, active or not, and says at the end of a frame which have come into
/// or gone out of a camera's view, or have crossed one of some distances from it. Each is reported once at the start.
class DistanceBands : public Listed<DistanceBands> {
public:
    struct Sighting {
        bool visible = false;
        int band = 0;  ///< How many of the `distances` the nearest point of the sphere has reached.
        bool operator==(const Sighting&) const = default;
    };

    Ref<Camera> camera;  ///< The main camera when empty.
    std::vector<float> distances;
    std::vector<Ref<Transform>> targets;
    float radius = 1;

    /// With the target's place in `targets`.
    Signal<int, Sighting> changed;

    /// For the engine's loop.
    void Report();

private:
    NotCloned<std::vector<std::optional<Sighting>>> reported_;
};

}  // namespace kiramo
