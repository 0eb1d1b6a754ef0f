#pragma once

#include "platform/scene/component.h"

namespace kiramo {

class Transform;

/// The space before the shrine's offering box. The player's body that comes in with money enough to offer is offered
/// the offering (the hub's `Action_SaisenON`) and puts away what it holds; leaving takes the offer and its hint away.
/// The hub makes the offering itself, on "Action". One entry allows one offering.
class SaisenTrigger : public Component {
public:
    /// Where an offering would lie in the box; nothing reads it.
    Ref<Transform> ItemPoint;

    void OnTriggerEnter(const Collider& other) override;
    void OnTriggerExit(const Collider& other) override;
};

}  // namespace kiramo
