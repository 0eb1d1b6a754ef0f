/*
 * Toggles what the hands hold through the Inventory alone, keeping only the name of the weapon put
 * away, so that the next start can ask for it again.
 */
#include "platform/character/abilities/holster_ability.h"

#include "platform/character/inventory.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

void HolsterAbility::Started() {
    Inventory& inventory = *Object().Get<Inventory>();
    if (!inventory.PrimaryName().empty()) {
        *putAway_ = inventory.PrimaryName();
        // The name is saved before this, while the weapon is still the primary one.
        inventory.Unequip();
        return;
    }
    if (inventory.Equip(*putAway_)) return;
    for (const Inventory::Entry& entry : inventory.Entries())
        if (entry.kind.IsWeapon() && entry.count > 0 && inventory.Equip(entry.kind.name)) return;
}

}  // namespace kiramo
