#pragma once

#include <string>

#include "platform/scene/component.h"

namespace kiramo {

/// The handlers that menu controls are bound to, one component on each control. A handler plays the click or the
/// confirmation and hands on to whatever owns what was asked for.
class ButtonSetting : public Component {
public:
    int m_curIndex = 0;  ///< The start that the start dialog was last opened for.

    void PlayButtonSound();       ///< The click.
    void PlayButtonSoundEnter();  ///< The confirmation.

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

    // The character maker.
    /// Into the town with the characters just made, which it will load.
    void ButtonStartFromCharaMake_LoadLaunch();
};

}  // namespace kiramo
