#pragma once

#include "platform/ui/control.h"

namespace kiramo {

/// A window onto content that is longer than itself, moved by dragging, flicking or the mouse wheel. It clips
/// everything below it.
class ScrollView : public Control {
public:
    /// A part, laid out as it is at the start: against the top, or the left, and usually fitted to its Layout.
    Ref<SceneObject> content;
    bool sideways = false;

    /// Units from the start.
    float Offset() const { return std::min(offset_, Range()); }
    /// The largest offset: 0 when all of the content shows.
    float Range() const;
    /// Kept within the range. Stops a flick.
    void ScrollTo(float offset);
    /// Scrolls no further than it takes to show all of an object in the content. True if it moved.
    bool Reveal(const SceneObject& object);

    std::optional<Rect> ArrangePart(const SceneObject& child, const Rect& rect, const Placement& own) const override;
    bool ClipsChildren() const override { return true; }

private:
    void OnPress(const Finger&) override { *flick_ = {}; }
    void OnPressWithin() override { *flick_ = {}; }
    bool TakesDrag(const Vec2& travel) const override;
    void OnMove(const Finger& finger) override;
    bool OnWheel(float notches) override;
    void OnInputFrame() override;

    int Axis() const { return sideways ? 0 : 1; }
    /// The way the content moves as the offset grows.
    Vec2 Forward() const { return sideways ? Vec2{-1, 0} : Vec2{0, 1}; }
    /// Returns how far it really went.
    float MoveBy(float units);

    struct Flick {
        float speed = 0;    ///< Units a second.
        float dragged = 0;  ///< In this frame.
    };
    float offset_ = 0;
    NotCloned<Flick> flick_;
};

}  // namespace kiramo
