#pragma once

#include <limits>

#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace kiramo {

/// Keeps its object's widget over a place in the world, as the main camera sees it when the frame is drawn. The
/// widget's position counts from there. It is hidden while the place is behind the camera, too far off, or gone.
class WorldAnchor : public Component {
public:
    static constexpr RunOrder kRunOrder = RunOrder::Platform;

    Ref<Transform> target;
    Vec3 offset;  ///< Along the world's axes.
    float maxDistance = std::numeric_limits<float>::max();
    /// If set, the widget has its own size at this distance and nearer, and shrinks beyond it as the world does.
    float fullSizeDistance = 0;
};

}  // namespace kiramo
