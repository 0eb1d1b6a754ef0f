#pragma once

#include <string>

#include "platform/ui/control.h"

namespace kiramo {

/// Adds its value to a named axis while it is held.
class Pedal : public Control {
public:
    explicit Pedal(std::string axis = "Vertical", float value = 1) : axis(std::move(axis)), value(value) {}

    std::string axis;
    float value;

    Look LookOf(const Visual&) const override { return PushLook(); }

private:
    void OnHeld(bool held) override { *tapped_ |= held; }
    void OnInputFrame() override {
        if (std::exchange(*tapped_, false) || IsHeld()) FeedAxis(axis, value);
    }

    NotCloned<bool> tapped_;
};

}  // namespace kiramo
