#include "platform/character/foot_placement.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/skeleton.h"
#include "platform/character/character_ability.h"
#include "platform/character/character_mover.h"
#include "platform/physics/casts.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/clock.h"
#include "platform/scene/internal/roll.h"
#include "platform/scene/scene_object.h"
#include "platform/system/per_run.h"

namespace kiramo {

namespace {
constexpr float kEaseSeconds = 0.15f;
/// A foot covers about two thirds of the way to a new height in this time: quick enough to meet each step, slow
/// enough not to twitch at the edge of one.
constexpr float kFollowSeconds = 0.05f;
/// How far above the ground under the body the casts for the feet start: over the top of any step it can climb.
constexpr float kCastAbove = 0.6f;

constexpr Bone kLegBones[2][3] = {{Bone::LeftUpperLeg, Bone::LeftLowerLeg, Bone::LeftFoot},
                                  {Bone::RightUpperLeg, Bone::RightLowerLeg, Bone::RightFoot}};

float Follow(float from, float to, float seconds) {
    return from + (to - from) * (1 - std::exp(-seconds / kFollowSeconds));
}

bool IsLimp(const Transform& bone) {
    const Ref<PhysicsBody> body = bone.Object().Get<PhysicsBody>();
    return body && !body->IsKinematic();
}

/// Bends the knee so that the ankle comes to `target`, then swings the thigh to point the leg at it.
void Reach(Transform& upper, Transform& lower, const Transform& foot, const Vec3& target, const Vec3& bodyRight) {
    const Vec3 hip = upper.Position(), knee = lower.Position(), ankle = foot.Position();
    const Vec3 thigh = knee - hip, shin = ankle - knee;
    const float a = glm::length(thigh), b = glm::length(shin);
    if (a < 1e-4f || b < 1e-4f) return;
    const float wanted = std::clamp(glm::length(target - hip), std::abs(a - b) + 1e-3f, a + b - 1e-4f);
    const float nowInner = AngleBetween(-thigh, shin);
    const float wantedInner =
        Degrees(std::acos(std::clamp((a * a + b * b - wanted * wanted) / (2 * a * b), -1.f, 1.f)));
    Vec3 axis = glm::cross(thigh, shin);
    axis = LengthSquared(axis) > 1e-8f ? glm::normalize(axis) : bodyRight;
    // Turning the shin about thigh × shin takes it further from the thigh's line: a deeper bend, a smaller angle.
    lower.SetRotation(AroundAxis(axis, nowInner - wantedInner) * lower.Rotation());
    const Vec3 reached = foot.Position() - hip;
    if (LengthSquared(reached) > 1e-8f && LengthSquared(target - hip) > 1e-8f)
        upper.SetRotation(RotationBetween(reached, target - hip) * upper.Rotation());
}
}  // namespace

void FootPlacement::OnEnable() {
    Service<Roll<FootPlacement>>().Add(*this);
}

void FootPlacement::PlaceAll() {
    Roll<FootPlacement>& roll = Service<Roll<FootPlacement>>();
    for (const Ref<FootPlacement>& placement : roll.Members()) {
        placement->Guarded("placing the feet", [&] { placement->Place(Clock::Delta()); });
        if (!placement->IsRunning() && placement->weight_ == 0) roll.Remove(*placement);
    }
}

bool FootPlacement::Bind() {
    if (hips_.transform) return true;
    const Ref<Skeleton> skeleton = Object().Get<Skeleton>();
    if (!skeleton || !skeleton->Find(Bone::Hips)) return false;
    for (const auto& bones : kLegBones)
        for (const Bone bone : bones)
            if (!skeleton->Find(bone)) return false;
    hips_.transform = skeleton->Find(Bone::Hips);
    for (int side = 0; side < 2; ++side) {
        legs_[side].upper.transform = skeleton->Find(kLegBones[side][0]);
        legs_[side].lower.transform = skeleton->Find(kLegBones[side][1]);
        legs_[side].foot.transform = skeleton->Find(kLegBones[side][2]);
    }
    return true;
}

bool FootPlacement::Wanted(const CharacterMover& mover) const {
    if (!IsRunning() || !mover.IsRunning() || !mover.IsGrounded() || IsLimp(*hips_.transform)) return false;
    return std::ranges::none_of(mover.Abilities(),
                                [](const auto& ability) { return ability->IsActive() && ability->HoldsHeight(); });
}

float FootPlacement::GroundOffset(const CharacterMover& mover, const Vec3& ankle, float bodyGround) const {
    const float scale = GetTransform().Scale().y;
    const float above = kCastAbove * scale, limit = reach * scale;
    const Ray down{{ankle.x, bodyGround + above, ankle.z}, {0, -1, 0}};
    for (const CastHit& hit : Physics::CastRayAll(down, above + limit, {mover.groundLayers})) {
        // Only what stands still or is carried along counts as ground: not people, nor what they knock about.
        const Ref<PhysicsBody> body = hit.collider->Body();
        if (body && !body->IsKinematic()) continue;
        return std::clamp(hit.point.y - bodyGround, -limit, limit);
    }
    return 0;
}

void FootPlacement::Place(float seconds) {
    Release();
    const Ref<CharacterMover> mover = Object().Get<CharacterMover>();
    if (!mover || !Bind()) return;
    weight_ = MoveToward(weight_, Wanted(*mover) ? 1.0f : 0.0f, seconds / kEaseSeconds);

    const float bodyGround = GetTransform().Position().y;
    Vec3 ankles[2];
    for (int side = 0; side < 2; ++side) {
        Leg& leg = legs_[side];
        ankles[side] = leg.foot.transform->Position();
        const float wanted = weight_ > 0 ? weight_ * GroundOffset(*mover, ankles[side], bodyGround) : 0;
        leg.offset = weight_ > 0 ? Follow(leg.offset, wanted, seconds) : 0;
    }
    // The hips go with the lower foot, so that each leg need only bend to reach its own step.
    drop_ = std::min(legs_[0].offset, legs_[1].offset);
    if (weight_ == 0) return;

    hips_.Keep();
    hips_.transform->Move({0, drop_, 0});
    const Vec3 bodyRight = GetTransform().Rotation() * kRight;
    for (int side = 0; side < 2; ++side) {
        Leg& leg = legs_[side];
        leg.upper.Keep();
        leg.lower.Keep();
        leg.foot.Keep();
        const Quat footTurn = leg.foot.transform->Rotation();
        Reach(*leg.upper.transform, *leg.lower.transform, *leg.foot.transform, ankles[side] + Vec3{0, leg.offset, 0},
              bodyRight);
        leg.foot.transform->SetRotation(footTurn);
    }
    for (Touched* touched :
         {&hips_, &legs_[0].upper, &legs_[0].lower, &legs_[0].foot, &legs_[1].upper, &legs_[1].lower, &legs_[1].foot}) {
        touched->placedPosition = touched->transform->LocalPosition();
        touched->placedRotation = touched->transform->LocalRotation();
        touched->placed = true;
    }
}

void FootPlacement::Release() {
    hips_.Release();
    for (Leg& leg : legs_) {
        leg.upper.Release();
        leg.lower.Release();
        leg.foot.Release();
    }
}

void FootPlacement::Touched::Keep() {
    posedPosition = transform->LocalPosition();
    posedRotation = transform->LocalRotation();
}

void FootPlacement::Touched::Release() {
    if (!placed || !transform) return;
    placed = false;
    if (transform->LocalPosition() == placedPosition && transform->LocalRotation() == placedRotation)
        transform->SetLocalPose(posedPosition, posedRotation);
}

}  // namespace kiramo
