/*
 * Brings the beach party in and takes it away again, driven by CharacterBeginCheck, which holds
 * the hub's time and position against the window and the sand. Inside both, PartyRoutine puts the
 * props back on the poses that OnWake saved, makes three hidden templates and lets Bring fill one
 * point after another. Showed is raised as the routine starts, so later checks leave a party in
 * progress alone. OnFrame then watches the Health list that Bring filled and grants the trophy,
 * while CharacterHide stops the routine before it empties the lists.
 */
#include "world/events/beach_party.h"

#include <algorithm>

#include "characters/controller/generic_anime.h"
#include "characters/ragdoll/ragdoll_generater.h"
#include "characters/ragdoll/ragdoll_manager.h"
#include "conversation/chat_event.h"
#include "core/hub/system_manager.h"
#include "core/trophies/trophy_manager.h"
#include "platform/character/character_mover.h"
#include "platform/character/health.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "world/events/event_convention.h"

namespace kiramo {

namespace {
/// The ragdoll template body a party template falls with: the two men's first, the woman's after.
Ref<SceneObject> RagdollFor(std::size_t person) {
    const Ref<RagdollManager>& manager = RagdollManager::Instance;
    if (!manager) return {};
    return person == 2 ? manager->RagdollGirlAltRig : manager->RagdollBoyAltRig;
}

void Pose(const Ref<SceneObject>& set, const Vec3& position, const Quat& rotation) {
    if (set) set->transform.SetPose(position, rotation);
}
}  // namespace

// Every bound is strict: x = 177 or z = -245 is already off the beach. Height has a floor but no
// ceiling.
bool BeachBBQManager::OnBeach(float x, float y, float z) {
    // The sand's back edge bounds it to the north; the sea's depths to the south.
    return -290 < x && x < 177 && y > -245 && -357 < z && z < -245;
}

void BeachBBQManager::OnWake() {
    Instance = *this;
    for (const Ref<SceneObject>& set : ParasolSet) {
        // A missing set still gets an entry, so that the pose lists keep the same indices as the
        // sets and PartyRoutine can read them by i.
        ParasolSetPos.push_back(set ? set->transform.Position() : Vec3{});
        ParasolSetRotate.push_back(set ? set->transform.Rotation() : Quat{});
    }
    for (const Ref<SceneObject>& set : KusiSet) {
        KusiSetPos.push_back(set ? set->transform.Position() : Vec3{});
        KusiSetRotate.push_back(set ? set->transform.Rotation() : Quat{});
    }
    SetEnabled(false);
}

void BeachBBQManager::OnDestroy() {
    // A manager that has already been replaced leaves its successor registered.
    if (Instance.Get() == this) Instance = {};
}

void BeachBBQManager::CharacterBeginCheck() {
    const Ref<SystemManager>& hub = SystemManager::Instance;
    if (!hub) return;
    if (EventConvention::InWindow(hub->GameTime, static_cast<float>(kBeginTime), static_cast<float>(kEndTime))) {
        if (!EventBegined) {
            EventBegined = true;
            if (const Ref<TrophyManager> trophies = TrophyManager::Instance();
                !trophies || !trophies->MissionCheck(Trophy::ID::Event_PartyPeople))
                EventConvention::PostNotice(std::string(kNotice), kBeginTime, kEndTime);
        }
        if (OnBeach(hub->Mx, hub->My, hub->Mz)) CharacterShow();
    } else if (Showed) {
        CharacterHide();
    }
}

void BeachBBQManager::CharacterShow() {
    if (Showed) return;
    StartRoutine("CharacterShow", PartyRoutine());
}

Routine BeachBBQManager::PartyRoutine() {
    if (Showed) co_return;
    Showed = true;
    EventBegined = true;
    for (std::size_t i = 0; i < ParasolSet.size(); ++i) {
        if (const Ref<SceneObject>& set = ParasolSet[i]) {
            Pose(set, ParasolSetPos[i], ParasolSetRotate[i]);
            set->SetActive(true);
        }
        co_await Seconds(kSetWait);
    }
    for (std::size_t i = 0; i < KusiSet.size(); ++i) {
        if (const Ref<SceneObject>& set = KusiSet[i]) {
            // Moved while switched off and then switched on afresh, even when an earlier party
            // left it out.
            set->SetActive(false);
            Pose(set, KusiSetPos[i], KusiSetRotate[i]);
            set->SetActive(true);
        }
        co_await Seconds(kSetWait);
    }

    // The three templates, made hidden; the first three points take them, the rest copies of them.
    Human.clear();
    const std::string* paths[kTemplates] = {&ManTankFilePath, &ManLightFilePath, &WomanFilePath};
    for (std::size_t t = 0; t < kTemplates; ++t) {
        const Ref<SceneObject> made =
            Templates::Find(*paths[t]) ? Ref<SceneObject>(Templates::Spawn(*paths[t], Object())) : Ref<SceneObject>{};
        if (made) {
            made->SetActive(false);
            if (const Ref<RagdollGenerater> ragdoll = made->Get<RagdollGenerater>()) ragdoll->RagdollSet(RagdollFor(t));
        }
        // Pushed even when empty: slot t must stay template t, as Bring finds the originals by k %
        // 3 and expects index k to be the next free one.
        Human.push_back(made);
        co_await Seconds(kTemplateWait);
    }
    for (std::size_t k = 0; k < HumanTrm.size() && k < kMostPeople; ++k) {
        Bring(k);
        co_await Seconds(kPersonWait);
    }
    SetEnabled(true);
}

// Must be called for k = 0, 1, 2 and on without a gap, since each copy is appended and then read
// back as Human[k]. With k = 7 the copy is of Human[1] and greets with srfTxt[2]; k stays below
// 12, so the greeting index stops at 3.
void BeachBBQManager::Bring(std::size_t k) {
    if (k >= kTemplates) {
        const Ref<SceneObject> original = Human[k % kTemplates];
        Human.push_back(original ? Ref<SceneObject>(Clone(*original, Object())) : Ref<SceneObject>{});
    }
    const Ref<SceneObject> person = Human[k];
    const Ref<Transform>& point = HumanTrm[k];
    if (!person || !point) return;
    if (k >= kTemplates)
        if (const Ref<ChatEvent> speech = person->Get<ChatEvent>()) speech->str_Aisatu = srfTxt[k / kTemplates];
    EventConvention::TagByFriendlyFire(*person);
    person->transform.SetPose(point->Position(), point->Rotation());
    person->SetActive(true);
    const Ref<CharacterMover> mover = person->Get<CharacterMover>();
    if (const Ref<GenericAnime> dance = person->Get<GenericAnime>(); mover && dance) mover->TryStartAbility(*dance);
    if (const Ref<Health> health = person->Get<Health>()) m_EnemyHealth.push_back(health);
}

void BeachBBQManager::OnFrame() {
    // Clear also covers a second party in the same stay: PartyRoutine switches the manager on
    // again, and this test keeps the trophy from being granted twice.
    if (Clear || std::ranges::find(kPollSlots, *SystemManager::FrameCnt) == std::end(kPollSlots)) return;
    if (!EventConvention::AllDown(m_EnemyHealth)) return;
    if (const Ref<TrophyManager> trophies = TrophyManager::Instance())
        trophies->MissionClear(Trophy::ID::Event_PartyPeople);
    Clear = true;
    SetEnabled(false);
}

void BeachBBQManager::CharacterHide() {
    // Stopped first, or a routine still waiting between two people would go on adding to the lists
    // emptied below.
    StopRoutines("CharacterShow");
    for (const Ref<SceneObject>& person : Human) {
        if (!person) continue;
        if (const Ref<SystemManager>& hub = SystemManager::Instance) hub->BattleCntAdd(person, false);
        person->SetActive(false);
        Destroy(person);
    }
    Human.clear();
    m_EnemyHealth.clear();
    Showed = false;
}

}  // namespace kiramo
