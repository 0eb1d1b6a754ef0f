/*
 * Shows the UFO at night, polls its health for the trophy and hides it when the window ends.
 * CharacterBeginCheck compares the clock with Showed and starts either the show or the hide;
 * ShowRoutine files the health in m_Health, which OnFrame then reads. The component stays disabled
 * through the show until that health proves above zero, so a wreck is not polled.
 */
#include "world/events/ufo_manager.h"

#include <algorithm>

#include "core/hub/system_manager.h"
#include "core/trophies/trophy_manager.h"
#include "platform/character/health.h"
#include "platform/math/random.h"
#include "platform/scene/scene_object.h"
#include "world/events/event_convention.h"
#include "world/events/flight_modes.h"

namespace kiramo {

void UFOManager::OnWake() {
    Instance = *this;
}

void UFOManager::OnDestroy() {
    if (Instance.Get() == this) Instance = {};
}

void UFOManager::CharacterBeginCheck() {
    const Ref<SystemManager>& hub = SystemManager::Instance;
    if (!hub) return;
    // The begin, 72000, is larger than the end, 10800, so the window wraps past midnight: 80000
    // and 5000 lie in it, 40000 does not.
    const bool inWindow =
        EventConvention::InWindow(hub->GameTime, static_cast<float>(kBeginTime), static_cast<float>(kEndTime));
    if (inWindow && !Showed) {
        SetEnabled(false);
        if (const Ref<Transform> point = FlightModes::PickPoint(UFO_RandomPoint, Random()); point && UFOObj)
            UFOObj->transform.SetPosition(point->Position());
        CharacterShow();
    } else if (!inWindow && Showed) {
        CharacterHide();
    }
}

void UFOManager::CharacterShow() {
    StartRoutine("CharacterShow", ShowRoutine());
}

Routine UFOManager::ShowRoutine() {
    if (!EventConvention::EnemiesAllowed()) co_return;
    // Set before the wait, so a check that falls within it does not start a second show.
    Showed = true;
    if (UFOObj) {
        UFOObj->SetActive(true);
        if (const Ref<Health> health = UFOObj->Get<Health>()) m_Health.push_back(health);
    }
    co_await Seconds(kShowWait);
    if (m_Health.empty() || !m_Health.front()) co_return;
    if (m_Health.front()->CurrentHealth() > 0) SetEnabled(true);
    if (const Ref<TrophyManager> trophies = TrophyManager::Instance();
        !trophies || !trophies->MissionCheck(Trophy::ID::Event_UFO))
        EventConvention::PostNotice(std::string(kNotice), kBeginTime, kEndTime);
}

void UFOManager::OnFrame() {
    if (!Showed || GameClear || std::ranges::find(kPollSlots, *SystemManager::FrameCnt) == std::end(kPollSlots)) return;
    if (m_Health.empty() || !m_Health.front() || m_Health.front()->CurrentHealth() > 0) return;
    if (const Ref<TrophyManager> trophies = TrophyManager::Instance()) trophies->MissionClear(Trophy::ID::Event_UFO);
    GameClear = true;
    SetEnabled(false);
    if (const Ref<SystemManager>& hub = SystemManager::Instance) hub->Play_BGM_Main();
}

void UFOManager::CharacterHide() {
    // A show still waiting is stopped first; otherwise it could enable the polling after the hide.
    StopRoutines("CharacterShow");
    if (const Ref<SystemManager>& hub = SystemManager::Instance) hub->Play_BGM_Main();
    m_Health.clear();
    if (UFOObj) UFOObj->SetActive(false);
    Showed = false;
}

}  // namespace kiramo
