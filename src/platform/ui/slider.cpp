/*
 * Keeps a value in its range and converts it to and from places on the bar. Touches and range
 * changes go through `SetValue`, which limits the value and signals `changed`.
 */
#include "platform/ui/slider.h"

#include "platform/scene/scene_object.h"
#include "platform/ui/visual.h"

namespace kiramo {

void Slider::SetValue(float value) {
    value = std::clamp(value, min_, max_);
    if (std::exchange(value_, value) != value) changed.Emit(value);
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = std::max(min, max);
    // The old value may lie outside the new range; setting it again moves it in, and signals if
    // that changed it.
    SetValue(value_);
}

Control::Look Slider::LookOf(const Visual& visual) const {
    const bool onHandle = handle && visual.Object().IsWithin(*handle);
    return {.tint = onHandle ? PushLook().tint : kWhite, .faded = !pressable};
}

std::optional<Rect> Slider::ArrangePart(const SceneObject& child, const Rect& rect, const Placement& own) const {
    const float fraction = Fraction(min_, max_, value_);
    if (&child == fill.Get()) return Rect{rect.min, {Lerp(rect.min.x, rect.max.x, fraction), rect.max.y}};
    if (&child != handle.Get()) return rect;
    // On a bar 200 wide with a margin of 10, a fraction of 0.25 puts the middle at 10 + 0.25 * 180
    // = 55.
    const Vec2 shift{Lerp(endMargin, own.size.x - endMargin, fraction) - rect.Center().x, 0};
    return Rect{rect.min + shift, rect.max + shift};
}

void Slider::OnMove(const Finger& finger) {
    if (finger.dragging) MoveTo(finger.pixel);
}

void Slider::MoveTo(const Vec2& pixel) {
    const Placement own = PlacementOf(Object());
    SetValue(Lerp(min_, max_, Fraction(endMargin, own.size.x - endMargin, own.ToLocal(pixel).x)));
}

}  // namespace kiramo
