#pragma once

#include "platform/scene/component.h"

namespace kiramo {

class Collider;
class Transform;

/// A secret way: the player who steps into its trigger is warped to `WarpPoint` as the menu's warp does it.
class WarpTrigger : public Component {
public:
    Ref<Transform> WarpPoint;

    void OnTriggerEnter(const Collider& other) override;
};

}  // namespace kiramo
