/*
 * Turns objects toward the main camera and steps water through a list of pictures. Both billboards
 * share FaceCamera, which they call on the physics step; BillBoardRotate first applies its spin.
 * In WaterAnim2 a repeating call moves the counter, while OnFrame puts the matching pictures on
 * the material.
 */
#include "world/props/facing_props.h"

#include <algorithm>
#include <cmath>

#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/model.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
/// Turns `transform` toward the main camera, keeping its own coordinate on each fixed axis.
void FaceCamera(Transform& transform, bool xFixed, bool yFixed, bool zFixed) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec3 own = transform.Position();
    Vec3 target = camera->GetTransform().Position();
    // Example: with only y fixed, an object at (0, 1, 0) and a camera at (3, 5, 4) give the target
    // (3, 1, 4), so the object does not tilt.
    if (xFixed) target.x = own.x;
    if (yFixed) target.y = own.y;
    if (zFixed) target.z = own.z;
    // Coinciding points give no direction to look in, as when all three axes are fixed; the
    // rotation is then left alone.
    if (glm::distance(target, own) > 1e-4f) transform.LookAt(target);
}
}  // namespace

void BillBoard::OnPhysicsStep() {
    FaceCamera(GetTransform(), XFixed, YFixed, ZFixed);
}

void BillBoardRotate::OnWake() {
    const Vec3 start = GetTransform().LocalEuler();
    rtx = start.x;
    rty = start.y;
    rtz = start.z;
}

void BillBoardRotate::OnPhysicsStep() {
    // The spin is kept, and poses the object, but facing the camera decides where it points.
    Kaiten += speed * Clock::Delta() * 130;
    if (reverse) {
        if (Kaiten > RotateV || Kaiten < -RotateV) {
            // Without the clamp, a step that does not come back inside the limit would flip the
            // speed again, and the spin would stick at the edge.
            Kaiten = std::clamp(Kaiten, -RotateV, RotateV);
            speed = -speed;
        }
    } else if (loop && std::abs(Kaiten) > RotateV) {
        // fmod keeps the sign: with a limit of 359.9, 361 becomes 1.1 and -361 becomes -1.1.
        Kaiten = std::fmod(Kaiten, RotateV);
    }
    Transform& transform = GetTransform();
    if (Local)
        transform.SetLocalEuler({rtx + Kaiten, rty, rtz});
    else
        transform.SetEuler({rtx + Kaiten, 0, -90});
    FaceCamera(transform, XFixed, YFixed, ZFixed);
}

void WaterAnim2::OnFirstFrame() {
    tlength = static_cast<int>(Textures.empty() ? NormalTextures.size() : Textures.size());
    // No repeating call is made without pictures, and the fps test also guards the division below.
    if (tlength == 0 || fps <= 0) return;
    CallRepeatedly("Increment", 0, 1.0f / static_cast<float>(fps), [this] { Increment(); });
}

void WaterAnim2::Increment() {
    if (++counter >= tlength) counter = 0;
}

void WaterAnim2::OnFrame() {
    if (!visible_ || tlength == 0) return;
    const Ref<Model> model = Object().Get<Model>();
    if (!model) return;
    // The pictures change on this water alone, not on everything that shares its material.
    if (!ownMaterial_) {
        model->SetMaterial(Materials::Make(*model->GetMaterial()));
        ownMaterial_ = true;
    }
    Material& material = *model->GetMaterial();
    const auto frame = static_cast<std::size_t>(counter);
    // Each list has its own bound: with 8 pictures and 4 bump maps, the fourth bump map stays on
    // through frames 4 to 7.
    if (frame < Textures.size()) material.texture = Textures[frame];
    if (NormalMapOn && frame < NormalTextures.size()) material.bumpMap = NormalTextures[frame];
}

}  // namespace kiramo
