#pragma once

#include <string>
#include <string_view>

#include "core/hub/system_manager.h"
#include "platform/scene/component.h"

namespace kiramo {

/// The handlers that menu controls are bound to, one component on each control. A handler plays the click or the
/// confirmation and hands on to whatever owns what was asked for.
class ButtonSetting : public Component {
public:
    int m_curIndex = 0;  ///< The start that the start dialog was last opened for.

    static void PlayButtonSound();       ///< The click.
    static void PlayButtonSoundEnter();  ///< The confirmation.

    /// Switches off the nearest canvas above the control.
    void CloseThisWindow();

    // The title.
    /// To the character maker.
    void ButtonAvator();
    /// A new game: the town will not load the saved slot.
    void ButtonStart();
    /// The saved game: the town will load slot 0.
    void ButtonLoad1GameOnTitle();
    void ButtonShowSystemSettingOnTitle(bool bl);
    // The game opens no web pages.
    void ButtonOpenURL(const std::string& /*url*/) {}
    void ButtonReview() {}
    void ButtonOpenURLBugReport(const std::string& /*url*/) {}

    // The start dialog.
    /// Opens it for a start (CanvasPlayVideoAd::Start).
    void Button_ShowCanvasVideoAd(int i);
    /// Goes on with the start that the dialog was opened for.
    void Button_PlayAdsWindowOnStart();
    void ButtonNewGamePlayAds() { ButtonStart(); }
    void ButtonLoadGameTitlePlayAds() { ButtonLoad1GameOnTitle(); }
    void ButtonLoadGameAvatorPlayAds() { ButtonStartFromCharaMake_LoadLaunch(); }
    void ButtonUnlockGame(int /*num*/) {}

    // The town's game menu, settings, help and the way back to the title.
    void OnClickSystem();
    void OnClickGameSetting();
    /// Closes the menus and lets play go on.
    void OnClickBack();
    void OnClickStatus();
    void OnClickTrophy();
    /// Stops time and opens the help window.
    void ButtonHelp();
    void Help_PrevPage();
    void Help_NextPage();
    /// Closes the nearest canvas above the control and gives the controls back, with time running.
    void CloseThisWindow_AndShowTPC();
    void ButtonBackToTitleOnSystenSetting();
    void ButtonTitle();
    void ButtonSave1Game();
    /// To the next fixed time of day, with everyone re-planning.
    void OnClickNextTime();
    /// Switches off the town's crowd and the made character not in control.
    void OnClick_CharaOFF(int CharaNum);
    // Each flips its label's on/off character and switches its group to match.
    void OnClick_CharaBoysOFF(int CharaNum);
    void OnClick_CharaGirlsOFF(int CharaNum);
    void OnClick_CharaTeacherOFF(int CharaNum);
    void OnClick_CharaClerkOFF(int CharaNum);
    void OnClick_CharaPoliceOFF(int CharaNum);
    void CharaEnemyOFF();
    void OnClick_CarOFF(int CharaNum);
    /// Flips the label of the control, the first label below it, between on ("开") and off ("关"): true when it now
    /// reads on, which it does only when an off stood after the first character.
    bool ButtonTextReplaceONOFF();
    /// 0 to 4: the camera's far clip 50, 70, 100, 140 or 210. Any other index changes nothing.
    void OnDropdownChanged_CameraFar(int vl);
    /// One step along 50, 70, 100, 140, 210, 280 from the distance the player chose, which then holds.
    void OnClick_FarNear();
    /// One student-count level fewer or more, as the roster applies it.
    void OnClick_StudentsMinus();
    void OnClick_StudentsPlus();
    void OnClick_FarAway();
    /// A step of one camera speed, kept between 0.01 and 1 with two decimals.
    void Button_CameraXSpeedSet(float i);
    void Button_CameraYSpeedSet(float i);
    /// Between "English" and "Japanese", redrawing the menus.
    void ButtonChangeLanguage();
    /// Draws the world that many pixels wide (ResolutionManager::SetResolution).
    void SetResolution(int reso);
    /// Both camera speeds back to those of the look control in use.
    void Button_CameraSpeedReset();
    /// Closes the radar, with the controls and time back.
    void ButtonCloseRadar();
    // The choice of how to turn the camera, before the very first game: the look pad or the look stick.
    void CanvasJoystickSlide();
    void CanvasJoystickJoy();
    /// A developer's button of the settings: the sun round the sky in nine steps, the step shown on the button, to see
    /// how the shadows fall.
    void ShadowAngle();
    /// The sun's yaw for each step of ShadowAngle.
    static constexpr float kShadowYaws[] = {-19.2f, 20, 60, 100, 140, 180, 240, 280, 320};
    static constexpr float kShadowPitch = 33.16f;
    /// The far-clip ladder, as the two steps go. Off the ladder nearer goes to the rung below, farther stays.
    static float FarClipNearer(float far);
    static float FarClipFarther(float far);
    // The town: the game menu's warps and characters, the offer to get up again and the character unlock.
    /// The reward of the video that gets the player up again, asked for by ButtonPlayMovieAndRespawn.
    static constexpr std::string_view kRewardRespawn = "key_RespawnM001";
    /// Each warp button sends the controlled character to the hub's warp point of its name.
    void OnClickWarpSchlGate() { WarpTo(&SystemManager::WarpPointSchlGate); }
    void OnClickWarpSchlEntrance() { WarpTo(&SystemManager::WarpPointSchlEntrance); }
    void OnClickWarpSchl2F() { WarpTo(&SystemManager::WarpPointSchl2F); }
    void OnClickWarpSchl3F() { WarpTo(&SystemManager::WarpPointSchl3F); }
    void OnClickWarpSchlOkujou() { WarpTo(&SystemManager::WarpPointSchlOkujou); }
    void OnClickWarpSchlGym() { WarpTo(&SystemManager::WarpPointSchlGym); }
    void OnClickWarpSchlGround() { WarpTo(&SystemManager::WarpPointSchlGround); }
    void OnClickWarpSchlPool() { WarpTo(&SystemManager::WarpPointSchlPool); }
    void OnClickWarpConvenienceStore() { WarpTo(&SystemManager::WarpPointConvenienceStore); }
    void OnClickWarpHome() { WarpTo(&SystemManager::WarpPointHome); }
    void OnClickWarpHomeBoy() { WarpTo(&SystemManager::WarpPointHomeBoy); }
    void OnClickWarpCafe1() { WarpTo(&SystemManager::WarpPointCafe1); }
    void OnClickWarpCakeShop() { WarpTo(&SystemManager::WarpPointCakeShop); }
    void OnClickWarpBreltoCorporation() { WarpTo(&SystemManager::WarpPointBreltoCorporation); }
    void OnClickWarpHospital() { WarpTo(&SystemManager::WarpPointHospital); }
    void OnClickWarpKoban() { WarpTo(&SystemManager::WarpPointKoban); }
    void OnClickWarpSushi() { WarpTo(&SystemManager::WarpPointSushi); }
    void OnClickWarpPark1() { WarpTo(&SystemManager::WarpPointPark1); }
    void OnClickWarpYuenchi() { WarpTo(&SystemManager::WarpPointYuenchi); }
    void OnClickWarpTekkoujo() { WarpTo(&SystemManager::WarpPointTekkoujo); }
    void OnClickWarpCarRepairShop() { WarpTo(&SystemManager::WarpPointCarRepairShop); }
    void OnClickWarpHarbor() { WarpTo(&SystemManager::WarpPointHarbor); }
    void OnClickWarpChapel() { WarpTo(&SystemManager::WarpPointChapel); }
    void OnClickWarpMomogumi() { WarpTo(&SystemManager::WarpPointMomogumi); }
    void OnClickWarpYuhodo() { WarpTo(&SystemManager::WarpPointYuhodo); }
    void OnClickWarpJinja() { WarpTo(&SystemManager::WarpPointJinja); }
    /// Plays the controlled character `CharaNum` of the hub's ChangeCharacter.
    void OnClickCharaChange(int CharaNum);
    /// Plays an unlocked character at once; for a locked one, opens the unlock dialog for it.
    void ButtonShowUnlockCharaChange(int cnum);
    /// The unlock dialog's button: unlocks the character it was opened for, and saves that. It is not played yet.
    void ButtonPlayMovieAndUnLock();
    /// Mends the player's car of that number and parks it on its spot.
    void OnClick_CarRepair(int CarNum);
    /// The offer's button: asks for the video whose reward gets the player up again.
    void ButtonPlayMovieAndRespawn();
    /// The reward: the offer goes, the player gets up again, the controls come back and the player's cars are mended
    /// and parked.
    void RespawnM();
    /// The offer's other button: away from the offer, back toward the title.
    void ButtonBackToTitleOnCanvasPlayAds();

    /// Registers the reward of getting up again with the video library. The library keeps the first registration
    /// for good, long after the component that made it is gone, so the reward acts on whatever town is there.
    void OnFirstFrame() override;

    // The character maker.
    /// Into the town with the characters just made: both are saved, their heads go along, and the town loads the
    /// saved game.
    void ButtonStartFromCharaMake_LoadLaunch();
    /// Saves both characters and goes back to the title, leaving the maker.
    void ButtonTitleOnCharaMake();
    // The option lists.
    void ButtonChangeHair();
    void ButtonChangeCloth();
    void ButtonChangeAcce();
    void ButtonChangeGlasses();
    void ButtonChangeEye();
    /// The next face.
    void ButtonChangeFace();
    void ButtonChangeCloth(int i);
    void ButtonChangeHair(int i);
    void ButtonChangeGlasses(int i);
    void ButtonChangeHairAcce(int i);
    /// A palette colour for whatever the list shown is about.
    void ButtonChangeColor(int i);
    void ButtonChangeEyeMate(int i);
    void ButtonChangeEditingMaterial(int i);
    void ButtonChangeUVOffset();
    void ButtonChangeGender();
    // The options that start locked.
    /// The reward of the video that unlocks a maker option, asked for by ButtonUnlock.
    static constexpr std::string_view kRewardUnlock = "key_AD_SendReward001";
    /// Wears an unlocked option at once; for a locked one, opens the maker's unlock dialog for it.
    void ButtonShowUnlockCloth(int i);
    /// As for clothing, once the costume worn allows a change of hair.
    void ButtonShowUnlockHair(int i);
    void ButtonShowUnlockGlasses(int i);
    void ButtonShowUnlockAcce(int i);
    /// The unlock dialog's button: asks for the video that unlocks the option.
    void ButtonUnlock();
    /// The reward: the dialog goes, the option is unlocked and worn.
    void AD_SendReward();

private:
    void WarpTo(Ref<Transform> SystemManager::*point);
    /// What the reward does, wherever it comes.
    static void RespawnReward();
    static void UnlockReward();
    // The maker's wearing, for the handlers and for the reward.
    static void WearCloth(int i);
    static void WearHair(int i);
    static void WearGlasses(int i);
    static void WearHairAcce(int i);
};

}  // namespace kiramo
