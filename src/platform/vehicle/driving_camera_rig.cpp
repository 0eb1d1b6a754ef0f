/*
 * Each late frame moves the rig onto the target, turns it part of the way to the target's heading,
 * then places the camera from the current view in the rig's space. OnLateFrame and Snap share
 * Place and differ only in the share of the turn they ask for. Clear then shortens the camera's
 * way if something solid stands in it. Without a target or views nothing moves.
 */
#include "platform/vehicle/driving_camera_rig.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/casts.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/render/camera.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

void DrivingCameraRig::OnWake() {
    if (!camera) camera = Object().GetInChildren<Camera>();
}

void DrivingCameraRig::NextView() {
    if (!views.empty()) SetView((view_ + 1) % static_cast<int>(views.size()));
}

void DrivingCameraRig::SetView(int index) {
    if (views.empty()) return;
    view_ = std::clamp(index, 0, static_cast<int>(views.size()) - 1);
    Snap();
}

void DrivingCameraRig::SetFieldOfView(float degrees) {
    if (camera) camera->fieldOfView = degrees;
}

void DrivingCameraRig::Snap() {
    Place(1);
}

void DrivingCameraRig::OnLateFrame() {
    if (views.empty()) return;
    const float sharpness = views[static_cast<std::size_t>(view_)].turnSharpness;
    // Exponential easing keeps the swing independent of frame rate: sharpness 4 over 0.02 s closes
    // about 7.7% of the remaining angle, and two frames of 0.01 s close just as much.
    Place(1 - std::exp(-sharpness * Clock::Delta()));
}

void DrivingCameraRig::Place(float turnShare) {
    if (!target || views.empty()) return;
    const View& view = views[static_cast<std::size_t>(view_)];
    Transform& rig = GetTransform();
    // Only the heading is followed: the camera does not pitch or roll with every bump.
    const float heading = YawOf(target->Forward());
    const float yaw = ToEuler(rig.Rotation()).y;
    const float turned = yaw + TurnBetween(yaw, heading) * Clamp01(turnShare);
    // Position is taken whole and only the yaw is eased. The rig must be posed before the
    // PointToWorld calls below, which read its new pose.
    rig.SetPose(target->Position(), FromEuler(0, turned, 0));
    if (!camera) return;
    Transform& eye = camera->GetTransform();
    // Seen from over the car's middle at the lens's height, so that the roof does not count as a wall.
    const Vec3 over = rig.PointToWorld({view.offset.x, view.offset.y, 0});
    eye.SetPosition(Clear(over, rig.PointToWorld(view.offset)));
    eye.LookAt(rig.PointToWorld(view.lookAt));
}

Vec3 DrivingCameraRig::Clear(const Vec3& from, const Vec3& to) const {
    const Vec3 way = to - from;
    const float length = glm::length(way);
    // Too short a way has no usable direction, and dividing by its length could give no number at
    // all.
    if (length < 1e-4f) return to;
    const Vec3 direction = way / length;
    const CastFilter walls{.layers = LayerSet::AllBut(seeThrough.With({kIgnoreRaycastLayer}))};
    float reach = length;
    for (const CastHit& hit : Physics::CastSphereAll({from, direction}, clearance, length, walls)) {
        if (hit.collider->Object().IsWithin(target->Object())) continue;
        // Bodies that physics moves are passed over; colliders with no body and kinematic bodies
        // still hold the camera in.
        if (const Ref<PhysicsBody> body = hit.collider->Body(); body && !body->IsKinematic()) continue;
        reach = std::min(reach, hit.distance);
    }
    return from + direction * reach;
}

}  // namespace kiramo
