#include "platform/character/item_pickup.h"

#include "platform/character/abilities/pick_up_ability.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
/// The body that a collider belongs to: the object of its PhysicsBody, or its own.
SceneObject& BodyOf(const Collider& collider) {
    const Ref<PhysicsBody> body = collider.Body();
    return body ? body->Object() : collider.Object();
}
}  // namespace

void ItemPickup::SetAmount(int amount) {
    for (Entry& entry : entries)
        if (!entry.kind.IsWeapon()) entry.amount = amount;
}

bool ItemPickup::TryTake(SceneObject& taker) {
    const Ref<PickUpAbility> ability = taker.Get<PickUpAbility>();
    if (!ability || depleted_) return false;
    if (!ability->IsEnabled()) {
        ability->refused.Emit(Ref<ItemPickup>(*this));
        return false;
    }
    const Ref<Inventory> inventory = taker.Get<Inventory>();
    if (!inventory) return false;
    // Rounds go in before the guns that fire them, so that a gun taken with its rounds comes loaded.
    for (const bool weapons : {false, true})
        for (const Entry& entry : entries)
            if (entry.kind.IsWeapon() == weapons) inventory->Add(entry.kind, entry.amount, entry.equip);
    depleted_ = true;
    ability->took.Emit(Ref<ItemPickup>(*this));
    Consume();
    return true;
}

void ItemPickup::Consume() {
    if (hideWhenDepleted) Object().SetActive(false);
}

void ItemPickup::Restock() {
    depleted_ = false;
    Object().SetActive(true);
}

void ItemPickup::OnTriggerEnter(const Collider& other) {
    if (!IsEnabled() || !takeOnContact || other.IsTrigger()) return;
    TryTake(BodyOf(other));
}

}  // namespace kiramo
