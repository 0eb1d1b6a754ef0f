/*
 * Prepares the title screen in two steps and runs its settings panel. Waking publishes the
 * instance and hides one canvas; the first frame starts the sound, resets the clock and adapts the
 * buttons to the saves. While the panel is open the sound manager holds the live volumes: the
 * sliders are filled from it on opening, and it saves them on closing.
 */
#include "core/flow/title_manager.h"

#include <algorithm>
#include <vector>

#include "core/flow/destroy_manager.h"
#include "core/flow/load_game_manager.h"
#include "core/settings/setting_manager.h"
#include "core/settings/system_setting_manager.h"
#include "core/sound/sound_manager.h"
#include "core/text/localize.h"
#include "core/utilities/global_data.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/save_store.h"
#include "platform/system/device.h"

namespace kiramo {

namespace {
/// Whether any slot has been saved to. With no record of it, none has.
bool AnySlotSaved() {
    std::vector<bool> saved;
    SaveStore::LoadInto(GlobalData::ES_key_Saved, saved);
    // An empty list finds nothing and counts as no save; {false, true} counts as one.
    return std::ranges::find(saved, true) != saved.end();
}
}  // namespace

void TitleManager::OnWake() {
    Instance = this;
    Canvas1GB->SetActive(false);
}

void TitleManager::OnFirstFrame() {
    const Ref<SoundManager> sound = SoundManager::Instance();
    // The volumes are loaded before the music is started, so that it does not begin at another
    // level.
    sound->LoadVolumeAll();
    sound->PlayBgm(kTitleMusic);
    // The time scale belongs to the clock, not to a scene, so it is put back to normal speed here.
    Clock::SetTimeScale(1);
    if (const Ref<DestroyManager> destroyManager = DestroyManager::Instance()) destroyManager->DestoryAll();
    if (!AnySlotSaved()) {
        LoadButton->SetActive(false);
        ReviewButton->SetActive(false);
    }
    VerText->text = "Ver " + std::string(GameVersion());
    if (const Ref<LoadGameManager> loadGame = LoadGameManager::Instance()) {
        loadGame->LoadFlag = false;
        if (SystemSettingManager::Instance && SettingManager::Instance)
            SystemSettingManager::Instance->SetMemorySave(SettingManager::Instance->MemorySave);
    }
}

void TitleManager::ShowSystemSetting(bool bl) {
    const Ref<SoundManager> sound = SoundManager::Instance();
    if (bl) {
        Sliders[0]->SetValue(sound->volume.bgm);
        Sliders[1]->SetValue(sound->volume.se);
        Sliders[2]->SetValue(sound->volume.voice);
    } else {
        Localize::Instance()->SaveCurrentLanguage();
        sound->SaveVolumeAll();
        ReviewButton->SetActive(false);
        ReviewButton->SetActive(true);
    }
    CanvasSystem->SetActive(bl);
}

}  // namespace kiramo
