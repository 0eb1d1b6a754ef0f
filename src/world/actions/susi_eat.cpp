/*
 * Deals with the served sushi in two separate ways: the trigger arms the player's generic action
 * while the player is near, and the interactable waits for its use event and hides the sushi.
 */
#include "world/actions/susi_eat.h"

#include "characters/controller/generic_action.h"
#include "core/hub/system_manager.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

void SusiEatTrigger::OnTriggerEnter(const Collider& other) {
    SceneObject& body = other.Object();
    if (body.tag != "Player" || !SushiObj || !SushiObj->IsActive()) return;
    const Ref<GenericAction> action = body.Get<GenericAction>();
    if (!action) return;
    action->type = GenericAction::Type::EatSushi;
    action->StopOnSitEnd = true;
    // The action gets the sushi itself as its object, not the holder that this trigger is on.
    action->DisableObject = SushiObj;
}

void SusiEatTrigger::OnTriggerExit(const Collider& other) {
    SceneObject& body = other.Object();
    if (body.tag != "Player") return;
    if (const Ref<GenericAction> action = body.Get<GenericAction>()) action->type = GenericAction::Type::None;
}

bool SusiEat::IsInteractionReady() const {
    const Ref<SystemManager> hub = SystemManager::Instance;
    return Susi && Susi->IsActive() && hub && hub->isCharacterSitting;
}

// Tests only that there is sushi, so a caller must ask IsInteractionReady first.
void SusiEat::Interact() {
    if (Susi) Susi->SetActive(false);
}

void SusiEat::OnWake() {
    // Readiness is asked when the event comes, since the sushi may be gone or the player standing
    // by then.
    Listen(Object(), UseEvent(), *this, [this](const Ref<SceneObject>&) {
        if (IsInteractionReady()) Interact();
    });
}

}  // namespace kiramo
