#include "platform/character/abilities/next_weapon_ability.h"

#include <algorithm>

#include "platform/character/character_mover.h"
#include "platform/character/inventory.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

bool NextWeaponAbility::CanStart() {
    const Ref<Inventory> inventory = Object().Get<Inventory>();
    return inventory && std::ranges::any_of(inventory->Entries(), [](const Inventory::Entry& entry) {
               return entry.kind.IsWeapon() && entry.count > 0;
           });
}

void NextWeaponAbility::Started() {
    Object().Get<Inventory>()->NextWeapon();
}

bool NextWeaponAbility::MoveStep() {
    Mover().TryStopAbility(*this);
    return true;
}

}  // namespace kiramo
