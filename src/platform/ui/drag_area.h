#pragma once

#include "platform/scene/signal.h"
#include "platform/ui/control.h"

namespace kiramo {

/// Tells what a pointer does on its widget.
class DragArea : public Control {
public:
    Signal<> pressed;
    /// The pixels moved since the last event, once the drag threshold is passed.
    Signal<Vec2> dragged;
    Signal<> released;

private:
    void OnPress(const Touch&) override { pressed.Emit(); }
    bool TakesDrag(const Vec2&) const override { return true; }
    void OnMove(const Touch& touch) override {
        if (touch.dragging) dragged.Emit(touch.step);
    }
    void OnRelease() override { released.Emit(); }
};

}  // namespace kiramo
