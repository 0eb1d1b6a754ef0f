/*
 * Turns a camera toward its target, then eases it toward an offset point.
 */
#include "core/camera/camera_look_at_target_freeze.h"

#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

void CameraLookAtTargetFreeze::OnPhysicsStep() {
    if (!target) return;
    Transform& camera = GetTransform();
    const Vec3 goal = target->Position() + Zoom_offset;
    camera.LookAt(target->Position());
    // Moves a fraction of the remaining gap, so the approach slows.
    camera.SetPosition(glm::mix(camera.Position(), goal, speed * Clock::kPhysicsStep));
}

}  // namespace kiramo
