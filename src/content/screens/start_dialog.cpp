/*
 * Builds the dialog that confirms a start and words it for the kind of start chosen. The choice is
 * the number held by CanvasPlayVideoAd; StartDialogWording reads it each time the dialog is
 * enabled, so it has to be set before the dialog is opened. Go passes the click on to
 * ButtonSetting, while Back and the close button both close the window.
 */
#include "content/screens/start_dialog.h"

#include <array>

#include "content/screens/kit/containers.h"
#include "content/screens/kit/controls.h"
#include "core/flow/button_setting.h"
#include "core/flow/canvas_play_video_ad.h"

namespace kiramo {

namespace {
struct Wording {
    const char* title;
    const char* line;
    // Caption of the button that confirms.
    const char* go;
};
/// By CanvasPlayVideoAd::Start.
constexpr std::array<Wording, 3> kWordings{{
    {"New Game", "A new school day begins in Kiramo town, with ¥5000 in your purse.", "Start"},
    {"Continue", "Pick up your saved game, on the morning of the day you saved it.", "Continue"},
    {"Into Town", "Take the characters you have made into Kiramo town.", "Go"},
}};

/// Words the dialog for the start it has been opened for.
struct StartDialogWording final : Component {
    Ref<Label> title;
    Ref<Label> line;
    Ref<Label> go;

    void OnEnable() override {
        const int start = CanvasPlayVideoAd::Instance ? CanvasPlayVideoAd::Instance->num : 0;
        // The range is checked before the lookup, as at() throws on a bad index. 1 gives
        // "Continue", while 3, -1 or a missing instance gives "New Game". A further kind of start
        // needs its own entry in kWordings, or it is worded as a new game.
        const Wording& wording = kWordings.at(start >= 0 && start < std::ssize(kWordings) ? start : 0);
        title->text = wording.title;
        line->text = wording.line;
        go->text = wording.go;
    }
};
}  // namespace

void BuildStartDialog(SceneObject& object) {
    using namespace Widgets;
    const Dialog dialog = AddDialog(object, "New Game", {520, 0}, 20);
    StartDialogWording& wording = object.Add<StartDialogWording>();
    wording.title = dialog.title;
    wording.line = AddLabel(dialog.body, "Line", "", Theme::kBodyText);
    Of(*wording.line).maxWidth = 470;

    SceneObject& buttons = AddRow(dialog.body, "Buttons");
    AddSpacer(buttons);
    Button& back = AddButton(buttons, "Back", "Back");
    back.Object().Add<ButtonSetting>();
    back.clicked.Bind(*back.Object().Get<ButtonSetting>(), &ButtonSetting::CloseThisWindow);
    dialog.close.Object().Add<ButtonSetting>();
    dialog.close.clicked.Bind(*dialog.close.Object().Get<ButtonSetting>(), &ButtonSetting::CloseThisWindow);

    Button& go = AddButton(buttons, "Go", "Start", ButtonStyle::Primary);
    ButtonSetting& handler = go.Object().Add<ButtonSetting>();
    go.clicked.Bind(handler, &ButtonSetting::Button_PlayAdsWindowOnStart);
    // The label that the button was made with; its "Start" is overwritten whenever the dialog is
    // enabled.
    wording.go = go.Object().GetInChildren<Label>();

    object.Add<CanvasPlayVideoAd>();
}

}  // namespace kiramo
