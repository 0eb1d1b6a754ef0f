/*
 * Writes given values onto the settings panel and passes some of them on to the rest of the game.
 * The plain setters go through SetToggle, which skips a switch the screen lacks. Redraw feeds four
 * switches from SaveGameManager, while SetFarClip also updates the shared view distance and the
 * main camera. Instance is taken on waking and given up on destruction, unless a newer panel holds
 * it by then.
 */
#include "core/settings/system_setting_manager.h"

#include <fmt/format.h>

#include "conversation/weapons/material_manager.h"
#include "core/hub/system_manager.h"
#include "core/save/save_game_manager.h"
#include "core/settings/setting_manager.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"

namespace kiramo {

namespace {
constexpr const char* kMetres = "米";

void SetToggle(const Ref<Toggle>& toggle, bool on) {
    if (toggle) toggle->SetOn(on);
}
}  // namespace

void SystemSettingManager::OnWake() {
    Instance = this;
    // Nothing in the town shows the sleepers' marks, so the town's panel leaves their switch out.
    if (SystemManager::Instance && ZZZToggle) ZZZToggle->Object().SetActive(false);
}

void SystemSettingManager::OnFirstFrame() {
    if (SettingManager::Instance && SettingManager::Instance->MemorySave && StudentNumPanel)
        StudentNumPanel->SetActive(false);
}

void SystemSettingManager::OnDestroy() {
    if (Instance.Get() == this) Instance = nullptr;
}

void SystemSettingManager::SetFarClip(float far) {
    *SystemManager::DisplayDistance = far;
    // With the hub present only a nearer distance is applied here: from 300, a call with 200 takes
    // effect at once and one with 500 leaves the camera at 300. Without the hub both apply
    // directly.
    if (const Ref<Camera> camera = Camera::Main())
        if (camera->farClip > far || !SystemManager::Instance) camera->farClip = far;
    if (farCliptext) farCliptext->text = fmt::format("{}", far) + kMetres;
}

void SystemSettingManager::SetLookJoyStick(bool bl) {
    SetToggle(LookJoyStickToggle, bl);
}

void SystemSettingManager::SetFriendlyFire(bool bl) {
    if (!FriendlyFireToggle) return;
    // Shows the switch as well as setting it, so a panel that starts with it hidden gains it here.
    FriendlyFireToggle->Object().SetActive(true);
    FriendlyFireToggle->SetOn(bl);
}

void SystemSettingManager::SetEventNotice(bool bl) {
    SetToggle(EventNoticeToggle, bl);
}

void SystemSettingManager::SetWeaponColoToggle(bool bl) {
    SetToggle(WeaponColorChangeToggle, bl);
}

void SystemSettingManager::SetSkipAI(bool bl) {
    SetToggle(SkipAIToggle, bl);
}

void SystemSettingManager::SetZZZVisible(bool bl) {
    SetToggle(ZZZToggle, bl);
}

void SystemSettingManager::SetMemorySave(bool bl) {
    SetToggle(MemorySave, bl);
}

void SystemSettingManager::SetCameraSpeedText(float X, float Y) {
    if (CameraSpeedX) CameraSpeedX->text = fmt::format("{}", X);
    if (CameraSpeedY) CameraSpeedY->text = fmt::format("{}", Y);
}

void SystemSettingManager::SetWeaponColorMaterial(bool bl) {
    const Ref<MaterialManager> materials = MaterialManager::Instance;
    if (!materials) return;
    if (bl)
        materials->ResetWeaponColor();
    else
        materials->SetWeaponPink();
}

void SystemSettingManager::Redraw() {
    const Ref<SaveGameManager> save = SaveGameManager::Instance;
    // Without a slot's settings the switches stay as they are.
    if (!save) return;
    SetZZZVisible(save->ZZZVisible);
    SetWeaponColoToggle(save->WeaponColorChange);
    SetEventNotice(save->EventNotice);
    SetFriendlyFire(save->FriendlyFire);
}

}  // namespace kiramo
