/*
 * Looks for a carried weapon before a start, lets the subclass change the hands in Started, and
 * asks to stop at the first MoveStep.
 */
#include "platform/character/abilities/next_weapon_ability.h"

#include <algorithm>

#include "platform/character/character_mover.h"
#include "platform/character/inventory.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

bool WeaponInHandAbility::CanStart() {
    const Ref<Inventory> inventory = Object().Get<Inventory>();
    return inventory && std::ranges::any_of(inventory->Entries(), [](const Inventory::Entry& entry) {
               // An entry whose count has fallen to 0 does not count as carried.
               return entry.kind.IsWeapon() && entry.count > 0;
           });
}

bool WeaponInHandAbility::MoveStep() {
    Mover().TryStopAbility(*this);
    return true;
}

void NextWeaponAbility::Started() {
    // Relies on the Inventory that CanStart checked for.
    Object().Get<Inventory>()->NextWeapon();
}

}  // namespace kiramo
