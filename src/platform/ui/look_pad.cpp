/*
 * Sums the finger's steps and turns them into a speed once a frame.
 */
#include "platform/ui/look_pad.h"

#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
constexpr float kSpeedSeconds = 1.0f / 30;
}

void LookPad::OnMove(const Finger& finger) {
    *dragged_ += finger.step / PlacementOf(Object()).PixelsPerUnit();
}

void LookPad::OnInputFrame() {
    Vec2 speed = KeyDirection(directionKeys) * keySpeed;
    // A drag of 6 units in 1/60 s counts as 12. With no time passed, it waits for a later frame.
    if (Clock::RealDelta() > 0) speed += std::exchange(*dragged_, {}) * (kSpeedSeconds / Clock::RealDelta());
    FeedAxis(xAxis, speed.x);
    FeedAxis(yAxis, speed.y);
}

}  // namespace kiramo
