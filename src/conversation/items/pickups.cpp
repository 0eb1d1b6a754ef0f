/*
 * Turns walking or driving into something into a reward, and remembers which rewards are gone.
 * Each trigger first filters who touched it, then pays through the hub, the character's status or
 * its health, and marks, hides or destroys itself so that it does not pay again. The two managers
 * build on that: saving reads which listed objects are still switched on, and loading on the first
 * frame switches them to match the slot.
 */
#include "conversation/items/pickups.h"

#include <algorithm>

#include "characters/character_status.h"
#include "characters/controller/character_health.h"
#include "characters/desk_objects/desk_obj_manager.h"
#include "core/hub/system_manager.h"
#include "core/save/save_game_manager.h"
#include "core/sound/sound_manager.h"
#include "core/text/localize.h"
#include "core/trophies/trophy_manager.h"
#include "platform/animation/skeleton.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/save_store.h"

namespace kiramo {

namespace {
std::string Word(std::string_view key) {
    const Ref<Localize> texts = Localize::Instance();
    return texts ? texts->FindKey(key) : std::string(key);
}
void PlaySe(std::string_view name) {
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlaySe(name);
}

/// Copies the saved flags of the slot over `flags`, as many as both hold, and shows each pickup that is not taken.
void LoadFlags(const std::string& key, const std::vector<Ref<SceneObject>>& objects, std::vector<bool>& flags) {
    flags.resize(objects.size(), false);
    const Ref<SaveGameManager> save = SaveGameManager::Instance;
    if (!save || !save->LoadFlag) return;
    const std::string slotKey = key + save->SlotStr();
    if (!SaveStore::Has(slotKey)) return;
    const std::optional<std::vector<bool>> saved = SaveStore::Load<std::vector<bool>>(slotKey);
    if (!saved) return;
    std::copy_n(saved->begin(), std::min(saved->size(), flags.size()), flags.begin());
    // Being active and being taken are opposites, so equal values mean that the object contradicts
    // its flag and has to be switched.
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (objects[i] && objects[i]->IsActiveSelf() == flags[i]) objects[i]->SetActive(!flags[i]);
}

void SaveFlags(const std::string& key, const std::vector<Ref<SceneObject>>& objects, std::vector<bool>& flags) {
    const Ref<SaveGameManager> save = SaveGameManager::Instance;
    flags.resize(objects.size(), false);
    // A destroyed object counts as taken, which covers armour that removed itself. The object's
    // own switch is read, so a hidden parent does not make a pickup look taken.
    for (std::size_t i = 0; i < objects.size(); ++i) flags[i] = !objects[i] || !objects[i]->IsActiveSelf();
    if (save) SaveStore::Save(key + save->SlotStr(), flags);
}
}  // namespace

void ItemGetTrigger::OnTriggerEnter(const Collider& other) {
    // `Got` stops a second payment when several colliders of one body enter in turn.
    if (other.IsTrigger() || !IsEnabled() || Got) return;
    if (TagPlayer && other.Object().tag != "Player") return;
    const Ref<SystemManager> hub = SystemManager::Instance;
    // The collider may sit on a child of the character, so the status is looked for up through its
    // parents.
    const Ref<CharacterStatus> status = other.Object().GetInParents<CharacterStatus>();
    if (!hub || !status) return;
    SceneObject& toucher = status->Object();
    switch (type) {
        case ItemSub::Type::Money:
            hub->MoneyAddPay(amount, true, toucher);
            Got = true;
            Object().SetActive(false);
            break;
        case ItemSub::Type::Kaban: TakeBag(*status); break;
        default: {
            const Ref<ItemSub> item = Object().Get<ItemSub>();
            if (!item) return;
            // Its own record, not a copy, and past the limit of what can be carried.
            status->items->push_back(item);
            if (item->value <= 0 || Pickup) {
                PlaySe("itemg_pop1");
                // Others can take items too when `TagPlayer` is off; the message appears only if
                // the taker has the name of the controlled character.
                if (hub->m_Character && toucher.name == hub->m_Character->name)
                    hub->MessageAdd(Word("IGot1") + Word(item->Name) + Word("IGot2"));
            } else {
                // The price is paid as a negative sum: an item worth 300 adds -300.
                hub->MoneyAddPay(-item->value, true, toucher);
            }
            Got = true;
            Object().SetActive(false);
            break;
        }
    }
}

// Hangs the bag itself, not a copy, on the right shoulder. An occupied shoulder, or an object name
// with neither "Blue" nor "Pink", leaves the bag lying untouched. With both words in the name,
// blue wins.
void ItemGetTrigger::TakeBag(CharacterStatus& toucher) {
    if (toucher.EquipSubItemShoulderR != CharacterStatus::kEquipNone) return;
    SceneObject& bag = Object();
    const bool blue = bag.name.find("Blue") != std::string::npos;
    const bool pink = bag.name.find("Pink") != std::string::npos;
    if (!blue && !pink) return;
    // A carried bag must no longer fall or bump into things, so its physics body goes, and the box
    // collider with it.
    if (const Ref<PhysicsBody> body = bag.Get<PhysicsBody>()) {
        Destroy(Ref<Component>(*body));
        if (const Ref<Collider> box = FindCollider<BoxShape>(bag)) Destroy(Ref<Component>(*box));
    }
    const Ref<Skeleton> skeleton = toucher.Object().GetInChildren<Skeleton>(Search::IncludeInactive);
    const Ref<Transform> shoulder = skeleton ? skeleton->Find(Bone::RightShoulder) : Ref<Transform>{};
    const Ref<DeskObjManager> desk = DeskObjManager::Instance();
    if (shoulder && desk) {
        const DeskObjManager::Type kind = blue ? DeskObjManager::Type::KabanBoy : DeskObjManager::Type::KabanGirl;
        desk->GetObj(*shoulder, kind, true, toucher.Sex, bag);
        toucher.EquipSubItemShoulderR = static_cast<int>(kind);
    }
    Got = true;
    if (const Ref<Collider> sphere = FindCollider<SphereShape>(bag)) sphere->SetEnabled(false);
    // The button for putting the bag down belongs to the controlled character, so nobody else's
    // bag brings it up.
    if (const Ref<SystemManager> hub = SystemManager::Instance; hub && hub->m_CharacterStatus.Get() == &toucher)
        hub->Tpad_ChangeButtonVisible_Put(true);
}

void MoneyActiveTrigger::OnTriggerEnter(const Collider& other) {
    if (GotFlag) return;
    // Tested before `GotFlag` is set, so that someone arriving on foot does not use up a reward
    // meant for the car.
    if (CarOnly) {
        const Ref<SystemManager> hub = SystemManager::Instance;
        if (other.Object().tag != "Car" || !hub || !hub->DriveModeNow) return;
    }
    GotFlag = true;
    if (MoneyObj) MoneyObj->SetActive(true);
    if (const Ref<TrophyManager> trophies = TrophyManager::Instance())
        trophies->MissionClear(Trophy::ID::CarSchoolRoof);
}

void ShieldUpTrigger::OnTriggerEnter(const Collider& other) {
    if (other.IsTrigger() || other.Object().tag != "Player") return;
    const Ref<CharacterHealth> health = other.Object().GetInParents<CharacterHealth>();
    if (!health) return;
    // The new maximum first: a shield is held to the maximum it is given, and a first armour starts from none.
    health->SetMaxShield(static_cast<float>(SetMax));
    health->SetShield(static_cast<float>(amount));
    PlaySe("se_shield2");
    if (const Ref<SystemManager> hub = SystemManager::Instance) hub->MessageAdd(Word("アーマーを手に入れた！"));
    Destroy(Ref<SceneObject>(Object()));
}

void MoneyActiveManager::OnWake() {
    Instance = *this;
}
void MoneyActiveManager::OnDestroy() {
    if (Instance.Get() == this) Instance = {};
}
void MoneyActiveManager::OnFirstFrame() {
    LoadFlags("MoneyFlag", Moneys, MoneyFlag);
    // Disabling the component does not affect Save, which is called directly.
    SetEnabled(false);
}
void MoneyActiveManager::Save() {
    SaveFlags("MoneyFlag", Moneys, MoneyFlag);
}

void PickupItemActiveManager::OnWake() {
    Instance = *this;
}
void PickupItemActiveManager::OnDestroy() {
    if (Instance.Get() == this) Instance = {};
}
void PickupItemActiveManager::OnFirstFrame() {
    // The key differs from the money one, so both lists can live in the same slot without
    // overwriting each other.
    LoadFlags("IGetFlag", Items, IGetFlag);
    SetEnabled(false);
}
void PickupItemActiveManager::Save() {
    SaveFlags("IGetFlag", Items, IGetFlag);
}

}  // namespace kiramo
