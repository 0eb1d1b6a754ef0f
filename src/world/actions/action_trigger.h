#pragma once

#include "characters/controller/generic_action.h"
#include "platform/scene/component.h"

namespace kiramo {

/// Offers the player's body an action while it stands inside: its generic action is armed with `atype` on entering
/// and disarmed on leaving, whatever other trigger it still stands in.
class ActionTrigger : public Component {
public:
    GenericAction::Type atype = GenericAction::Type::None;

    void OnTriggerEnter(const Collider& other) override;
    void OnTriggerExit(const Collider& other) override;
};

/// By the dumbbells: offers training with them.
class DanbelTrigger : public Component {
public:
    void OnTriggerEnter(const Collider& other) override;
    void OnTriggerExit(const Collider& other) override;
};

}  // namespace kiramo
