#pragma once

#include "platform/scene/component.h"

namespace kiramo {

/// A car of the scene starts parked and harmless: its controls, engine and input off, its body held still and its
/// hits off.
class VehicleDisabler : public Component {
public:
    void OnFirstFrame() override;
};

}  // namespace kiramo
