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
    void OnPress(const Finger&) override { pressed.Emit(); }
    bool TakesDrag(const Vec2&) const override { return true; }
    void OnMove(const Finger& finger) override {
        if (finger.dragging) dragged.Emit(finger.step);
    }
    void OnRelease() override { released.Emit(); }
};

}  // namespace kiramo
