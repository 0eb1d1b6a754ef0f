#include "platform/character/abilities/dive_ability.h"

#include <algorithm>

#include "platform/character/abilities/swim_ability.h"
#include "platform/character/character_mover.h"
#include "platform/character/motion_states.h"
#include "platform/scene/clock.h"
#include "platform/scene/transform.h"

namespace kiramo {

namespace {
/// Of the feet above the ground, at which it goes no lower.
constexpr float kFloorClearance = 0.05f;
}  // namespace

bool DiveAbility::CanStart() {
    return Mover().IsAbilityActive<SwimAbility>();
}

std::string_view DiveAbility::StateFor(AnimationLayer layer) const {
    return layer == AnimationLayer::Base ? MotionStates::kDive : std::string_view{};
}

void DiveAbility::Started() {
    plungeLeft_ = plungeSeconds;
    depth_ = 0;
}

bool DiveAbility::MoveStep() {
    CharacterMover& mover = Mover();
    plungeLeft_ -= Clock::kPhysicsStep;
    const Ref<SwimAbility> swim = mover.Ability<SwimAbility>();
    const bool surfaced = plungeLeft_ <= 0 && depth_ <= 0 && swim && GetTransform().Position().y >= swim->FloatHeight();
    if (!mover.InWater() || surfaced) mover.TryStopAbility(*this);
    return true;
}

void DiveAbility::ShapeVelocity(Vec3& velocity) {
    const CharacterMover& mover = Mover();
    velocity.y = plungeLeft_ > 0              ? -verticalSpeed
                 : mover.VerticalInput() != 0 ? mover.VerticalInput() * verticalSpeed
                                              : driftSpeed;
    // How deep the dive has taken the body counts on even where the bottom stops it going deeper, so that a dive in
    // water too shallow to float clear of the bottom lasts as long as in deep water, lying along the bottom.
    depth_ = std::max(depth_ - velocity.y * Clock::kPhysicsStep, 0.0f);
    const float y = GetTransform().Position().y;
    const auto& ground = mover.GroundBelow();
    if (velocity.y < 0 && ground && y - ground->point.y < kFloorClearance) velocity.y = 0;
    // Up at the height it floats at, it goes no higher until it has come all the way back up.
    const Ref<SwimAbility> swim = mover.Ability<SwimAbility>();
    if (velocity.y > 0 && depth_ > 0 && swim && y >= swim->FloatHeight()) velocity.y = 0;
}

}  // namespace kiramo
