#pragma once

#include "characters/controller/generic_action.h"
#include "platform/scene/component.h"

namespace kiramo {

/// On a dish, or where food is served: the player who comes in while it is shown is offered to eat or drink it, the
/// action ending when the player stands up. With `OnSit` the food belongs to the seat above it, which is offered too;
/// leaving then switches this trigger off, so that the table can take a new order.
class EatTrigger : public Component {
public:
    GenericAction::Type type = GenericAction::Type::None;
    bool OnSit = false;

    void OnTriggerEnter(const Collider& other) override;
    void OnTriggerExit(const Collider& other) override;
};

}  // namespace kiramo
