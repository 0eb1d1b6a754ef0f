// The town's handlers: warps, the character buttons, the offer to get up again and the character unlock.
#include <string>

#include "core/flow/button_setting.h"
#include "core/flow/canvas_ads_unlock_manager.h"
#include "core/flow/canvas_play_video_ad.h"
#include "core/flow/menu_canvases.h"
#include "core/save/save_game_manager.h"
#include "platform/publisher/game_entry.h"
#include "platform/scene/scene_object.h"
#include "platform/system/log.h"
#include "vehicles/cars/car_manager.h"

namespace kiramo {

// The callbacks capture nothing and call static functions, so they don't depend on this component
// staying alive. Their keys are the ones a video request names; without a receiver nothing is
// registered.
void ButtonSetting::OnFirstFrame() {
    if (const Ref<NativeMsgReceiver> receiver = GameEntry::Ad().NativeMsgReceiver()) {
        receiver->AddEvent(kRewardRespawn, [](const std::string&) { RespawnReward(); });
        receiver->AddEvent(kRewardUnlock, [](const std::string&) { UnlockReward(); });
    }
}

// `point` names which of the hub's warp points to use and is read from the hub at the press; the
// panel closes after the warp.
void ButtonSetting::WarpTo(Ref<Transform> SystemManager::*point) {
    PlayButtonSound();
    SystemManager& hub = *SystemManager::Instance;
    hub.Warp(hub.*point);
    hub.SettingBack();
}

void ButtonSetting::OnClickCharaChange(int CharaNum) {
    PlayButtonSoundEnter();
    SystemManager::Instance->ChangeSelectCharacter(CharaNum);
}

// An unlocked character is switched to at once. For a locked one the dialog must know the number
// before it opens, as `ButtonPlayMovieAndUnLock` reads it back from there.
void ButtonSetting::ButtonShowUnlockCharaChange(int cnum) {
    if (SaveGameManager::Instance->Unlock_Chara.at(static_cast<std::size_t>(cnum))) {
        OnClickCharaChange(cnum);
        return;
    }
    PlayButtonSound();
    CanvasAdsUnlockManager& dialog = *CanvasAdsUnlockManager::Instance;
    dialog.SetUnlockItem(CanvasAdsUnlockManager::Type::CharaChange, cnum);
    dialog.Object().SetActive(true);
}

// Asks for no video itself: the unlock takes effect at once. The flag is set before the redraw,
// which reads it to take the mark down.
void ButtonSetting::ButtonPlayMovieAndUnLock() {
    PlayButtonSoundEnter();
    const int unlockNum = CanvasAdsUnlockManager::Instance->UnlockNum;
    CloseThisWindow();
    SaveGameManager& save = *SaveGameManager::Instance;
    save.Unlock_Chara.at(static_cast<std::size_t>(unlockNum)) = true;
    // Unlocked for this visit either way; only the next visit would find it locked again.
    if (!save.SaveUnlockChara()) Log::Error("The unlocked character could not be saved.");
    if (CanvasGameSettingManager::Instance) CanvasGameSettingManager::Instance->UnlockRedraw();
}

// The key matches the one registered in `OnFirstFrame`, so the reward for this video ends in
// `RespawnReward`.
void ButtonSetting::ButtonPlayMovieAndRespawn() {
    GameEntry::Ad().ShowRewardedVideoAd({std::string{kRewardRespawn}});
}

void ButtonSetting::RespawnM() {
    RespawnReward();
}

void ButtonSetting::RespawnReward() {
    // The offer is the town's own, whichever component registered the reward and whether it still exists.
    if (CanvasPlayVideoAd::Instance) CanvasPlayVideoAd::Instance->Object().SetActive(false);
    // The reward can arrive when there is no town any more; then only the offer is hidden.
    const Ref<SystemManager> hub = SystemManager::Instance;
    if (!hub) return;
    hub->RespawnPlayer();
    hub->SousaCanvasActive(true);
    hub->CarRepair();
}

void ButtonSetting::OnClick_CarRepair(int CarNum) {
    PlayButtonSound();
    if (CarManager::Instance) CarManager::Instance->ResetMyCars(CarNum);
}

void ButtonSetting::ButtonBackToTitleOnCanvasPlayAds() {
    CloseThisWindow();
    ButtonTitle();
}

}  // namespace kiramo
