#include "platform/render/camera.h"

#include "platform/scene/find.h"
#include "platform/system/screen.h"

namespace kiramo {

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : FindAll<Camera>())
        if (camera->IsRunning() && camera->Object().tag == "MainCamera") return camera;
    return {};
}

Vec3 Camera::WorldToScreen(const Vec3& point) const {
    const Vec3 local = GetTransform().DirectionToLocal(point - GetTransform().Position());
    const float pixelsPerUnit = Screen::Size().y / 2 / (local.z * std::tan(Radians(fieldOfView / 2)));
    return {Screen::Size() / 2.0f + Vec2{local} * pixelsPerUnit, local.z};
}

}  // namespace kiramo
