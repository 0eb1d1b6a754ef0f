#pragma once

#include "platform/scene/component.h"

namespace kiramo {

/// Hides its object in the touch edition of the game, which this is.
class HidebyOS : public Component {
public:
    bool ON = true;
    bool Android = false;
    bool iOS = false;  ///< Has no effect.

    void OnWake() override;
};

}  // namespace kiramo
