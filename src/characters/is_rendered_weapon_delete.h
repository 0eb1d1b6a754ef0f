#pragma once

#include "platform/scene/component.h"

namespace kiramo {

/// On something that stays in the town only until the player has a rocket launcher: once the controlled playable
/// character owns one, the object switches itself off the next time it comes on screen.
class IsRenderedWeaponDelete : public Component {
public:
    void OnShown() override;
};

}  // namespace kiramo
