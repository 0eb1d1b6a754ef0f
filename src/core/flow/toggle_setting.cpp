/*
 * Each handler reads its switch through IsOn and passes the state on to the save, the hub, the
 * clock or the settings. Those that go through the save or the hub test for it first, so a switch
 * also works on a screen that lacks one, doing whatever part does not need it. Handlers set the
 * state rather than flip it, so calling one again with the switch unmoved asks for the same state.
 */
#include "core/flow/toggle_setting.h"

#include <fmt/format.h>

#include "characters/student_manager/student_manager.h"
#include "core/hub/system_manager.h"
#include "core/save/save_game_manager.h"
#include "core/settings/setting_manager.h"
#include "core/settings/system_setting_manager.h"
#include "platform/animation/animation_player.h"
#include "platform/render/graphics.h"
#include "platform/render/sun.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/save_store.h"
#include "platform/system/log.h"
#include "platform/ui/toggle.h"

namespace kiramo {

namespace {
// With steps capped at 0.04 s, game time keeps up with real time down to 1 / 0.04 = 25 frames a
// second; a cap of 0.2 s lowers that to 5.
constexpr float kSlowFrameStep = 0.2f, kFrameStep = 0.04f;
constexpr int kLowFrameRate = 30, kHighFrameRate = 60;

// Null when there is no save manager, so callers test it before use.
SaveGameManager* Save() {
    return SaveGameManager::Instance.Get();
}
SystemManager* Hub() {
    return SystemManager::Instance.Get();
}
}  // namespace

bool ToggleSetting::IsOn() const {
    // A missing Toggle reads as off, and the handler then applies its off state.
    const Ref<Toggle> toggle = Object().Get<Toggle>();
    return toggle && toggle->IsOn();
}

void ToggleSetting::OnToggleSlow() {
    Clock::SetMaxFrameStep(IsOn() ? kSlowFrameStep : kFrameStep);
}

void ToggleSetting::OnToggleEventNotice() {
    if (SaveGameManager* save = Save()) save->EventNotice = IsOn();
}

void ToggleSetting::OnToggleShadow() {
    const bool on = IsOn();
    Log::Info(fmt::format("Shadow={}", on));
    SystemManager* hub = Hub();
    // The hub's own light comes first; without a hub, or with one that has no light, the current
    // sun is used.
    const Ref<Sun> sun = hub && hub->m_light ? hub->m_light : Sun::Current();
    if (sun) sun->castsShadows = on;
    // The blob stands in for the cast shadow, so the two are switched opposite ways.
    if (hub && hub->BlobShadow) hub->BlobShadow->SetActive(!on);
}

void ToggleSetting::OnToggleFPS30() {
    const int rate = IsOn() ? kLowFrameRate : kHighFrameRate;
    Clock::SetFrameCap(rate);
    *SystemManager::FPS_Limit = rate;
}

void ToggleSetting::OnToggleDebug_AnimatorOFF() {
    SystemManager* hub = Hub();
    if (hub && hub->m_CharacterAnimatorMonitor) hub->m_CharacterAnimatorMonitor->SetEnabled(IsOn());
}

void ToggleSetting::OnToggleFPS_Visible() {
    if (SystemManager* hub = Hub()) hub->FPS_Visible(IsOn());
}

void ToggleSetting::OnToggleViewJoyStickON() {
    if (SystemManager* hub = Hub()) hub->Tpad_LookJoySickONOFF(IsOn());
}

void ToggleSetting::OnToggleFriendlyFireON() {
    if (SaveGameManager* save = Save()) save->FriendlyFire = IsOn();
}

void ToggleSetting::OnToggleSkipAION() {
    SaveGameManager* save = Save();
    if (!save) return;
    save->SkipAI = IsOn();
    // Switching on also calls SetAISkip at once; switching off only clears the flag.
    if (save->SkipAI && StudentManager::Instance) StudentManager::Instance->SetAISkip();
}

// The fog is the midnight's: switched on by day it would blacken the noon, so on only lets the night bring it.
void ToggleSetting::OnToggleNightFog() {
    const bool on = IsOn();
    if (SaveGameManager* save = Save()) save->MidnightFog = on;
    SystemManager* hub = Hub();
    // Off passes at any hour, while on passes only if midnight is enabled and has come. The choice
    // is already in the save by now, so returning here does not lose it.
    if (!hub || (on && !(hub->isMidnightOn && hub->isMidnight()))) return;
    hub->NightFog(on);
    for (const Ref<SceneObject>& light : hub->Lights_Midnight)
        if (light) light->SetActive(on);
}

void ToggleSetting::OnTogglePlayCharacterAION() {
    if (SystemManager* hub = Hub()) hub->ChangeCharaAION = IsOn();
}

void ToggleSetting::OnToggleHairPhysics() {
    SystemManager::HairPhysicsONOFF(IsOn());
}

void ToggleSetting::TreeONOFF() {
    const bool on = IsOn();
    if (SystemManager* hub = Hub())
        for (const Ref<SceneObject>& trees : hub->TreeObjs)
            if (trees) trees->SetActive(on);
}

void ToggleSetting::ViolentLanguageAtCar() {
    if (SaveGameManager* save = Save()) save->CarInsult = IsOn();
}

void ToggleSetting::WeaponColorChange() {
    const bool on = IsOn();
    if (SaveGameManager* save = Save()) save->WeaponColorChange = on;
    SystemSettingManager::SetWeaponColorMaterial(on);
}

void ToggleSetting::ZZZVisible() {
    if (SaveGameManager* save = Save()) save->ZZZVisible = IsOn();
}

void ToggleSetting::MemorySave() {
    const bool on = IsOn();
    const Ref<SettingManager> settings = SettingManager::Instance;
    // The comparison has to come before the assignment below, which would make the two equal and
    // stop the new value from being stored. An event that repeats the current value writes
    // nothing.
    if (settings && settings->MemorySave != on) SaveStore::Save("MemorySave", on);
    if (settings) settings->MemorySave = on;
    if (on) Graphics::SetHalfSizeTextures(true);
    Log::Info(fmt::format("MemorySave={}", on));
}

}  // namespace kiramo
