/*
 * Converts between world points and screen pixels. Both directions scale by the view's half size
 * at a depth and by the viewport's area in pixels, which keeps them consistent.
 */
#include "platform/render/camera.h"

#include "platform/scene/scene_object.h"
#include "platform/system/screen.h"

namespace kiramo {

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : AllRunning())
        if (camera->Object().tag == "MainCamera") return camera;
    return {};
}

Vec3 Camera::WorldToScreen(const Vec3& point) const {
    constexpr float kLeastDepth = 1e-6f;  // A point level with the lens is far off screen, but not infinitely so.
    const Vec3 local = GetTransform().DirectionToLocal(point - GetTransform().Position());
    // Runs from -1 to 1 across the view. Behind a perspective camera the negative depth flips both
    // signs.
    const Vec2 fromCenter = Vec2{local} / HalfSizeAt(std::abs(local.z) < kLeastDepth ? kLeastDepth : local.z);
    return {ScreenArea().Center() + fromCenter * ScreenArea().Size() / 2.0f, local.z};
}

Ray Camera::ScreenToRay(const Vec2& point) const {
    const Vec2 fromCenter = (point - ScreenArea().Center()) / ScreenArea().Size() * 2.0f;
    const auto at = [&](float depth) {
        return GetTransform().Rotation() * Vec3{fromCenter * HalfSizeAt(depth), depth};
    };
    // With perspective, at(0) is the eye itself and the rays fan out; without, both points share x
    // and y and the rays run parallel.
    return {GetTransform().Position() + at(nearClip), Normalized(at(1) - at(0))};
}

Vec2 Camera::HalfSizeAt(float depth) const {
    const float halfHeight = orthographicHeight ? *orthographicHeight / 2 : depth * std::tan(Radians(fieldOfView / 2));
    const Vec2 size = ScreenArea().Size();
    return {halfHeight * size.x / size.y, halfHeight};
}

Rect Camera::ScreenArea() const {
    return {viewport.min * Screen::Size(), viewport.max * Screen::Size()};
}

}  // namespace kiramo
