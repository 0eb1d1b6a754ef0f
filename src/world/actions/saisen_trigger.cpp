/*
 * Raises and lowers the hub's offer of an offering as the player's body comes and goes. The
 * offering itself is left to the hub, so the two share only its flag and the player's money.
 */
#include "world/actions/saisen_trigger.h"

#include "characters/character_status.h"
#include "core/hub/system_manager.h"
#include "platform/character/inventory.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
/// The player's own body, and not a sensing trigger that it carries.
bool IsPlayersBody(const Collider& other) {
    return !other.IsTrigger() && other.Object().tag == "Player";
}
}  // namespace

void SaisenTrigger::OnTriggerEnter(const Collider& other) {
    if (!IsPlayersBody(other)) return;
    const Ref<SystemManager> hub = SystemManager::Instance;
    // Money equal to the price is enough. It is counted only on entry, so money gained inside
    // counts from the next entry.
    if (!hub || !hub->m_CharacterStatus || hub->m_CharacterStatus->Money < SystemManager::kSaisenOffering) return;
    hub->Action_SaisenON = true;
    if (const Ref<Inventory> inventory = other.Object().GetInParents<Inventory>()) inventory->Unequip();
}

void SaisenTrigger::OnTriggerExit(const Collider& other) {
    if (!IsPlayersBody(other)) return;
    const Ref<SystemManager> hub = SystemManager::Instance;
    if (!hub) return;
    // The money is not asked about again: it may have changed inside, and the offer must go in any
    // case.
    hub->ResetAbilityIndicatorShare();
    hub->Action_SaisenON = false;
}

}  // namespace kiramo
