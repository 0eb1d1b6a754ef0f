/*
 * Stages a timed swarm around one original moth. CharacterBeginCheck compares place and time with
 * Showed and starts either the show routine or the hide. The routine swaps the clerk's greeting,
 * shields the shop and fills GaS and m_Health with pooled copies, then turns on the frame update,
 * which polls m_Health until all are down. Clearing and hiding both give back the greeting and the
 * shop's damage, and hiding also empties the two lists for the next show.
 */
#include "world/events/moth_swarm.h"

#include <algorithm>

#include "characters/character_status.h"
#include "conversation/chat_event.h"
#include "conversation/shops/shopping.h"
#include "core/hub/system_manager.h"
#include "core/text/localize.h"
#include "core/trophies/trophy_manager.h"
#include "platform/character/health.h"
#include "platform/scene/pool.h"
#include "platform/scene/scene_object.h"
#include "world/events/event_convention.h"
#include "world/events/moth.h"

namespace kiramo {

bool GaAI_GotoPoints::InStore(float x, float y, float z) {
    return -18.4f < x && x < 24 && y > -1 && -46.1f < z && z < 2.5f;
}

void GaAI_GotoPoints::OnWake() {
    Instance = *this;
}

void GaAI_GotoPoints::OnDestroy() {
    // A newer instance may have taken the place already, and it must not be wiped by the old one
    // going.
    if (Instance.Get() == this) Instance = {};
}

void GaAI_GotoPoints::CharacterBeginCheck() {
    const Ref<SystemManager>& hub = SystemManager::Instance;
    // Outside the store neither branch below runs, so a swarm still out at 17:00 waits for the
    // player's next visit.
    if (!hub || !InStore(hub->Mx, hub->My, hub->Mz)) return;
    const bool inWindow =
        EventConvention::InWindow(hub->GameTime, static_cast<float>(kBeginTime), static_cast<float>(kEndTime));
    if (inWindow && !Showed) CharacterShow();
    if (!inWindow && Showed) CharacterHide();
}

void GaAI_GotoPoints::CharacterShow() {
    StartRoutine("CharacterShow", ShowRoutine());
}

Routine GaAI_GotoPoints::ShowRoutine() {
    // Showed is still false on this exit, so a later check tries again.
    if (!EventConvention::EnemiesAllowed()) co_return;
    if (const Ref<TrophyManager> trophies = TrophyManager::Instance();
        !trophies || !trophies->MissionCheck(Trophy::ID::Event_Ga))
        EventConvention::PostNotice(std::string(kNotice), kBeginTime, kEndTime);
    // Set before the first wait, so that a check made while the moths are still coming in does not
    // start a second show.
    Showed = true;
    SwitchShopDamage(false);
    if (const Ref<ChatEvent> speech = Clerk ? Clerk->Get<ChatEvent>() : Ref<ChatEvent>{}) {
        // The old greeting has to be saved before the next line overwrites it, as
        // AisatuResetInvoke has no other source for it.
        AisatuBU = speech->str_Aisatu;
        speech->str_Aisatu = kSwarmGreeting;
    }
    if (!GaObj) co_return;

    if (const Ref<Health> health = GaObj->Get<Health>()) m_Health.push_back(health);
    Vec3 at = GaObj->transform.Position();
    const Ref<SceneObject> parent = GaParentTrm ? Ref<SceneObject>(GaParentTrm->Object()) : Ref<SceneObject>{};
    // GaObj is tested again after each wait because it may have gone meanwhile. The first copy
    // takes the original's place; the tenth stands 2.7 further along z.
    for (int n = 0; n < Max && GaObj; ++n) {
        SceneObject& copy = Pool::Take(*GaObj, at, {}, parent);
        // A copy that comes back from the pool may have died in an earlier show.
        if (const Ref<GaAI_Conveni> moth = copy.Get<GaAI_Conveni>()) moth->Reset();
        at.z += kSpawnStep;
        if (const Ref<Health> health = copy.Get<Health>()) m_Health.push_back(health);
        GaS.push_back(copy);
        co_await Seconds(kSpawnWait);
    }
    // The poll is switched on after the last copy, since a list still filling could look all down.
    SetEnabled(true);
}

void GaAI_GotoPoints::OnFrame() {
    if (GameClear || std::ranges::find(kPollSlots, *SystemManager::FrameCnt) == std::end(kPollSlots)) return;
    if (!EventConvention::AllDown(m_Health)) return;
    if (const Ref<TrophyManager> trophies = TrophyManager::Instance()) trophies->MissionClear(Trophy::ID::Event_Ga);
    // Nothing here sets this back, so a later show brings moths but no second trophy or thanks.
    GameClear = true;
    SetEnabled(false);
    if (Clerk) ThankPlayer();
}

void GaAI_GotoPoints::ThankPlayer() {
    CallLater("AisatuResetInvoke", kGreetingBackSeconds, [this] { AisatuResetInvoke(); });
    const Ref<SystemManager>& hub = SystemManager::Instance;
    if (const Ref<CharacterStatus> status = Clerk->Get<CharacterStatus>()) {
        if (hub && hub->m_CharacterStatus) status->AddLike(hub->m_CharacterStatus->ID, kThanksLike);
        status->SetShapeSmile(0);
    }
    if (const Ref<ChatEvent> speech = Clerk->Get<ChatEvent>()) {
        const Ref<Localize> texts = Localize::Instance();
        speech->Chat(texts ? texts->FindChat(kThanks) : std::string(kThanks), kThanksHearing);
    }
    SwitchShopDamage(true);
}

void GaAI_GotoPoints::AisatuResetInvoke() {
    if (const Ref<ChatEvent> speech = Clerk ? Clerk->Get<ChatEvent>() : Ref<ChatEvent>{}) speech->str_Aisatu = AisatuBU;
}

void GaAI_GotoPoints::CharacterHide() {
    for (const Ref<SceneObject>& copy : GaS)
        if (copy) Pool::Return(*copy);
    GaS.clear();
    m_Health.clear();
    AisatuResetInvoke();
    SwitchShopDamage(true);
    Showed = false;
    SetEnabled(false);
}

void GaAI_GotoPoints::SwitchShopDamage(bool on) {
    for (const Ref<ShopDestroyTrigger>& trigger : mShopDestroyTrigger)
        if (trigger) trigger->SetEnabled(on);
}

}  // namespace kiramo
