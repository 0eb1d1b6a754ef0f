#pragma once

#include "platform/scene/component.h"

namespace kiramo {

/// Marks one of the player's own cars: a wreck of it is never put away.
class IsMyCar : public Component {};

}  // namespace kiramo
