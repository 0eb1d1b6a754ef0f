#include "platform/character/abilities/holster_ability.h"

#include <algorithm>

#include "platform/character/character_mover.h"
#include "platform/character/inventory.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

bool HolsterAbility::CanStart() {
    const Ref<Inventory> inventory = Object().Get<Inventory>();
    return inventory && std::ranges::any_of(inventory->Entries(), [](const Inventory::Entry& entry) {
               return entry.kind.IsWeapon() && entry.count > 0;
           });
}

void HolsterAbility::Started() {
    Inventory& inventory = *Object().Get<Inventory>();
    if (!inventory.PrimaryName().empty()) {
        *putAway_ = inventory.PrimaryName();
        inventory.Unequip();
        return;
    }
    if (inventory.Equip(*putAway_)) return;
    for (const Inventory::Entry& entry : inventory.Entries())
        if (entry.kind.IsWeapon() && entry.count > 0 && inventory.Equip(entry.kind.name)) return;
}

bool HolsterAbility::MoveStep() {
    Mover().TryStopAbility(*this);
    return true;
}

}  // namespace kiramo
