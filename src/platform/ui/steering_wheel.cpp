/*
 * Turns finger movement and held keys into one steering amount from -1 to 1. `OnMove` changes it
 * while a finger drags, and `OnInputFrame` moves it toward the keys or back to 0 when untouched,
 * then turns the rim and feeds the axis.
 */
#include "platform/ui/steering_wheel.h"

#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
constexpr float kHubShare = 0.35f;
// In full locks a second.
constexpr float kKeyTurnRate = 3;
constexpr float kReturnRate = 5;

float Clockwise(const Vec2& fromMiddle) {
    return Degrees(std::atan2(fromMiddle.x, fromMiddle.y));
}
}  // namespace

void SteeringWheel::OnMove(const Finger& finger) {
    const Placement own = PlacementOf(Object());
    const auto inRadii = [&](const Vec2& pixel) { return own.ToLocal(pixel) / own.size * 2.0f - 1.0f; };
    const Vec2 from = inRadii(finger.pixel - finger.step), to = inRadii(finger.pixel);
    float& amount = steering_->amount;
    // Where the finger came down decides the way of steering, so a slide that leaves the hub stays
    // a slide.
    if (glm::length(inRadii(finger.start)) < kHubShare)
        amount += to.x - from.x;
    else if (std::min(glm::length(from), glm::length(to)) > kHubShare / 2)  // The angle jumps across the very middle.
        amount += TurnBetween(Clockwise(from), Clockwise(to)) / lockDegrees;
    amount = std::clamp(amount, -1.0f, 1.0f);
}

void SteeringWheel::OnInputFrame() {
    float& amount = steering_->amount;
    // A gap in the frame numbers means that the wheel was not shown, and an untouched one then
    // starts from the middle.
    const bool wasHidden = std::exchange(steering_->frame, Clock::Frame()) != Clock::Frame() - 1;
    if (!IsTouched()) {
        const float wanted = KeyDirection(directionKeys).x;
        const float rate = wanted * amount > 0 ? kKeyTurnRate : kReturnRate;
        amount = MoveToward(wasHidden ? 0 : amount, wanted, rate * Clock::RealDelta());
    }
    if (rim) rim->SetLocalEuler({0, 0, -amount * lockDegrees});
    FeedAxis(axis, amount);
}

}  // namespace kiramo
