#pragma once

#include <string>

#include "platform/ui/control.h"

namespace kiramo {

/// Holds a named button of Input down for as long as it is held itself, even if the finger slides off it.
class TouchButton : public Control {
public:
    explicit TouchButton(std::string button = {}) : button(std::move(button)) {}

    std::string button;

    Look LookOf(const Visual&) const override { return PushLook(); }

private:
    void OnHeld(bool held) override;

    NotCloned<std::string> heldButton_;
};

}  // namespace kiramo
