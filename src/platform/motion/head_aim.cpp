/*
 * Turns head and eye bones toward a target, as a layer over the pose that animation gives them.
 * AimAll goes through the enrolled components, and Aim takes off the last look, updates the gaze
 * and its easing, then turns the head and after it the eyes. The gaze is yaw and pitch seen from
 * the head's parent, so the head's own turn does not feed back into it.
 */
#include "platform/motion/head_aim.h"

#include "platform/animation/skeleton.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/clock.h"
#include "platform/scene/internal/roll.h"
#include "platform/scene/scene_object.h"
#include "platform/system/per_run.h"

namespace kiramo {

namespace {
constexpr float kEaseSeconds = 0.35f;
/// The line of sight covers about two thirds of the way to a moved target in this time.
constexpr float kLagSeconds = 0.12f;
// Yaw to either side beyond which the look is given up. With the default limits, a target at 120
// degrees holds the head's aim at 90, and one at 150 lets the look ease out.
constexpr float kBehindDegrees = 140;

Quat ParentRotation(const Transform& bone) {
    return bone.Rotation() * glm::conjugate(bone.LocalRotation());
}

/// The yaw and pitch, as the bone's parent sees them, of a direction in the world.
Vec2 AnglesFor(const Transform& bone, const Vec3& direction) {
    const Vec3 local = glm::conjugate(ParentRotation(bone)) * direction;
    // Pitch is positive downward: a local direction of (0, 1, 1) gives -45.
    return {YawOf(local), Degrees(std::atan2(-local.y, glm::length(Flat(local))))};
}

bool IsLimp(const Transform& bone) {
    const Ref<PhysicsBody> body = bone.Object().Get<PhysicsBody>();
    return body && !body->IsKinematic();
}

Quat Toward(const Vec2& angles) {
    return FromEuler(angles.y, angles.x, 0);
}
}  // namespace

void HeadAim::SetBones(Ref<Transform> head, const std::vector<Ref<Transform>>& eyes) {
    // The old bones get their pose back before they are forgotten, or they would stay turned.
    Release();
    head_ = {head};
    eyes_.clear();
    for (const Ref<Transform>& eye : eyes) eyes_.push_back({eye});
}

bool HeadAim::HasHead() const {
    if (head_.transform) return true;
    const Ref<Skeleton> skeleton = Object().Get<Skeleton>();
    return skeleton && skeleton->Find(Bone::Head);
}

void HeadAim::OnWake() {
    // The clone of a body whose look is easing out has the same look to be rid of.
    if (interest_ > 0) OnEnable();
}

void HeadAim::OnEnable() {
    Service<Roll<HeadAim>>().Add(*this);
}

void HeadAim::AimAll() {
    Roll<HeadAim>& roll = Service<Roll<HeadAim>>();
    for (const Ref<HeadAim>& aim : roll.Members()) {
        aim->Guarded("aiming", [&] { aim->Aim(Clock::Delta()); });
        // Disabling does not take a component off the roll at once, since the look still has to
        // ease out; it leaves when that is done.
        if (!aim->IsRunning() && aim->interest_ == 0) roll.Remove(*aim);
    }
}

void HeadAim::Aim(float seconds) {
    if (!head_.transform && HasHead()) {
        const Skeleton& skeleton = *Object().Get<Skeleton>();
        SetBones(skeleton.Find(Bone::Head), {skeleton.Find(Bone::LeftEye), skeleton.Find(Bone::RightEye)});
    }
    Release();
    if (head_.transform && !IsLimp(*head_.transform))
        FollowTarget(seconds);
    else
        interest_ = 0;
    if (interest_ == 0) return;

    const float share = glm::smoothstep(0.0f, 1.0f, interest_);
    const Vec3 sight = ParentRotation(*head_.transform) * Toward(gaze_) * kForward;
    head_.Aim(gaze_, headLimits, headWeight * share);
    // An eye's parent may be the head, so its angles are taken after the head has turned.
    for (AimedBone& eye : eyes_)
        if (eye.transform) eye.Aim(AnglesFor(*eye.transform, sight), eyeLimits, eyesWeight * share);
}

void HeadAim::FollowTarget(float seconds) {
    std::optional<Vec2> wanted;
    if (IsRunning() && (target || point)) {
        const Vec3 offset = (target ? target->Position() : *point) - head_.transform->Position();
        const Vec2 angles = AnglesFor(*head_.transform, offset);
        if (std::abs(angles.x) <= kBehindDegrees) wanted = angles;
    }
    // A fresh look starts right at the target, not from a stale gaze. After that the exponential
    // makes two short frames cover as much as one long one. With nothing wanted the gaze stays put
    // while the look fades.
    if (wanted) gaze_ = interest_ == 0 ? *wanted : Lerp(gaze_, *wanted, 1 - std::exp(-seconds / kLagSeconds));
    interest_ = MoveToward(interest_, wanted ? 1.0f : 0.0f, seconds / kEaseSeconds);
}

void HeadAim::Release() {
    head_.Release();
    for (AimedBone& eye : eyes_) eye.Release();
}

void HeadAim::AimedBone::Aim(const Vec2& angles, const Vec2& limits, float weight) {
    posed = transform->LocalRotation();
    aimed = Slerp(posed, Toward(glm::clamp(angles, -limits, limits)), weight);
    transform->SetLocalRotation(aimed);
}

void HeadAim::AimedBone::Release() {
    // A different rotation means that something has posed the bone since, and that pose is kept.
    // Making both rotations equal afterwards lets Release run twice without harm.
    if (transform && transform->LocalRotation() == aimed) transform->SetLocalRotation(posed);
    aimed = posed;
}

}  // namespace kiramo
