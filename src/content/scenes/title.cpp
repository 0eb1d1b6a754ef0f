/*
 * Builds the title scene in one pass: the scenery and camera, the scene's managers, then the title
 * canvas and the panels over it. BuildTitle adds the TitleManager before the widgets, and it and
 * BuildSettings store references to what they build in its fields. Most clicks go to a
 * ButtonSetting on the button's own object, bound to one of its methods and, where needed, a fixed
 * argument. The settings panel comes after the title canvas, since it hangs its two managers
 * there.
 */
#include <array>
#include <string>

#include <fmt/format.h>

#include "content/scenes/start_up.h"
#include "content/screens/kit/containers.h"
#include "content/screens/kit/controls.h"
#include "content/screens/language_button.h"
#include "content/screens/logo.h"
#include "content/screens/start_dialog.h"
#include "content/screens/system_message.h"
#include "content/town/town.h"
#include "core/flow/button_setting.h"
#include "core/flow/canvas_play_video_ad.h"
#include "core/flow/destroy_manager.h"
#include "core/flow/fade_manager.h"
#include "core/flow/game_scene.h"
#include "core/flow/menu_canvases.h"
#include "core/flow/publisher_buttons.h"
#include "core/flow/slider_setting.h"
#include "core/flow/title_manager.h"
#include "core/flow/toggle_setting.h"
#include "core/flow/url_manager.h"
#include "core/settings/setting_manager.h"
#include "core/settings/system_setting_manager.h"
#include "platform/render/camera.h"
#include "platform/ui/toggle.h"

namespace kiramo {

namespace {
/// Over the street south of the school gate, looking north over the school to the hills.
constexpr Vec3 kViewPoint{80, 13, 8};
// A positive pitch tips the view slightly down; the opening's camera uses a negative one to look
// up.
constexpr float kViewPitch = 4;

// The ButtonSetting is added here because HandlerOf depends on it. Binding the click is left to
// the caller, as the start buttons differ in method or argument.
Button& AddStartButton(SceneObject& parent, std::string name, std::string caption, Widgets::ButtonStyle style) {
    Button& button = Widgets::AddButton(parent, std::move(name), std::move(caption), style, 260);
    button.Object().Add<ButtonSetting>();
    return button;
}

// Dereferences the result of Get without a check, so pass only a button that already carries a
// ButtonSetting, as those from AddStartButton do.
ButtonSetting& HandlerOf(const Button& button) {
    return *button.Object().Get<ButtonSetting>();
}

/// Resolution buttons bound to their width, handed to the manager that lights up the one in use.
void AddResolutionButtons(SceneObject& panel, ResolutionManager& resolutions) {
    using namespace Widgets;
    SceneObject& row = AddFormRow(panel, "Picture");
    // The order must match SettingManager::kWidths: index i picks both the width and the field
    // that receives its button. If only one of the two lists were reordered, a button would be
    // filed under another width's field.
    const std::array<Ref<Button>*, 4> fields{&resolutions.bLow, &resolutions.bMiddle, &resolutions.bHigh,
                                             &resolutions.bVhigh};
    // The loop runs over the four fields, so kWidths needs at least four entries.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const int width = SettingManager::kWidths[i];
        Button& button =
            AddButton(row, fmt::format("Resolution{}", width), std::to_string(width), ButtonStyle::Plain, 86);
        button.clicked.Bind(button.Object().Add<ButtonSetting>(), &ButtonSetting::SetResolution, width);
        *fields[i] = button;
    }
}

/// The title's settings panel: the volumes, the picture's width, memory saving, the language and the pages. It
/// starts closed; the managers that fill it sit on the title, which is open, so that they wake with the scene.
SceneObject& BuildSettings(TitleManager& title, SceneObject& managers) {
    using namespace Widgets;
    SceneObject& object = SceneObject::Create("CanvasSystem");
    const Dialog dialog = AddDialog(object, "Settings", {600, 0}, 20);
    // The title's Settings button binds the same method with true; the false bound here is the
    // closing side of that pair.
    ButtonSetting& close = dialog.close.Object().Add<ButtonSetting>();
    dialog.close.clicked.Bind(close, &ButtonSetting::ButtonShowSystemSettingOnTitle, false);

    SliderSetting& setting = dialog.body.Add<SliderSetting>();
    // The position in this table is also the index in title.Sliders: music 0, effects 1, voices 2.
    // A further level needs a slot there too, and moving an entry moves its slider to another
    // slot.
    constexpr std::array kLevels{std::pair{"Music", &SliderSetting::OnSlideBGM},
                                 std::pair{"Effects", &SliderSetting::OnSlideSE},
                                 std::pair{"Voices", &SliderSetting::OnSlideVoice}};
    for (int i = 0; i < std::ssize(kLevels); ++i) {
        const auto& [name, slide] = kLevels[i];
        Slider& slider = AddSlider(AddFormRow(dialog.body, name), name);
        slider.changed.Bind(setting, slide);
        title.Sliders[i] = slider;
    }
    AddResolutionButtons(dialog.body, managers.Add<ResolutionManager>());
    SystemSettingManager& mirror = managers.Add<SystemSettingManager>();
    Toggle& memory = AddToggle(dialog.body, "MemorySave", "Save memory (smaller textures)", false);
    Of(memory).Resize({420, Theme::kTouchHeight});
    memory.changed.Bind(memory.Object().Add<ToggleSetting>(), &ToggleSetting::MemorySave);
    mirror.MemorySave = memory;

    SceneObject& bottom = AddRow(dialog.body, "Bottom");
    AddLanguageButton(bottom, 200);
    AddSpacer(bottom);
    // One Btn on the row serves both page buttons, each bound to a different method of it.
    Btn& pages = bottom.Add<Btn>();
    AddButton(bottom, "Privacy", "Privacy", ButtonStyle::Plain, 130).clicked.Bind(pages, &Btn::privacy);
    AddButton(bottom, "Contact", "Help and contact", ButtonStyle::Plain, 190).clicked.Bind(pages, &Btn::Contact);
    // Switched off last, when its widgets are built, bound and stored in their managers.
    object.SetActive(false);
    return object;
}

/// Before the very first game: how the camera is to be turned. Over the start dialog, and hidden as it wakes.
void BuildJoystickChoice() {
    using namespace Widgets;
    SceneObject& object = SceneObject::Create("CanvasJoystick");
    // The canvas order of 30 puts this above the settings dialog, which uses 20.
    const Dialog dialog = AddDialog(object, "Turning the camera", {560, 0}, 30);
    dialog.close.Object().SetActive(false);  // One of the two must be chosen.
    Of(AddLabel(dialog.body, "Question",
                "How would you like to look around? You can change this later in the settings.", Theme::kBodyText))
        .maxWidth = 500;
    SceneObject& row = AddRow(dialog.body, "Choices");
    Button& slide = AddButton(row, "LookPad", "Drag on the screen", ButtonStyle::Primary, 240);
    slide.clicked.Bind(slide.Object().Add<ButtonSetting>(), &ButtonSetting::CanvasJoystickSlide);
    AddSpacer(row);
    Button& stick = AddButton(row, "LookStickChoice", "A look stick", ButtonStyle::Accent, 240);
    stick.clicked.Bind(stick.Object().Add<ButtonSetting>(), &ButtonSetting::CanvasJoystickJoy);
    // The object is left active here, unlike the settings panel, because it has to wake before
    // this manager can hide it.
    object.Add<CanvasJoystickManager>();
}
}  // namespace

void BuildTitle() {
    using namespace Widgets;
    BuildTownScenery();
    SceneObject& camera = SceneObject::Create("Camera", kViewPoint, FromEuler(kViewPitch, 0, 0));
    camera.tag = "MainCamera";
    // Scenery more than 400 units in front of the camera is not drawn, so a deeper view needs a
    // larger value.
    camera.Add<Camera>().farClip = 400;

    SceneObject::Create("FadeManager").Add<FadeManager>();
    SceneObject::Create("DestroyManager").Add<DestroyManager>();
    SceneObject::Create("URLManager").Add<URLManager>();
    SceneObject& game = SceneObject::Create("GameManager");
    game.Add<GameManager>();
    game.Add<GameScene>();

    SceneObject& canvas = MakeCanvas(SceneObject::Create("Title"));
    // Added before the buttons and panels because its fields are filled as those are built,
    // directly below and through BuildSettings.
    TitleManager& title = canvas.Add<TitleManager>();
    // Offsets count upwards, so -36 lowers the logo from the top edge, while the 60 below lifts
    // the buttons from the bottom one.
    Of(AddLogo(canvas)).Dock(Anchor::kTop, {0, -36});

    SceneObject& buttons = AddColumn(canvas, "Buttons");
    Of(buttons).Dock(Anchor::kBottom, {0, 60});
    Button& newGame = AddStartButton(buttons, "NewGame", "New Game", ButtonStyle::Primary);
    // New Game and Continue bind the same method and differ only in this number, so swapping the
    // two constants would swap what the buttons ask for.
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
    // An empty object that gives the manager's field something to refer to and shows nothing.
    title.Canvas1GB = SceneObject::Create("Canvas1GB");

    Label& version = AddLabel(canvas, "Version", "Ver ", Theme::kHudText, kWhite);
    // The negative x and positive y both move the label inwards from the corner.
    Of(version).Dock(Anchor::kBottomRight, {-Theme::kMargin, Theme::kMargin});
    title.VerText = version;

    title.CanvasSystem = BuildSettings(title, canvas);
    BuildStartDialog(SceneObject::Create("CanvasPlayVideoAd"));
    BuildJoystickChoice();
    BuildSystemMessageCanvas(SceneObject::Create("CanvasSystemMassage"));
}

}  // namespace kiramo
