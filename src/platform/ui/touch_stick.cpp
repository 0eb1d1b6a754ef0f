/*
 * Turns a finger's place into a deflection. OnMove stores the finger's share, OnInputFrame adds
 * the keys and feeds the axes, and ArrangePart shifts the knob by that sum.
 */
#include "platform/ui/touch_stick.h"

#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
/// Units from the middle to full deflection.
float Travel(const Placement& own) {
    constexpr float kShareOfWidth = 0.3f;
    // At least 1, because OnMove divides by it. A widget of 200 by 100 gives 30.
    return std::max(1.0f, std::min(own.size.x, own.size.y) * kShareOfWidth);
}

Vec2 AtMostOne(const Vec2& deflection) {
    // Shortens only what is longer than 1: (3, 4) becomes (0.6, 0.8).
    return deflection / std::max(1.0f, glm::length(deflection));
}
}  // namespace

Vec2 TouchStick::PixelAt(Vec2 deflection) const {
    const Placement own = PlacementOf(Object());
    return own.ToScreen(own.size / 2.0f + deflection * Travel(own));
}

std::optional<Rect> TouchStick::ArrangePart(const SceneObject& child, const Rect& rect, const Placement& own) const {
    const Vec2 shift = &child == knob.Get() ? *deflection_ * Travel(own) : Vec2{};
    return Rect{rect.min + shift, rect.max + shift};
}

void TouchStick::OnMove(const Finger& finger) {
    const Placement own = PlacementOf(Object());
    *byFinger_ = AtMostOne((own.ToLocal(finger.pixel) - own.size / 2.0f) / Travel(own));
}

void TouchStick::OnInputFrame() {
    *deflection_ = AtMostOne(*byFinger_ + KeyDirection(directionKeys));
    // Feeds nothing inside the dead zone, though the knob still shows the small deflection.
    if (glm::length(*deflection_) < deadZone) return;
    FeedAxis(xAxis, deflection_->x * gain);
    FeedAxis(yAxis, deflection_->y * gain);
}

}  // namespace kiramo
