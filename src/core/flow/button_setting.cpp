/*
 * Answers the title's buttons: sounds, scene changes and the start dialog. A start through the
 * dialog takes two presses: Button_ShowCanvasVideoAd stores in the dialog which start was asked
 * for, and Button_PlayAdsWindowOnStart reads it back and branches. The choice between a new and a
 * saved game travels to the next scene through LoadGameManager's LoadFlag, set before the fade is
 * asked for.
 */
#include "core/flow/button_setting.h"

#include <fmt/format.h>

#include "core/flow/canvas_play_video_ad.h"
#include "core/flow/fade_manager.h"
#include "core/flow/load_game_manager.h"
#include "core/flow/menu_canvases.h"
#include "core/flow/title_manager.h"
#include "core/settings/setting_manager.h"
#include "core/sound/sound_manager.h"
#include "core/utilities/color_str.h"
#include "core/utilities/global_data.h"
#include "platform/storage/preferences.h"
#include "platform/storage/save_store.h"
#include "platform/ui/canvas.h"

namespace kiramo {

namespace {
constexpr const char* kMakerScene = "CharaMake";
/// Where a start from the title goes: the scene that builds the made pair from what the maker saved.
constexpr const char* kStartScene = "LoadGameLaunch";
constexpr const char* kStartedKey = "Started";

}  // namespace

void ButtonSetting::PlayButtonSound() {
    SoundManager::Instance()->PlaySe("itemmodesem");
}

void ButtonSetting::PlayButtonSoundEnter() {
    SoundManager::Instance()->PlaySe("se_button_enter");
}

void ButtonSetting::CloseThisWindow() {
    // The canvas itself is hidden, not this control alone; with no canvas above, nothing happens.
    if (const Ref<Canvas> canvas = Object().GetInParents<Canvas>()) canvas->Object().SetActive(false);
}

void ButtonSetting::ButtonAvator() {
    PlayButtonSoundEnter();
    FadeManager::Instance()->LoadScene(kMakerScene, 0.5f);
}

void ButtonSetting::ButtonStart() {
    // Cleared explicitly, because an earlier load may have left it true.
    if (const Ref<LoadGameManager> loadGame = LoadGameManager::Instance()) loadGame->LoadFlag = false;
    PlayButtonSoundEnter();
    FadeManager::Instance()->LoadScene(kStartScene, 0.5f);
}

void ButtonSetting::ButtonLoad1GameOnTitle() {
    PlayButtonSoundEnter();
    if (const Ref<LoadGameManager> loadGame = LoadGameManager::Instance()) {
        loadGame->LoadSlot = 0;
        loadGame->LoadFlag = true;
    }
    FadeManager::Instance()->LoadScene(kStartScene, 1);
}

void ButtonSetting::ButtonShowSystemSettingOnTitle(bool bl) {
    TitleManager::Instance->ShowSystemSetting(bl);
}

// Needs a live CanvasPlayVideoAd; the camera question is skipped if the settings or its canvas are
// absent.
void ButtonSetting::Button_ShowCanvasVideoAd(int i) {
    Log::Info("点击按钮 : 开始游戏 --------------- 01");
    // Before the very first game, the player is asked how the camera is to be turned.
    if (const Ref<SettingManager> settings = SettingManager::Instance;
        i == CanvasPlayVideoAd::NewGame && settings && settings->IsVeryFirstGame() && CanvasJoystickManager::Instance)
        CanvasJoystickManager::Instance->Object().SetActive(true);
    // Set before the dialog appears, since its button acts on this number alone.
    CanvasPlayVideoAd::Instance->num = i;
    CanvasPlayVideoAd::Instance->Object().SetActive(true);
}

void ButtonSetting::Button_PlayAdsWindowOnStart() {
    m_curIndex = CanvasPlayVideoAd::Instance->num;
    Log::Info("点击新游戏 , m_curIndex = " + ColorStr::FH5_Yellow(m_curIndex));
    switch (m_curIndex) {
        case CanvasPlayVideoAd::NewGame:
            // Opening the dialog records nothing; the first game counts as started once this
            // button confirms it.
            if (const Ref<SettingManager> settings = SettingManager::Instance;
                settings && settings->IsVeryFirstGame()) {
                settings->Started = true;
                // The running setting above changes at once; the preference and the save entry
                // keep the fact for later runs.
                Preferences::SetInt(GlobalData::key_started, 1);
                SaveStore::Save(kStartedKey, true);
                settings->JoystickSetFlag = true;
            }
            ButtonStart();
            break;
        case CanvasPlayVideoAd::LoadGame: ButtonLoadGameTitlePlayAds(); break;
        case CanvasPlayVideoAd::FromMaker: ButtonLoadGameAvatorPlayAds(); break;
        // An unknown start changes no scene and leaves the dialog as it is.
        default: return;
    }
    Log::Info(fmt::format("---------------------------- {}", m_curIndex));
}

}  // namespace kiramo
