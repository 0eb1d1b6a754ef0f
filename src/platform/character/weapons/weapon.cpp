/*
 * Finds a weapon's holder through the nearest Inventory above it, and on the first frame switches
 * off a weapon whose kind is not the primary item.
 */
#include "platform/character/weapons/weapon.h"

#include "platform/character/inventory.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

SceneObject& Weapon::Holder() const {
    const Ref<Inventory> inventory = HolderInventory();
    return inventory ? inventory->Object() : Object().Root();
}

void Weapon::OnFirstFrame() {
    const Ref<Inventory> inventory = HolderInventory();
    // Without an inventory above it, the weapon stays on.
    if (!kind.empty() && inventory && inventory->PrimaryName() != kind) Object().SetActive(false);
}

Ref<Inventory> Weapon::HolderInventory() const {
    return Object().GetInParents<Inventory>();
}

}  // namespace kiramo
