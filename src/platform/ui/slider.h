#pragma once

#include "platform/scene/signal.h"
#include "platform/ui/control.h"

namespace kiramo {

/// A value in a range, 0..1 at first, set by a tap or a sideways drag. Disabled, it is a bar that only shows one.
class Slider : public Control {
public:
    /// Whenever the value changes, by touch or from code.
    Signal<float> changed;

    Ref<SceneObject> fill;    ///< A part, laid out as it is when full.
    Ref<SceneObject> handle;  ///< A part, whose middle is kept at the value.
    float endMargin = 0;      ///< Units from either side to where the range ends.

    float Value() const { return value_; }
    /// Kept within the range.
    void SetValue(float value);
    float Min() const { return min_; }
    float Max() const { return max_; }
    void SetRange(float min, float max);

    Look LookOf(const Visual& visual) const override;
    std::optional<Rect> ArrangePart(const SceneObject& child, const Rect& rect, const Placement& own) const override;

private:
    bool TakesDrag(const Vec2& travel) const override { return std::abs(travel.x) >= std::abs(travel.y); }
    void OnMove(const Finger& finger) override;
    void OnTap(const Finger& finger) override { MoveTo(finger.pixel); }
    void MoveTo(const Vec2& pixel);

    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
};

}  // namespace kiramo
