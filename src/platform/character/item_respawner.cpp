/*
 * Leaves the work to the pickup's Restock where there is one, since switching the object on alone
 * would leave it depleted.
 */
#include "platform/character/item_respawner.h"

#include "platform/character/item_pickup.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

void ItemRespawner::Respawn() {
    if (const Ref<ItemPickup> pickup = Object().Get<ItemPickup>())
        pickup->Restock();
    else
        Object().SetActive(true);
}

}  // namespace kiramo
