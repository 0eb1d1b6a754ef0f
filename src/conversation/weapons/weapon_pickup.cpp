/*
 * Handles a weapon pickup from contact to the follow-up work. OnTriggerEnter finds the body behind
 * the collider and either refuses it or passes it to TryTake, which lets the base pickup hand over
 * the entries, then updates the weapon record and, for the player, the shop.
 */
#include "conversation/weapons/weapon_pickup.h"

#include <string>

#include "characters/student_manager/student_manager.h"
#include "core/hub/system_manager.h"
#include "core/save/save_game_manager.h"
#include "core/sound/sound_manager.h"
#include "core/text/localize.h"
#include "platform/character/abilities/pick_up_ability.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
// A collider may belong to a body on another object, and the ability, inventory and tag are looked
// up on the body's object.
SceneObject& BodyOf(const Collider& collider) {
    const Ref<PhysicsBody> body = collider.Body();
    return body ? body->Object() : collider.Object();
}

void Refuse() {
    // Sound and message are independent: either still comes when the other's manager is absent.
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlaySe("buis");
    const Ref<Localize> texts = Localize::Instance();
    if (const Ref<SystemManager> hub = SystemManager::Instance)
        hub->MessageAdd(texts ? texts->FindKey("Can not equip") : std::string("Can not equip"));
}
}  // namespace

bool WeaponPickup::TryTake(SceneObject& taker) {
    const Ref<Inventory> inventory = taker.Get<Inventory>();
    if (!inventory) return false;
    // A taker who may not pick up is refused, and nothing more.
    if (const Ref<PickUpAbility> ability = taker.Get<PickUpAbility>(); !ability || !ability->IsEnabled())
        return ItemPickup::TryTake(taker);
    // A used-up pickup gives nothing, but the weapon record and the shop are seen to all the same.
    const bool took = ItemPickup::TryTake(taker);
    // The record is checked after the base call, so that it sees the entries just added to the
    // inventory.
    const Ref<SystemManager> hub = SystemManager::Instance;
    if (const Ref<SaveGameManager> save = SaveGameManager::Instance; save && hub)
        save->CheckHasWeapon(*inventory, hub->GetPlayerNum(taker));
    if (taker.tag != "Player") return took;
    // Visibility is tested before WeaponShopCheck runs, so the pickup that brings the clerk out
    // still shows the notice, and those taken while the clerk is out do not.
    if (const Ref<StudentManager> roster = StudentManager::Instance; roster && !roster->isVisibleWeaponShop()) {
        roster->WeaponShopCheck();
        const Ref<Localize> texts = Localize::Instance();
        if (hub) hub->ShowEventNotice(texts ? texts->FindEvent(kShopNotice) : std::string(kShopNotice));
    }
    return took;
}

void WeaponPickup::OnTriggerEnter(const Collider& other) {
    // Only solid colliders count, so a trigger zone carried by a character does not set off the
    // pickup.
    if (!IsEnabled() || other.IsTrigger()) return;
    SceneObject& taker = BodyOf(other);
    const Ref<PickUpAbility> ability = taker.Get<PickUpAbility>();
    if (!ability) return;
    if (!ability->IsEnabled()) {
        if (taker.tag == "Player") Refuse();
        return;
    }
    // With takeOnContact off, touching the pickup takes nothing, though a player with the ability
    // switched off has already been refused above.
    if (takeOnContact) TryTake(taker);
}

}  // namespace kiramo
