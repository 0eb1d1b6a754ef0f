/*
 * Restores the run's settings as their holder wakes and applies them once a resolution screen is
 * there to take them. OnFrame waits for ResolutionManager::Instance, settles memory saving, sets
 * the launch width and then disables itself. SetResolution records the quality in SettingManager,
 * lights the matching button and stores the choice; ButtonRefresh later reads that recorded
 * quality back. The two classes reach each other through their Instance, and either may be absent.
 */
#include "core/settings/setting_manager.h"

#include <cmath>

#include "core/settings/system_setting_manager.h"
#include "core/utilities/global_data.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/preferences.h"
#include "platform/storage/save_store.h"
#include "platform/system/device.h"
#include "platform/system/log.h"
#include "platform/system/screen.h"
#include "platform/ui/button.h"

namespace kiramo {

namespace {
constexpr const char* kMemorySaveKey = "MemorySave";
constexpr const char* kQualityKey = "mResolutionQuality";
constexpr const char* kStartedKey = "Started";

/// A machine that says how much memory it has, and has little.
bool ShortOfMemory() {
    // Zero or less counts as unknown, and so not as short; 2648 itself is short, 2649 is not.
    const int megabytes = Device().memoryMegabytes;
    return megabytes > 0 && megabytes <= SettingManager::kMemorySaveMegabytes;
}
}  // namespace

bool SettingManager::MemorySaving() {
    if (Instance) return Instance->MemorySave;
    // Without a holder, a value that the store lacks leaves this at false.
    bool stored = false;
    SaveStore::LoadInto(kMemorySaveKey, stored);
    return stored;
}

bool SettingManager::IsVeryFirstGame() const {
    return (!a_Saved || a_Saved->empty()) && !Started;
}

void SettingManager::OnWake() {
    Instance = this;
    KeepAcrossScenes(Object());
    cResolution = {static_cast<int>(Screen::Size().x), static_cast<int>(Screen::Size().y)};
    mResolutionQuality = ResolutionQualityType::Low;
    if (std::vector<bool> saved; SaveStore::LoadInto(GlobalData::ES_key_Saved, saved)) a_Saved = std::move(saved);
    // The preference is the fallback: a stored value, read after it, replaces it.
    Started = Preferences::GetInt(GlobalData::key_started, 0) == 1;
    SaveStore::LoadInto(kStartedKey, Started);
}

void SettingManager::OnFrame() {
    if (Initialize) return;
    const Ref<ResolutionManager> resolutions = ResolutionManager::Instance;
    if (!resolutions) return;
    if (ShortOfMemory()) {
        resolutions->SetResolution(kLaunchWidth);
        MemorySave = true;
        resolutions->HideButtonHigh();
    }
    SaveStore::LoadInto(kMemorySaveKey, MemorySave);  // What the player chose wins over the machine.
    if (SystemSettingManager::Instance) SystemSettingManager::Instance->SetMemorySave(MemorySave);
    // Set again once MemorySave is final, because SetResolution reads it to choose the texture
    // size: 1024 wide keeps full textures unless memory is being saved.
    resolutions->SetResolution(kLaunchWidth);
    Initialize = true;
    SetEnabled(false);
}

void ResolutionManager::OnWake() {
    Instance = this;
}

void ResolutionManager::OnDestroy() {
    // A newer copy may already have taken Instance, and must keep it.
    if (Instance.Get() == this) Instance = nullptr;
}

void ResolutionManager::OnFirstFrame() {
    if (SettingManager::Instance) cResolution = SettingManager::Instance->cResolution;
    constexpr int kHighWidth = SettingManager::kWidths[3];
    // Both sides must be under 1920 to hide the button: 1280 by 720 hides it, 1080 by 1920 keeps
    // it.
    if (cResolution.width < kHighWidth && cResolution.height < kHighWidth) HideButtonHigh();
    ButtonRefresh();
}

void ResolutionManager::SetResolution(float reso) {
    ButtonAllWhite();
    const std::array<Ref<Button>, 4> buttons = Buttons();
    const Ref<SettingManager> settings = SettingManager::Instance;
    for (std::size_t quality = 0; quality < SettingManager::kWidths.size(); ++quality) {
        // A float holds these widths exactly, so equality works. Another width, such as 900,
        // lights no button and leaves the recorded quality alone, yet is still drawn.
        if (reso != static_cast<float>(SettingManager::kWidths[quality])) continue;
        if (settings) settings->mResolutionQuality = static_cast<SettingManager::ResolutionQualityType>(quality);
        if (buttons[quality]) buttons[quality]->tint = kHighlight;
    }
    // The world is drawn this wide and stretched over the window, which keeps the size the player gave it.
    Graphics::SetRenderWidth(static_cast<int>(reso));
    const bool memorySave = settings && settings->MemorySave;
    Graphics::SetHalfSizeTextures(reso <= static_cast<float>(SettingManager::kWidths[0]) || memorySave);
    if (settings) SaveStore::Save(kQualityKey, static_cast<int>(settings->mResolutionQuality));
}

void ResolutionManager::ButtonRefresh() {
    ButtonAllWhite();
    if (!SettingManager::Instance) return;
    // The enum's values index the buttons in the order that Buttons() lists them; at() throws for
    // a value beyond 3.
    const std::size_t quality = static_cast<std::size_t>(SettingManager::Instance->mResolutionQuality);
    if (const Ref<Button> button = Buttons().at(quality)) button->tint = kHighlight;
}

void ResolutionManager::ButtonAllWhite() {
    for (const Ref<Button>& button : Buttons())
        if (button) button->tint = kWhite;
}

void ResolutionManager::HideButtonHigh() {
    if (bVhigh) bVhigh->Object().SetActive(false);
}

}  // namespace kiramo
