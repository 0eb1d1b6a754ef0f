/*
 * Builds two dialogs of one pattern: a line of text over a row of buttons, each click going to a
 * ButtonSetting method. The knock-out dialog has its close button switched off, which leaves its
 * two buttons as the ways out, while the unlock dialog can also be dismissed. In both, the
 * component that goes on the dialog's own object is added last, once the buttons are in place.
 */
#include "content/screens/respawn_offer.h"

#include "content/screens/kit/containers.h"
#include "content/screens/kit/controls.h"
#include "core/flow/button_setting.h"
#include "core/flow/canvas_ads_unlock_manager.h"
#include "core/flow/canvas_play_video_ad.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
/// Over the HUD, the game menu and the trophy toast.
constexpr int kDialogOrder = 50;
constexpr float kDialogWidth = 520, kLineWidth = 470;

// Gives the button a ButtonSetting on its own object and binds the click to that instance, so no
// two buttons share one. The handler is a pointer to a method without arguments.
Button& AddHandledButton(SceneObject& row, const char* name, const char* caption, Widgets::ButtonStyle style,
                         void (ButtonSetting::*handler)()) {
    Button& button = Widgets::AddButton(row, name, caption, style);
    button.clicked.Bind(button.Object().Add<ButtonSetting>(), handler);
    return button;
}
}  // namespace

void BuildRespawnOffer(SceneObject& object) {
    using namespace Widgets;
    const Dialog dialog = AddDialog(object, "Knocked out!", {kDialogWidth, 0}, kDialogOrder, Theme::kCoral);
    // There is no going back to play from here but by one of the two buttons.
    dialog.close.Object().SetActive(false);
    Label& line =
        AddLabel(dialog.body, "Line", "Get back on your feet and play on, or go back to the title.", Theme::kBodyText);
    Of(line).maxWidth = kLineWidth;
    SceneObject& buttons = AddRow(dialog.body, "Buttons");
    AddHandledButton(buttons, "BackToTitle", "Title", ButtonStyle::Plain,
                     &ButtonSetting::ButtonBackToTitleOnCanvasPlayAds);
    AddSpacer(buttons);
    AddHandledButton(buttons, "GetUp", "Get up", ButtonStyle::Primary, &ButtonSetting::ButtonPlayMovieAndRespawn);
    // Nothing is set on this component after it is added, so no Assembly is held here as there is
    // for the unlock dialog.
    object.Add<CanvasPlayVideoAd>();
}

void BuildCharaUnlockDialog(SceneObject& object) {
    using namespace Widgets;
    const Dialog dialog = AddDialog(object, "Locked character", {kDialogWidth, 0}, kDialogOrder);
    dialog.close.clicked.Bind(dialog.close.Object().Add<ButtonSetting>(), &ButtonSetting::CloseThisWindow);
    Label& line =
        AddLabel(dialog.body, "Line", "Unlock this character to play as them whenever you like.", Theme::kBodyText);
    Of(line).maxWidth = kLineWidth;
    SceneObject& buttons = AddRow(dialog.body, "Buttons");
    AddHandledButton(buttons, "NotNow", "Not now", ButtonStyle::Plain, &ButtonSetting::CloseThisWindow);
    AddSpacer(buttons);
    AddHandledButton(buttons, "Unlock", "Unlock", ButtonStyle::Primary, &ButtonSetting::ButtonPlayMovieAndUnLock);
    const Assembly assembly;  // So that it wakes knowing that it is to hide.
    // The flag is set only after Add has returned. Without the Assembly above, the component could
    // wake inside Add and miss it.
    object.Add<CanvasAdsUnlockManager>().UnActiveOnStart = true;
}

}  // namespace kiramo
