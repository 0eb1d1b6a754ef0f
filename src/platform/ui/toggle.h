#pragma once

#include "platform/scene/signal.h"
#include "platform/ui/control.h"

namespace kiramo {

/// A switch that a tap turns on and off.
class Toggle : public Control {
public:
    explicit Toggle(bool on = false) : on_(on) {}

    /// Whenever the state changes, by a tap or by SetOn.
    Signal<bool> changed;

    /// Parts that show in one state only.
    Ref<SceneObject> onMark;
    Ref<SceneObject> offMark;

    bool IsOn() const { return on_; }
    void SetOn(bool on);

    Look LookOf(const Visual&) const override { return PushLook(); }
    std::optional<Rect> ArrangePart(const SceneObject& child, const Rect& rect, const Placement& own) const override;

private:
    void OnTap(const Finger&) override { SetOn(!on_); }

    bool on_;
};

}  // namespace kiramo
