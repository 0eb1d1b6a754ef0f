#pragma once

#include "platform/character/interactable.h"

namespace kiramo {

/// The massage chair's switch: it can always be used, and using it does nothing.
class DenkiIsuSwitchInteractive : public Interactable {
public:
    bool IsInteractionReady() const override { return true; }
    void Interact() {}
};

}  // namespace kiramo
