// The wake-up queue: those who died or went home for the night get up again at their wake-up time.
#include <algorithm>

#include "characters/character_status.h"
#include "characters/controller/character_health.h"
#include "characters/controller/character_respawner.h"
#include "characters/ragdoll/ragdoll_generater.h"
#include "characters/student_manager/student_manager.h"
#include "conversation/chat_event.h"
#include "core/hub/system_manager.h"
#include "npc/character_ai/character_ai.h"
#include "npc/character_ai_time.h"
#include "platform/character/character_mover.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

void StudentManager::AddWakeUpObj(const Ref<CharacterAI>& gAI) {
    if (!gAI || !gAI->Object().Get<CharacterRespawner>()) return;
    const SystemManager* hub = SystemManager::Instance ? &*SystemManager::Instance : nullptr;
    const int today = hub ? hub->day : 0;
    const float now = hub ? hub->GameTime : 0;
    gAI->WakeupDay = now < gAI->WakeupTime ? today : today + 1;
    WakeUp.push_back(gAI);
}

void StudentManager::OnFrame() {
    if (WakeUp.empty()) return;
    if (WakeupLoopWait > 0) {
        WakeupLoopWait -= Clock::Delta();
        if (WakeupLoopWait > 0) return;
        WakeupLoopWait = 0;
    }
    VisitWakeUp();
}

void StudentManager::VisitWakeUp() {
    if (count >= static_cast<int>(WakeUp.size())) count = 0;
    const Ref<CharacterAI> brain = WakeUp[static_cast<std::size_t>(count)];
    const SystemManager* hub = SystemManager::Instance ? &*SystemManager::Instance : nullptr;
    const int today = hub ? hub->day : 0;
    const float now = hub ? hub->GameTime : 0;
    // A brain that is gone is not queued any longer; a due one is woken and leaves the queue. Either way the one
    // that moves into its place waits for the next pass.
    if (!brain) {
        WakeUp.erase(WakeUp.begin() + count);
        if (++count >= static_cast<int>(WakeUp.size())) count = 0;
        return;
    }
    if (today >= brain->WakeupDay && brain->WakeupTime < now) {
        WakeCharacter(*brain);
        WakeUp.erase(std::find_if(WakeUp.begin(), WakeUp.end(),
                                  [&](const Ref<CharacterAI>& queued) { return queued && &*queued == &*brain; }));
    }
    if (++count >= static_cast<int>(WakeUp.size())) count = 0;
    WakeupLoopWait = kWakeUpVisitWait;
}

void StudentManager::WakeCharacter(CharacterAI& brain) {
    SceneObject& body = brain.Object();
    const Ref<CharacterHealth> health = body.Get<CharacterHealth>();
    if (!health || health->IsAlive()) {
        body.transform.SetLocalPosition(brain.WakeupPos);
        body.SetActive(true);
    } else {
        if (const Ref<CharacterRespawner> respawner = body.Get<CharacterRespawner>())
            respawner->SpawnLocal(brain.WakeupPos, Quat{1, 0, 0, 0});
        brain.SetEnabled(true);
        if (const Ref<CharacterMover> mover = body.Get<CharacterMover>()) mover->SetEnabled(true);
        if (brain.Mesh) brain.Mesh->SetActive(true);
        if (brain.Root) brain.Root->SetActive(true);
        body.SetActive(true);
        if (const Ref<RagdollGenerater> ragdoll = body.Get<RagdollGenerater>()) ragdoll->ResetRootPosition();
    }
    if (const Ref<CharacterMover> mover = body.Get<CharacterMover>()) mover->StopAllAbilities();
    // Up again, it greets as it did before it fell or went to bed.
    if (const Ref<ChatEvent> speech = body.Get<ChatEvent>()) speech->Reset();
    brain.ResetAI();
    // The night's last task (going to bed) may have been handed over as the body went off: up again before the
    // morning's first task opens, the body must not act on it and go straight back to bed.
    brain.isActionMode = CharacterAI::ActionMode::None;
    brain.nextActionMode = CharacterAI::ActionMode::None;
    const Ref<CharacterStatus> status = body.Get<CharacterStatus>();
    const Ref<CharacterAI_Time> time = body.Get<CharacterAI_Time>();
    if (status && GetClassroomFromID(status->ID) > 0) {
        if (time) time->ResetState();
        ReStartAI_School(body);
    } else if (time) {
        time->ResetState();
    }
}

}  // namespace kiramo
