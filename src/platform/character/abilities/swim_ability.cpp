/*
 * Keeps the body at a set depth by steering its vertical speed toward FloatHeight. CanStand serves
 * both ends: shallow ground prevents a start in CanStart and ends the swim in MoveStep. Depths
 * grow with the mover's size, so a body of half the size starts swimming at half the depth.
 */
#include "platform/character/abilities/swim_ability.h"

#include <algorithm>

#include "platform/character/character_mover.h"
#include "platform/character/motion_states.h"
#include "platform/character/water.h"
#include "platform/scene/transform.h"

namespace kiramo {

namespace {
constexpr float kMaxBobSpeed = 2;  ///< Metres a second, up or down, toward the float height.
}

float SwimAbility::FloatHeight() const {
    const CharacterMover& mover = Mover();
    const Ref<Water> water = mover.InWater();
    return water ? water->SurfaceHeight() - floatDepth * mover.Size() : 0;
}

bool SwimAbility::CanStand() const {
    const CharacterMover& mover = Mover();
    const Ref<Water> water = mover.InWater();
    const auto& ground = mover.GroundBelow();
    // Without walkable ground below this is false, and the body swims on.
    return water && ground && ground->walkable && water->SurfaceHeight() - ground->point.y < standDepth * mover.Size();
}

bool SwimAbility::CanStart() {
    const CharacterMover& mover = Mover();
    const Ref<Water> water = mover.InWater();
    // Starting takes more than 1.15 of water above the feet and standing less than 1.0 above the
    // ground; the gap keeps the body from flickering between the two at one depth.
    return water && water->SurfaceHeight() - GetTransform().Position().y > startDepth * mover.Size() && !CanStand();
}

std::string_view SwimAbility::StateFor(AnimationLayer layer) const {
    return layer == AnimationLayer::Base ? MotionStates::kSwim : std::string_view{};
}

bool SwimAbility::MoveStep() {
    CharacterMover& mover = Mover();
    if (!mover.InWater() || CanStand()) mover.TryStopAbility(*this);
    return true;
}

void SwimAbility::ShapeVelocity(Vec3& velocity) {
    const float error = FloatHeight() - GetTransform().Position().y;
    // The speed shrinks with the error: 0.3 too low over 0.3 seconds gives 1 upward, and from 0.6
    // on the limit of 2 holds.
    velocity.y = std::clamp(error / settleSeconds, -kMaxBobSpeed, kMaxBobSpeed);
}

}  // namespace kiramo
