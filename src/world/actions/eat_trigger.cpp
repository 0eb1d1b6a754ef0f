/*
 * Fills in the player's generic action with what to eat and which object goes with it, and clears
 * both on exit. Food that belongs to a seat offers that seat in the same step.
 */
#include "world/actions/eat_trigger.h"

#include "characters/controller/seats.h"
#include "characters/controller/sit.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

void EatTrigger::OnTriggerEnter(const Collider& other) {
    SceneObject& body = other.Object();
    if (body.tag != "Player" || !Object().IsActive()) return;
    const Ref<GenericAction> action = body.Get<GenericAction>();
    if (!action) return;
    action->type = type;
    action->StopOnSitEnd = true;
    action->DisableObject = Object();
    if (!OnSit) return;
    // The search starts at the parent, so a dish without one offers no seat, though the food is
    // still offered.
    const Ref<SceneObject> above = Object().Parent();
    const Ref<SitObject> seat = above ? above->GetInParents<SitObject>() : Ref<SitObject>{};
    if (const Ref<Sit> sit = body.Get<Sit>(); sit && seat) sit->SetSitObject(*seat);
}

void EatTrigger::OnTriggerExit(const Collider& other) {
    SceneObject& body = other.Object();
    if (body.tag != "Player") return;
    if (const Ref<GenericAction> action = body.Get<GenericAction>()) {
        action->type = GenericAction::Type::None;
        action->DisableObject = nullptr;
    }
    // Once off, this trigger offers nothing until its collider is switched on again from
    // elsewhere.
    if (OnSit)
        if (const Ref<Collider> own = Object().Get<Collider>()) own->SetEnabled(false);
}

}  // namespace kiramo
