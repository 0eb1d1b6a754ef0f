#pragma once

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace kiramo {

class Transform;

/// Holds its camera on a target: in each physics step the camera turns to look at it and eases toward the point
/// `Zoom_offset` from it, by `speed` of the way per second. The hub switches it on for the look-at view and off again;
/// put it on the camera switched off.
class CameraLookAtTargetFreeze : public Component {
public:
    Ref<Transform> target;  ///< Without one, the camera stays as it is.
    float speed = 0.5f;
    bool ZoomTarget = true;
    Vec3 Zoom_offset{};

    void OnPhysicsStep() override;
};

}  // namespace kiramo
