/*
 * Holds the fairground's controls: a speed switch, the showing and hiding of the swans, and the
 * change of music. The speed switch keeps its own Speed, read from the ride on the first frame;
 * SpeedUp and SpeedDown change that and pass it on through SpeedEnter. The choice panel and the
 * music both go through SystemManager, and without one those triggers do nothing.
 */
#include "world/fairground/ride_controls.h"

#include <algorithm>

#include <fmt/format.h>

#include "characters/controller/seats.h"
#include "conversation/sentaku_manager.h"
#include "core/hub/system_manager.h"
#include "platform/animation/animation_player.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"
#include "world/fairground/turning_parts.h"

namespace kiramo {

namespace {
/// Steps that land just past a round number, and the round number they keep to.
constexpr std::pair<float, float> kSnaps[] = {{6, 5}, {11, 10}, {51, 50}, {5.3f, 5}};

bool IsPlayersBody(const Collider& other) {
    return !other.IsTrigger() && other.Object().tag == "Player";
}

Ref<SitObject> SeatOf(const SceneObject& swan) {
    if (const Ref<SitObject> own = swan.Get<SitObject>()) return own;
    return swan.GetInChildren<SitObject>(Search::IncludeInactive);
}
}  // namespace

std::string YuenchiSwitchSpeedTrigger::Title() const {
    return fmt::format("{}   /      [ SPEED  {} ]     /   {}", Min, Speed, Max);
}

void YuenchiSwitchSpeedTrigger::OnFirstFrame() {
    if (m_AnimeRotate) Speed = m_AnimeRotate->speed;
    // When both are set, the first animator's speed replaces that of the turning part.
    if (!Aclips.empty() && Aclips.front()) Speed = Aclips.front()->speed;
}

void YuenchiSwitchSpeedTrigger::OnTriggerEnter(const Collider& other) {
    if (!IsPlayersBody(other) || !SystemManager::Instance) return;
    SystemManager::Instance->ShowSentakusi(Title(), strs, {}, Object(), SentakuManager::Sentaku::SpeedUpDown);
}

void YuenchiSwitchSpeedTrigger::SpeedUp() {
    float s = Speed + Value;
    for (const auto& [landed, kept] : kSnaps)
        if (s == landed) {
            s = kept;
            break;
        }
    Speed = std::min(s, Max);
    SpeedEnter();
}

void YuenchiSwitchSpeedTrigger::SpeedDown() {
    // Steps down are not snapped: with a step of 5 and Min 0, 1 goes up to 5 and then down to 0,
    // not back to 1.
    Speed = std::max(Speed - Value, Min);
    SpeedEnter();
}

void YuenchiSwitchSpeedTrigger::SpeedEnter() {
    if (m_AnimeRotate) m_AnimeRotate->speed = Speed;
    for (const Ref<AnimationPlayer>& animator : Aclips)
        if (animator) animator->speed = Speed;
}

void SwanManager::OnWake() {
    Instance = *this;
}

void SwanManager::SwanShow() {
    // The last swan stands for the whole row, since ShowOneByOne reaches it last.
    if (SwanS.empty() || !SwanS.back() || SwanS.back()->IsActiveSelf()) return;
    StartRoutine("ShowOneByOne", ShowOneByOne());
}

Routine SwanManager::ShowOneByOne() {
    for (const Ref<SceneObject>& swan : SwanS) {
        // A swan already out is passed over without a wait, so the delay counts only for those
        // brought out.
        if (!swan || swan->IsActiveSelf()) continue;
        swan->SetActive(true);
        co_await Seconds(kShowEverySeconds);
    }
}

void SwanManager::SwanHide() {
    if (SwanS.empty() || !SwanS.front() || !SwanS.front()->IsActiveSelf()) return;
    for (const Ref<SceneObject>& swan : SwanS) {
        if (!swan || !swan->IsActiveSelf()) continue;
        const Ref<SitObject> seat = SeatOf(*swan);
        // A swan with no seat found counts as empty and is hidden.
        if (seat && seat->isSitting()) continue;
        swan->SetActive(false);
    }
}

void BGM_Trigger_Yuenchi::OnTriggerEnter(const Collider& other) {
    if (other.Object().tag == "Player" && SystemManager::Instance) SystemManager::Instance->Play_BGM_Yuenchi();
}

void BGM_Trigger_Yuenchi::OnTriggerExit(const Collider& other) {
    if (other.Object().tag == "Player" && SystemManager::Instance) SystemManager::Instance->Play_BGM_Main();
}

}  // namespace kiramo
