/*
 * Swings a camera round its parent in each physics step that brings look input, first sideways,
 * then up or down, both about the same pivot so that the distance holds.
 */
#include "core/camera/camera_rotate.h"

#include "platform/input/input.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
/// Turns `transform` by `turn` about `pivot`, moving it round the pivot and turning it alike.
void Orbit(Transform& transform, const Vec3& pivot, const Quat& turn) {
    transform.SetPose(pivot + turn * (transform.Position() - pivot), turn * transform.Rotation());
}
}  // namespace

void CameraRotate::OnPhysicsStep() {
    const Ref<SceneObject> parent = Object().Parent();
    if (!parent) return;
    // Refreshed before the input check, so it stays current while the look axes rest.
    targetPos = parent->transform.Position();
    const float x = Input::Axis("Mouse X"), y = Input::Axis("Mouse Y");
    if (x == 0 && y == 0) return;
    Transform& camera = GetTransform();
    Orbit(camera, targetPos, glm::angleAxis(glm::radians(x * Clock::kPhysicsStep * kDegreesPerSecond), kUp));
    // camera.Right() is read after the sideways turn, so the tilt follows the camera's new
    // heading.
    Orbit(camera, targetPos,
          glm::angleAxis(glm::radians(y * Clock::kPhysicsStep * -kDegreesPerSecond), camera.Right()));
    if (!Zrotate) {
        const Vec3 euler = camera.LocalEuler();
        camera.SetLocalEuler({euler.x, euler.y, 0});
    }
}

}  // namespace kiramo
