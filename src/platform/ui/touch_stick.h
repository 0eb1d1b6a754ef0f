#pragma once

#include <string>

#include "platform/ui/control.h"

namespace kiramo {

/// Feeds two named axes with where the finger is from the middle of its widget: up to 1 in any direction, times `gain`.
class TouchStick : public Control {
public:
    std::string xAxis = "Horizontal";
    std::string yAxis = "Vertical";
    float gain = 1;
    float deadZone = 0.08f;  ///< A smaller deflection counts as none.
    DirectionKeys directionKeys;
    Ref<SceneObject> knob;  ///< A part, laid out as it is at rest.

    /// Where a finger gives that deflection. Up to a length of 1, it is on the stick.
    Vec2 PixelAt(Vec2 deflection) const;

    std::optional<Rect> ArrangePart(const SceneObject& child, const Rect& rect, const Placement& own) const override;

private:
    void OnPress(const Finger& finger) override { OnMove(finger); }
    bool TakesDrag(const Vec2&) const override { return true; }
    void OnMove(const Finger& finger) override;
    void OnRelease() override { *byFinger_ = *deflection_ = {}; }
    void OnInputFrame() override;

    NotCloned<Vec2> byFinger_;
    NotCloned<Vec2> deflection_;
};

}  // namespace kiramo
