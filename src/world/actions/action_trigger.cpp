/*
 * Arms the player's generic action on entry and sets it back to None on exit. Both triggers find
 * that action in the same way and differ only in the type they arm.
 */
#include "world/actions/action_trigger.h"

#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
/// The generic action of the player's own body, if that is what came or went.
Ref<GenericAction> PlayersAction(const Collider& other) {
    // Triggers that the player carries are passed over, so that their reach neither arms nor
    // disarms. The action must be on the collider's own object.
    if (other.IsTrigger() || other.Object().tag != "Player") return {};
    return other.Object().Get<GenericAction>();
}
}  // namespace

void ActionTrigger::OnTriggerEnter(const Collider& other) {
    if (const Ref<GenericAction> action = PlayersAction(other)) action->type = atype;
}

void ActionTrigger::OnTriggerExit(const Collider& other) {
    if (const Ref<GenericAction> action = PlayersAction(other)) action->type = GenericAction::Type::None;
}

void DanbelTrigger::OnTriggerEnter(const Collider& other) {
    if (const Ref<GenericAction> action = PlayersAction(other)) action->type = GenericAction::Type::Danberu;
}

void DanbelTrigger::OnTriggerExit(const Collider& other) {
    if (const Ref<GenericAction> action = PlayersAction(other)) action->type = GenericAction::Type::None;
}

}  // namespace kiramo
