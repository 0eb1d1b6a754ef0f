#include "content/scenes/start_up.h"
#include "content/screens/kit/containers.h"
#include "content/screens/kit/controls.h"
#include "content/screens/logo.h"
#include "content/screens/start_dialog.h"
#include "content/screens/system_message.h"
#include "content/town/town.h"
#include "core/flow/button_setting.h"
#include "core/flow/canvas_play_video_ad.h"
#include "core/flow/destroy_manager.h"
#include "core/flow/fade_manager.h"
#include "core/flow/game_scene.h"
#include "core/flow/slider_setting.h"
#include "core/flow/title_manager.h"
#include "core/flow/url_manager.h"
#include "platform/render/camera.h"

namespace kiramo {

namespace {
/// Over the street south of the school gate, looking north over the school to the hills.
constexpr Vec3 kViewPoint{80, 13, 8};
constexpr float kViewPitch = 4;

Button& AddStartButton(SceneObject& parent, std::string name, std::string caption, Widgets::ButtonStyle style) {
    Button& button = Widgets::AddButton(parent, std::move(name), std::move(caption), style, 260);
    button.Object().Add<ButtonSetting>();
    return button;
}

ButtonSetting& HandlerOf(const Button& button) {
    return *button.Object().Get<ButtonSetting>();
}

/// The title's settings panel: the three volumes. It starts closed.
SceneObject& BuildSettings(TitleManager& title) {
    using namespace Widgets;
    SceneObject& object = SceneObject::Create("CanvasSystem");
    const Dialog dialog = AddDialog(object, "Settings", {560, 0}, 20);
    ButtonSetting& close = dialog.close.Object().Add<ButtonSetting>();
    dialog.close.clicked.Bind(close, &ButtonSetting::ButtonShowSystemSettingOnTitle, false);

    SliderSetting& setting = dialog.body.Add<SliderSetting>();
    constexpr std::array kLevels{std::pair{"Music", &SliderSetting::OnSlideBGM},
                                 std::pair{"Effects", &SliderSetting::OnSlideSE},
                                 std::pair{"Voices", &SliderSetting::OnSlideVoice}};
    for (int i = 0; i < std::ssize(kLevels); ++i) {
        const auto& [name, slide] = kLevels[i];
        Slider& slider = AddSlider(AddFormRow(dialog.body, name), name);
        slider.changed.Bind(setting, slide);
        title.Sliders[i] = slider;
    }
    object.SetActive(false);
    return object;
}
}  // namespace

void BuildTitle() {
    using namespace Widgets;
    BuildTownScenery();
    SceneObject& camera = SceneObject::Create("Camera", kViewPoint, FromEuler(kViewPitch, 0, 0));
    camera.tag = "MainCamera";
    camera.Add<Camera>().farClip = 400;

    SceneObject::Create("FadeManager").Add<FadeManager>();
    SceneObject::Create("DestroyManager").Add<DestroyManager>();
    SceneObject::Create("URLManager").Add<URLManager>();
    SceneObject& game = SceneObject::Create("GameManager");
    game.Add<GameManager>();
    game.Add<GameScene>();

    SceneObject& canvas = MakeCanvas(SceneObject::Create("Title"));
    TitleManager& title = canvas.Add<TitleManager>();
    Of(AddLogo(canvas)).Dock(Anchor::kTop, {0, -36});

    SceneObject& buttons = AddColumn(canvas, "Buttons");
    Of(buttons).Dock(Anchor::kBottom, {0, 60});
    Button& newGame = AddStartButton(buttons, "NewGame", "New Game", ButtonStyle::Primary);
    newGame.clicked.Bind(HandlerOf(newGame), &ButtonSetting::Button_ShowCanvasVideoAd, int{CanvasPlayVideoAd::NewGame});
    Button& maker = AddStartButton(buttons, "CharaMake", "Make Characters", ButtonStyle::Accent);
    maker.clicked.Bind(HandlerOf(maker), &ButtonSetting::ButtonAvator);
    Button& load = AddStartButton(buttons, "LoadGame", "Continue", ButtonStyle::Accent);
    load.clicked.Bind(HandlerOf(load), &ButtonSetting::Button_ShowCanvasVideoAd, int{CanvasPlayVideoAd::LoadGame});
    title.LoadButton = load.Object();
    Button& settings = AddStartButton(buttons, "Settings", "Settings", ButtonStyle::Plain);
    settings.clicked.Bind(HandlerOf(settings), &ButtonSetting::ButtonShowSystemSettingOnTitle, true);

    // The game has no store page to review it on: the review button is a place that shows nothing.
    title.ReviewButton = canvas.AddChild("ReviewButton");
    title.Canvas1GB = SceneObject::Create("Canvas1GB");

    Label& version = AddLabel(canvas, "Version", "Ver ", Theme::kHudText, kWhite);
    Of(version).Dock(Anchor::kBottomRight, {-Theme::kMargin, Theme::kMargin});
    title.VerText = version;

    title.CanvasSystem = BuildSettings(title);
    BuildStartDialog(SceneObject::Create("CanvasPlayVideoAd"));
    BuildSystemMessageCanvas(SceneObject::Create("CanvasSystemMassage"));
}

}  // namespace kiramo
