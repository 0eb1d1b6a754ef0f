#pragma once

#include "characters/character_status.h"
#include "platform/character/interactable.h"
#include "platform/scene/component.h"

namespace kiramo {

class Transform;

/// On the sushi counter's plate holder: the player who comes in while the sushi is served is offered to eat it with
/// the sushi motion, the action ending when the player stands up; leaving takes the offer back. What the plate does
/// to the eater is the player's `Event_EatType`, set when it was served.
class SusiEatTrigger : public Component {
public:
    using Type = SusiEatType;

    Ref<SceneObject> SushiObj;
    Type type = Type::Tokujou;  ///< The plate served, which the chef sets.

    void OnTriggerEnter(const Collider& other) override;
    void OnTriggerExit(const Collider& other) override;
};

/// The sushi before a seated player, to be taken with "Action": it can be used while it is shown and the player
/// sits, and using it clears it away.
class SusiEat : public Interactable {
public:
    Ref<SceneObject> Susi;
    Ref<SceneObject> Hasi;
    Ref<Transform> HandR, HasiPosition;  ///< Nothing reads them.

    bool IsInteractionReady() const override;
    void Interact();

    void OnWake() override;
};

}  // namespace kiramo
