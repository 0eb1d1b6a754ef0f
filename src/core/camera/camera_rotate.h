#pragma once

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace kiramo {

/// Orbits its camera about its parent by the look axes "Mouse X" (round the world's up) and "Mouse Y" (over the
/// camera's own right), 50 degrees a second at full deflection, in each physics step. The view from behind puts the
/// camera under the character it follows; a parentless camera stays put.
class CameraRotate : public Component {
public:
    static constexpr float kDegreesPerSecond = 50;

    Ref<SceneObject> targetObj;
    Vec3 targetPos{};  ///< The parent's position, as the last step found it.
    /// Whether the camera may roll as it orbits; off, its roll is cleared in every step that turns it.
    bool Zrotate = true;

    void OnPhysicsStep() override;
};

}  // namespace kiramo
