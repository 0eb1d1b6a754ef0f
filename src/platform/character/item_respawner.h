#pragma once

#include "platform/scene/component.h"

namespace kiramo {

/// Puts a pickup back in play: the ItemPickup on its object is full again and shown. Without one, the object is
/// simply shown again.
class ItemRespawner : public Component {
public:
    void Respawn();
};

}  // namespace kiramo
