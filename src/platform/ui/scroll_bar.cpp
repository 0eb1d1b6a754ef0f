/*
 * Links a thumb's place on its track to a view's offset, both ways. `ArrangePart` places the thumb
 * from the value, and `ValueAt` reverses that for a finger. Both use `ThumbLength`, so that they
 * agree.
 */
#include "platform/ui/scroll_bar.h"

#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
constexpr float kLeastThumbShare = 0.15f;
}

float ScrollBar::Value() const {
    const float range = view->Range();
    return range > 0 ? view->Offset() / range : 0;
}

void ScrollBar::SetValue(float value) {
    view->ScrollTo(value * view->Range());
}

float ScrollBar::ThumbLength(float trackLength) const {
    const float shown = PlacementOf(view->Object()).size[Axis()];
    // A view of 200 with a range of 600 shows 200 of 800, so the thumb takes a quarter of the
    // track.
    return trackLength * std::max(kLeastThumbShare, shown / (shown + view->Range()));
}

std::optional<Rect> ScrollBar::ArrangePart(const SceneObject& child, const Rect& rect, const Placement&) const {
    if (!view || view->Range() == 0) return {};
    if (&child != thumb.Get()) return rect;
    const float track = rect.Size()[Axis()], length = ThumbLength(track);
    Rect placed = rect;
    // Local y runs up while a list starts at its top, so the value is reversed unless the view is
    // sideways.
    placed.min[Axis()] += (track - length) * (view->sideways ? Value() : 1 - Value());
    placed.max[Axis()] = placed.min[Axis()] + length;
    return placed;
}

float ScrollBar::ValueAt(const Vec2& pixel) const {
    const Placement own = PlacementOf(Object());
    const float track = own.size[Axis()], length = ThumbLength(track);
    const float along = (own.ToLocal(pixel)[Axis()] - length / 2) / std::max(1.0f, track - length);
    return view->sideways ? along : 1 - along;
}

void ScrollBar::OnPress(const Finger& finger) {
    // Beside the thumb counts as on it. Elsewhere, it jumps to the finger.
    const Rect held = thumb ? PlacementOf(*thumb).Bounds() : Rect{};
    const bool onThumb = held.min[Axis()] <= finger.pixel[Axis()] && finger.pixel[Axis()] < held.max[Axis()];
    // Remembers how far the finger is from the thumb's middle, as a value, so that grabbing moves
    // nothing.
    grabOffset_ = onThumb ? Value() - ValueAt(finger.pixel) : 0;
    OnMove(finger);
}

void ScrollBar::OnMove(const Finger& finger) {
    SetValue(ValueAt(finger.pixel) + grabOffset_);
}

}  // namespace kiramo
