#pragma once

#include "platform/scene/component.h"

namespace kiramo {

/// The handlers of the settings' switches. Each sits on the object of its switch, is bound to the switch's change
/// and reads the switch it sits on.
class ToggleSetting : public Component {
public:
    /// Hair physics on or off as the switch stands (SystemManager::HairPhysicsONOFF).
    void OnToggleHairPhysics();
};

}  // namespace kiramo
