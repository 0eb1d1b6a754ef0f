#pragma once

#include "platform/ui/scroll_view.h"

namespace kiramo {

/// Shows how far a ScrollView has come, and moves it when dragged. Its parts show only while there is more to see.
class ScrollBar : public Control {
public:
    Ref<ScrollView> view;
    Ref<SceneObject> thumb;  ///< A part, laid out as it is when it fills the whole track.

    /// 0 at the start of the list, 1 at its end.
    float Value() const;
    void SetValue(float value);

    std::optional<Rect> ArrangePart(const SceneObject& child, const Rect& rect, const Placement& own) const override;

private:
    void OnPress(const Finger& finger) override;
    bool TakesDrag(const Vec2&) const override { return true; }
    void OnMove(const Finger& finger) override;

    int Axis() const { return view->sideways ? 0 : 1; }
    float ThumbLength(float trackLength) const;
    /// The value that would put the thumb's middle on a pixel, beyond 0..1 past the ends.
    float ValueAt(const Vec2& pixel) const;

    float grabOffset_ = 0;
};

}  // namespace kiramo
