/*
 * Awards a trophy for staying near this object while it is rendered: OnFrame() runs Check() on
 * certain values of the hub's frame counter, Check() keeps the count in SecCnt, and the component
 * disables itself once the trophy is earned or was already held.
 */
#include "world/minigames/run_companion.h"

#include <algorithm>

#include "characters/character_status.h"
#include "characters/is_rendered.h"
#include "core/hub/system_manager.h"
#include "core/trophies/trophy_manager.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

void JetMivoTrophyTrigger::OnWake() {
    m_CharacterStatus = Object().Get<CharacterStatus>();
}

void JetMivoTrophyTrigger::OnFirstFrame() {
    const Ref<TrophyManager> trophies = TrophyManager::Instance();
    TrophyCheckedOnStart = trophies && trophies->MissionCheck(Trophy::ID::JetMivoRun);
    if (TrophyCheckedOnStart) SetEnabled(false);
}

void JetMivoTrophyTrigger::OnFrame() {
    const int slot = *SystemManager::FrameCnt;
    if (std::ranges::find(kCheckSlots, slot) != std::end(kCheckSlots)) Check();
}

void JetMivoTrophyTrigger::Check() {
    const Ref<SystemManager> hub = SystemManager::Instance;
    if (!hub) return;
    // Compared as squares: 7 means about 2.65 m, and exactly 7 is already too far.
    if (hub->GetDistancePlayer(GetTransform().Position()) >= kNearSquared) {
        SecCnt = 0;
        return;
    }
    const bool inSight =
        m_CharacterStatus && m_CharacterStatus->m_IsRendered && m_CharacterStatus->m_IsRendered->_isRendered;
    if (!inSight) return;
    ++SecCnt;
    // With SecMac at 3, counts 1 and 2 stop here.
    if (SecCnt < SecMac) return;
    if (const Ref<TrophyManager> trophies = TrophyManager::Instance()) trophies->MissionClear(Trophy::ID::JetMivoRun);
    SetEnabled(false);
}

}  // namespace kiramo
