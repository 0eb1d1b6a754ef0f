/*
 * Spawns two skeletons from templates when the player enters a fixed box, waits until both are
 * down, then grants the trophy and removes those off screen. CharacterBeginCheck starts
 * ShowRoutine, which collects their healths and visibility switches one skeleton at a time;
 * OnFrame works from those lists. The component is enabled only after the last spawn, and it
 * disables itself once the clearing is done.
 */
#include "world/events/waterway_skeletons.h"

#include <algorithm>

#include "characters/character_status.h"
#include "characters/controller/character_respawner.h"
#include "characters/is_rendered.h"
#include "characters/ragdoll/ragdoll_generater.h"
#include "conversation/chat_event.h"
#include "core/hub/system_manager.h"
#include "core/trophies/trophy_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/character/health.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "world/events/event_convention.h"

namespace kiramo {

// The bounds are strict, and y has only an upper one: (290, 1, 60) is inside, while the same spot
// at y 2 is out, so passing overhead does not count.
bool SuiroGaikotuManager::InWaterway(float x, float y, float z) {
    return 274.6f < x && x < 307.2f && y < 1.4f && 42 < z && z < 93.6f;
}

void SuiroGaikotuManager::OnWake() {
    Instance = *this;
    SetEnabled(false);
}

void SuiroGaikotuManager::OnDestroy() {
    if (Instance.Get() == this) Instance = {};
}

void SuiroGaikotuManager::CharacterBeginCheck() {
    const Ref<SystemManager>& hub = SystemManager::Instance;
    if (hub && InWaterway(hub->Mx, hub->My, hub->Mz) && !Showed) CharacterShow();
}

void SuiroGaikotuManager::CharacterShow() {
    StartRoutine("CharacterShow", ShowRoutine());
}

Routine SuiroGaikotuManager::ShowRoutine() {
    if (!EventConvention::EnemiesAllowed()) co_return;
    // Set before the first wait, so checks made while the skeletons are still coming do not start
    // another spawn. A refusal above leaves it false, which is what lets a later visit try again.
    Showed = true;
    m_EnemyRendered.clear();
    for (const std::string& path : HoneoName) {
        if (Templates::Find(path)) {
            SceneObject& skeleton = Templates::Spawn(path);
            HoneoObj.push_back(skeleton);
            skeleton.SetActive(true);
            if (const Ref<ChatEvent> speech = skeleton.Get<ChatEvent>()) speech->SetEnabled(true);
            if (const Ref<Collider> capsule = skeleton.Get<Collider>()) capsule->SetEnabled(true);
            if (const Ref<Health> health = skeleton.Get<Health>()) m_EnemyHealth.push_back(health);
            // Where the template stands it, in the world.
            if (ParentTrm) skeleton.SetParent(ParentTrm->Object());
            if (const Ref<CharacterAI> brain = skeleton.Get<CharacterAI>()) brain->SetEnabled(true);
            m_EnemyRendered.push_back(skeleton.GetInChildren<IsRendered>(Search::IncludeInactive));
            if (const Ref<RagdollGenerater> ragdoll = skeleton.Get<RagdollGenerater>()) ragdoll->RagdollSet(Ragdoll);
        }
        co_await Seconds(kSpawnWait);
    }
    // Enabled last: between the two spawns the list holds one health only, and that skeleton's
    // fall would otherwise pass for both being down.
    SetEnabled(true);
}

void SuiroGaikotuManager::OnFrame() {
    if (std::ranges::find(kPollSlots, *SystemManager::FrameCnt) == std::end(kPollSlots)) return;
    if (!HoneoGoldClear) {
        if (!EventConvention::AllDown(m_EnemyHealth)) return;
        if (const Ref<TrophyManager> trophies = TrophyManager::Instance())
            trophies->MissionClear(Trophy::ID::SuiroGaikotu);
        HoneoGoldClear = true;
    }
    // Those out of sight go; one in sight stays where it fell.
    for (const Ref<IsRendered>& seen : m_EnemyRendered) {
        if (!seen || seen->_isRendered) continue;
        // The switch may sit on a child of the skeleton, so the climb to the status finds the
        // whole character to remove.
        const Ref<CharacterStatus> owner = seen->Object().GetInParents<CharacterStatus>();
        Destroy(owner ? Ref<SceneObject>(owner->Object()) : Ref<SceneObject>(seen->Object()));
    }
    // This makes the clearing a single pass: a body in sight now is not removed when it later
    // leaves the view.
    SetEnabled(false);
}

void SuiroGaikotuManager::CharacterHide() {
    StopRoutines("CharacterShow");
    const Ref<SystemManager>& hub = SystemManager::Instance;
    for (std::size_t i = 0; i < HoneoObj.size(); ++i) {
        const Ref<SceneObject>& skeleton = HoneoObj[i];
        if (!skeleton) continue;
        if (const Ref<CharacterAI> brain = skeleton->Get<CharacterAI>()) brain->SetEnabled(false);
        if (hub) hub->BattleCntAdd(skeleton, false);
        if (const Ref<CharacterRespawner> respawner = skeleton->Get<CharacterRespawner>();
            respawner && i < HoneoPoints.size() && HoneoPoints[i])
            respawner->SpawnLocal(HoneoPoints[i]->Position(), HoneoPoints[i]->Rotation());
        skeleton->SetActive(false);
    }
    m_EnemyHealth.clear();
    Showed = false;
}

}  // namespace kiramo
