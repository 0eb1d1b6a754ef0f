// The character maker's buttons: the option lists, the options, the colours, the unlocks and the ways out.
#include <fmt/format.h>

#include "charamake/chara_make_canvas_manager.h"
#include "charamake/chara_make_manager.h"
#include "core/flow/button_setting.h"
#include "core/flow/canvas_ads_unlock_manager.h"
#include "core/flow/fade_manager.h"
#include "core/flow/load_game_manager.h"
#include "platform/publisher/game_entry.h"
#include "platform/scene/scene_object.h"
#include "platform/system/log.h"

namespace kiramo {

namespace {
// May be null when no maker is open, so callers check it before use.
Ref<CharaMakeManager> Maker() {
    return CharaMakeManager::Instance;
}
Ref<CharaMakeCanvasManager> Screen() {
    return CharaMakeCanvasManager::Instance;
}
void LogButton(int i) {
    Log::Info(fmt::format("Button i={}", i));
}
/// The maker's unlock dialog, when the maker has one.
Ref<CanvasAdsUnlockManager> UnlockDialog() {
    const Ref<CharaMakeManager> maker = Maker();
    // The dialog component sits on the object that CanvasPlayMovieUnlock refers to; an empty Ref
    // stands for either of them being absent.
    return maker && maker->CanvasPlayMovieUnlock ? maker->CanvasPlayMovieUnlock->Get<CanvasAdsUnlockManager>()
                                                 : Ref<CanvasAdsUnlockManager>{};
}
void OpenUnlockDialog(CanvasAdsUnlockManager::Type type, int i) {
    const Ref<CharaMakeManager> maker = Maker();
    if (!maker || !maker->CanvasPlayMovieUnlock) return;
    // Shown first, so the item is set on a dialog that is already active.
    maker->CanvasPlayMovieUnlock->SetActive(true);
    if (const Ref<CanvasAdsUnlockManager> dialog = UnlockDialog()) dialog->SetUnlockItem(type, i);
}
/// An option's button: an unlocked option is worn, a locked one clicks and asks to be unlocked.
void WearOrOfferUnlock(bool locked, void (*wear)(int), CanvasAdsUnlockManager::Type type, int i) {
    // wear plays its own click, so the sound is made here only on the locked path and not twice.
    if (!locked) {
        wear(i);
        return;
    }
    ButtonSetting::PlayButtonSound();
    OpenUnlockDialog(type, i);
}
}  // namespace

void ButtonSetting::ButtonStartFromCharaMake_LoadLaunch() {
    // Tells the town to load the saved game, which the two saves below bring up to date before the
    // scene change.
    if (const Ref<LoadGameManager> loadGame = LoadGameManager::Instance()) loadGame->LoadFlag = true;
    PlayButtonSoundEnter();
    if (const Ref<CharaMakeManager> maker = Maker()) {
        maker->Save(0);
        maker->Save(1);
        // Called after both saves and before the load, while the maker is still there.
        maker->MakeTPC_Ready();
    }
    FadeManager::Instance()->LoadScene("Launch", 0.5f);
}

void ButtonSetting::ButtonTitleOnCharaMake() {
    PlayButtonSoundEnter();
    // Kept in a local because it is needed twice: for the saves and, after the load is asked for,
    // for the removal.
    const Ref<CharaMakeManager> maker = Maker();
    if (maker) {
        maker->Save(0);
        maker->Save(1);
    }
    FadeManager::Instance()->LoadScene("Title", 1);
    // The way into the town leaves the maker alone; this one destroys its object, last, once the
    // saves no longer need it.
    if (maker) Destroy(Ref<SceneObject>(maker->Object()));
}

// The overload without an index opens the list; the one taking an index wears an option from it.
void ButtonSetting::ButtonChangeHair() {
    PlayButtonSound();
    if (const Ref<CharaMakeCanvasManager> screen = Screen()) screen->ShowHair();
}
void ButtonSetting::ButtonChangeCloth() {
    PlayButtonSound();
    if (const Ref<CharaMakeCanvasManager> screen = Screen()) screen->ShowCloth();
}
void ButtonSetting::ButtonChangeAcce() {
    PlayButtonSound();
    if (const Ref<CharaMakeCanvasManager> screen = Screen()) screen->ShowAcce();
}
void ButtonSetting::ButtonChangeGlasses() {
    PlayButtonSound();
    if (const Ref<CharaMakeCanvasManager> screen = Screen()) screen->ShowGlasses();
}
void ButtonSetting::ButtonChangeEye() {
    PlayButtonSound();
    if (const Ref<CharaMakeCanvasManager> screen = Screen()) screen->ShowEye();
}

void ButtonSetting::ButtonChangeFace() {
    PlayButtonSound();
    // -1 is no face's index: it asks the maker for the next one.
    if (const Ref<CharaMakeManager> maker = Maker()) maker->ChangeFace(-1);
}

// The Wear functions are static so that they can be passed as plain function pointers to
// WearOrOfferUnlock and called from the static UnlockReward.
void ButtonSetting::WearCloth(int i) {
    PlayButtonSound();
    if (const Ref<CharaMakeManager> maker = Maker()) maker->ChangeClothing(i, false);
}
void ButtonSetting::WearHair(int i) {
    PlayButtonSound();
    LogButton(i);
    if (const Ref<CharaMakeManager> maker = Maker()) maker->ChangeHair(i, true);
}
void ButtonSetting::WearGlasses(int i) {
    PlayButtonSound();
    LogButton(i);
    if (const Ref<CharaMakeManager> maker = Maker()) maker->ChangeGlasses(i);
}
void ButtonSetting::WearHairAcce(int i) {
    PlayButtonSound();
    LogButton(i);
    if (const Ref<CharaMakeManager> maker = Maker()) maker->ChangeHairAcce(i);
}
void ButtonSetting::ButtonChangeCloth(int i) {
    WearCloth(i);
}
void ButtonSetting::ButtonChangeHair(int i) {
    WearHair(i);
}
void ButtonSetting::ButtonChangeGlasses(int i) {
    WearGlasses(i);
}
void ButtonSetting::ButtonChangeHairAcce(int i) {
    WearHairAcce(i);
}
void ButtonSetting::ButtonChangeColor(int i) {
    PlayButtonSound();
    LogButton(i);
    // Type::None names no part, leaving the choice of what is coloured to the maker.
    if (const Ref<CharaMakeManager> maker = Maker()) maker->ChangeColor(i, CharaMakeManager::Type::None);
}
void ButtonSetting::ButtonChangeEyeMate(int i) {
    PlayButtonSound();
    LogButton(i);
    if (const Ref<CharaMakeManager> maker = Maker()) maker->ChangeEyeMate(i, true);
}
void ButtonSetting::ButtonChangeEditingMaterial(int i) {
    PlayButtonSound();
    LogButton(i);
    if (const Ref<CharaMakeManager> maker = Maker()) maker->ChangeEditingMaterial(i);
}
void ButtonSetting::ButtonChangeUVOffset() {
    PlayButtonSound();
    if (const Ref<CharaMakeManager> maker = Maker()) maker->ChangeMaterialUVOffset();
}
void ButtonSetting::ButtonChangeGender() {
    PlayButtonSound();
    if (const Ref<CharaMakeManager> maker = Maker()) maker->ChangeGender();
}

// ---- Unlocks --------------------------------------------------------------------------------------------------------

void ButtonSetting::ButtonShowUnlockCloth(int i) {
    const Ref<CharaMakeManager> maker = Maker();
    if (!maker) return;
    // Clothing has no costume check before it, unlike hair, glasses and accessories, since it is
    // the costume itself that is being changed.
    WearOrOfferUnlock(maker->GetisLockCloth(i), &WearCloth, CanvasAdsUnlockManager::Type::Cloth, i);
}

void ButtonSetting::ButtonShowUnlockHair(int i) {
    const Ref<CharaMakeManager> maker = Maker();
    // A costume that rules out other hair ends this before any sound or dialog, even for an
    // unlocked style.
    if (!maker || !maker->CanChangeHairCloth()) return;
    WearOrOfferUnlock(maker->GetisLockHair(i), &WearHair, CanvasAdsUnlockManager::Type::Hair, i);
}

void ButtonSetting::ButtonShowUnlockGlasses(int i) {
    const Ref<CharaMakeManager> maker = Maker();
    if (!maker || !maker->CanChangeGlassesCloth()) return;
    Log::Info(fmt::format("CharaMakeManager.Instance.GetisLockGlasses({}){}", i, maker->GetisLockGlasses(i)));
    WearOrOfferUnlock(maker->GetisLockGlasses(i), &WearGlasses, CanvasAdsUnlockManager::Type::Glasses, i);
}

void ButtonSetting::ButtonShowUnlockAcce(int i) {
    const Ref<CharaMakeManager> maker = Maker();
    if (!maker || !maker->CanChangeAcceCloth()) return;
    // A locked accessory 4 opens the dialog with Type::Acce and 4; an unlocked one goes straight
    // to WearHairAcce(4).
    WearOrOfferUnlock(maker->GetisLockAcce(i), &WearHairAcce, CanvasAdsUnlockManager::Type::Acce, i);
}

void ButtonSetting::ButtonUnlock() {
    PlayButtonSoundEnter();
    // Unlocks nothing itself: the outcome comes back later under this key, and UnlockReward does
    // the work.
    GameEntry::Ad().ShowRewardedVideoAd({std::string{kRewardUnlock}});
}

void ButtonSetting::AD_SendReward() {
    UnlockReward();
}

void ButtonSetting::UnlockReward() {
    // The reward may come to whichever component registered it first: it acts on the maker that is open now.
    const Ref<CharaMakeManager> maker = Maker();
    const Ref<CanvasAdsUnlockManager> dialog = UnlockDialog();
    // Without an open maker and its dialog there is no option to unlock, so nothing happens.
    if (!maker || !dialog) return;
    // Hidden, not destroyed, so its number and type can still be read below.
    dialog->Object().SetActive(false);
    const int n = dialog->UnlockNum;
    // Each case unlocks before wearing, and the Wear call brings the click with it: Hair with 7
    // runs UnlockHair(7), then WearHair(7).
    switch (dialog->Unlocktype) {
        case CanvasAdsUnlockManager::Type::Cloth:
            maker->UnlockCloth(n);
            WearCloth(n);
            break;
        case CanvasAdsUnlockManager::Type::Hair:
            maker->UnlockHair(n);
            WearHair(n);
            break;
        case CanvasAdsUnlockManager::Type::Acce:
            maker->UnlockAcce(n);
            WearHairAcce(n);
            break;
        case CanvasAdsUnlockManager::Type::Glasses:
            maker->UnlockGlasses(n);
            WearGlasses(n);
            break;
        default: break;
    }
}

}  // namespace kiramo
