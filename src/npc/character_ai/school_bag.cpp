// The school bag, beside the own desk or on the chest, and the way back into the school uniform.
#include "characters/character_base_manager/character_base_manager.h"
#include "characters/character_status.h"
#include "characters/controller/seats.h"
#include "conversation/items/pickups.h"
#include "core/hub/system_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/character/abilities/generic_animation.h"
#include "platform/character/character_mover.h"
#include "platform/character/character_player_input.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

// Does nothing until both the seat and the bag are known. The bag is parented first because its
// pose is local to the seat.
void CharacterAI::KabanOku() {
    if (!m_MySeat || !KabanTrm) return;
    SceneObject& bag = KabanTrm->Object();
    bag.SetParent(m_MySeat->Object());
    bag.transform.SetLocalPose(isPlayerChara ? kBagAtSeatPlayable : kBagAtSeat, FromEuler(kBagAtSeatEuler));
    m_SittingSeat = m_MySeat;
}

// Stores seat and bag before calling the version above, which reads both from the fields.
void CharacterAI::KabanOku(SitObject& myseat, Transform& kabantrm) {
    m_MySeat = myseat;
    KabanTrm = kabantrm;
    KabanOku();
    // A player's bag can be picked up again from beside the desk.
    const Ref<CharacterPlayerInput> input = Object().Get<CharacterPlayerInput>();
    // The rest is only for a playable character under active input; for others the bag is now
    // simply in place.
    if (!isPlayerChara || !input || !input->IsEnabled()) return;
    // Only sphere-shaped colliders are switched on; the others keep their state.
    for (const Ref<Collider>& collider : kabantrm.Object().GetAll<Collider>())
        if (collider->ShapeAs<SphereShape>()) collider->SetEnabled(true);
    // Clearing Got lets the trigger count the bag as not yet taken.
    if (const Ref<ItemGetTrigger> pickup = kabantrm.Object().Get<ItemGetTrigger>()) pickup->Got = false;
    if (m_CharacterStatus) m_CharacterStatus->EquipSubItemShoulderR = CharacterStatus::kEquipNone;
    if (SystemManager::Instance) SystemManager::Instance->Tpad_ChangeButtonVisible_Put(false);
}

// Hangs the bag on the chest; m_MySeat must be set even though the bag is leaving it.
void CharacterAI::KabanToru() {
    if (!m_MySeat || !KabanTrm || !CharacterChestT) return;
    SceneObject& bag = KabanTrm->Object();
    bag.SetParent(CharacterChestT->Object());
    bag.transform.SetLocalPose(kBagAtChest, FromEuler(kBagAtChestEuler));
}

void CharacterAI::ResetCloth() {
    // A body that is its own uniform's has nothing to change back from.
    if (!RestoreCloth || RestoreCloth.Get() == &Object()) return;
    const Ref<CharacterBaseManager> outfits = CharacterBaseManager::Instance;
    // The flag drops only if the change succeeds; without an outfit manager the character still
    // counts as changed.
    isClothChanged = !(outfits && outfits->ChangeCloth(Object(), CharacterBaseManager::Cloth::SeihukuB, RestoreCloth));
    SceneObject& restored = *RestoreCloth;
    const Ref<GenericAnimation> dance = restored.Get<GenericAnimation>();
    // Only the "DanceRotate" animation is stopped; another generic animation plays on.
    if (dance && dance->IsActive() && dance->upperBodyState == "DanceRotate")
        if (const Ref<CharacterMover> mover = restored.Get<CharacterMover>()) mover->TryStopGenericAnime();
    // Each body has its own brain and flag, so the restored body's is cleared separately.
    if (const Ref<CharacterAI> brain = restored.Get<CharacterAI>()) brain->isClothChanged = false;
}

}  // namespace kiramo
