#include "content/screens/menu/town_menus.h"

#include <array>
#include <string>

#include <fmt/format.h>

#include "content/screens/kit/containers.h"
#include "content/screens/kit/controls.h"
#include "content/screens/kit/skins.h"
#include "content/screens/menu_warps.h"
#include "core/flow/button_setting.h"
#include "core/flow/menu_canvases.h"
#include "core/flow/toggle_setting.h"
#include "core/flow/ui_components.h"
#include "core/hub/system_manager.h"
#include "core/save/save_game_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"

namespace kiramo {

namespace {
using namespace Widgets;

constexpr int kMenuOrder = 30;
constexpr int kHelpOrder = 40;
constexpr int kQuestionOrder = 50;
constexpr int kInfoOrder = 4;
constexpr float kCameraSpeedStep = 0.01f;

ButtonSetting& HandlerOf(Button& button) {
    if (const Ref<ButtonSetting> handler = button.Object().Get<ButtonSetting>()) return *handler;
    return button.Object().Add<ButtonSetting>();
}

template <class Method, class... Fixed>
Button& AddMenuButton(SceneObject& parent, std::string name, std::string caption, Method method, ButtonStyle style,
                      float width, Fixed... fixed) {
    Button& button = AddButton(parent, std::move(name), std::move(caption), style, width);
    button.clicked.Bind(HandlerOf(button), method, fixed...);
    return button;
}

/// The settings' live values: view distance and camera speeds.
class SettingsReadout : public Component {
public:
    Ref<Label> distance, speedX, speedY;

    void OnFrame() override {
        if (distance) distance->text = fmt::format("{:.0f} m", *SystemManager::DisplayDistance);
        if (!SaveGameManager::Instance) return;
        if (speedX) speedX->text = fmt::format("{:.2f}", SaveGameManager::Instance->CameraSpeedX);
        if (speedY) speedY->text = fmt::format("{:.2f}", SaveGameManager::Instance->CameraSpeedY);
    }
};

/// A caption, a minus, the value and a plus.
struct Stepper {
    Button& minus;
    Label& value;
    Button& plus;
};
Stepper AddStepper(SceneObject& parent, const std::string& name, const std::string& caption) {
    SceneObject& row = AddFormRow(parent, caption, 210);
    Button& minus = AddIconButton(row, name + "Minus", Icon::Minus);
    Label& value = AddLabel(row, name + "Value", "", Theme::kBodyText);
    value.style.align = Anchor::kCenter;
    Of(value).Resize({90, Theme::kTouchHeight});
    Button& plus = AddIconButton(row, name + "Plus", Icon::Plus);
    return {minus, value, plus};
}

void BuildGameMenu(SystemManager& hub) {
    SceneObject& object = SceneObject::Create("CanvasGameSetting");
    const Dialog dialog = AddDialog(object, "Menu", {900, 0}, kMenuOrder);
    dialog.close.clicked.Bind(HandlerOf(dialog.close), &ButtonSetting::OnClickBack);

    SceneObject& actions = AddRow(dialog.body, "Actions");
    Of(actions).fitWidth = false;
    AddMenuButton(actions, "SkipTime", "Skip time", &ButtonSetting::OnClickNextTime, ButtonStyle::Accent, 150);
    AddMenuButton(actions, "SaveGame", "Save", &ButtonSetting::ButtonSave1Game, ButtonStyle::Plain, 100);
    AddMenuButton(actions, "MenuStatus", "Status", &ButtonSetting::OnClickStatus, ButtonStyle::Plain, 100);
    Button& help = AddButton(actions, "MenuHelp", "Help", ButtonStyle::Plain, 100);
    // The menu makes way for the help window, whose close gives the controls back.
    help.clicked.Bind(hub, &SystemManager::HideGameSetting);
    help.clicked.Bind(HandlerOf(help), &ButtonSetting::ButtonHelp);
    AddMenuButton(actions, "MenuTrophies", "Trophies", &ButtonSetting::OnClickTrophy, ButtonStyle::Plain, 130);
    AddMenuButton(actions, "SystemSettings", "Settings", &ButtonSetting::OnClickSystem, ButtonStyle::Plain, 130);
    AddSpacer(actions);
    AddMenuButton(actions, "Back", "Back", &ButtonSetting::OnClickBack, ButtonStyle::Primary, 100);

    // The places to go and the characters to play, each a list that scrolls.
    SceneObject& lists = AddRow(dialog.body, "Lists");
    SceneObject& places = AddColumn(lists, "Places");
    AddLabel(places, "PlacesTitle", "Go to", Theme::kHeadingText);
    const List warps = AddGridList(places, "WarpScroll", {160, Theme::kTouchHeight + 4}, {540, 280});
    warps.content.name = "WarpList";
    SceneObject& people = AddColumn(lists, "People");
    AddLabel(people, "CharactersTitle", "Play as", Theme::kHeadingText);
    const List characters = AddList(people, "CharacterScroll", {280, 280});
    characters.content.name = "CharacterList";

    CanvasGameSettingManager& menu = object.Add<CanvasGameSettingManager>();
    FillWarpButtons(warps.content);
    FillCharacterButtons(characters.content, menu);
    hub.m_CanvasGameSetting = object;
}

/// A group switch: its label, named after the group, shows the group's state after its caption.
void AddGroupSwitch(SceneObject& grid, const std::string& group, const std::string& caption,
                    void (ButtonSetting::*flip)(int)) {
    Button& button = AddButton(grid, "Switch" + group, caption + " 开", ButtonStyle::Plain, 200);
    button.Object().GetInChildren<Label>()->Object().name = "Label" + group;
    button.clicked.Bind(HandlerOf(button), flip, 0);
}

void BuildSystemSettings(SystemManager& hub) {
    SceneObject& object = SceneObject::Create("CanvasSystemSetting");
    const Dialog dialog = AddDialog(object, "Settings", {900, 0}, kMenuOrder);
    dialog.close.clicked.Bind(HandlerOf(dialog.close), &ButtonSetting::OnClickBack);

    AddLabel(dialog.body, "PeopleTitle", "People in town", Theme::kHeadingText);
    SceneObject& grid = AddGrid(dialog.body, "Groups", {204, Theme::kTouchHeight + 4});
    AddGroupSwitch(grid, "Boys", "Boys", &ButtonSetting::OnClick_CharaBoysOFF);
    AddGroupSwitch(grid, "Girls", "Girls", &ButtonSetting::OnClick_CharaGirlsOFF);
    AddGroupSwitch(grid, "Teachers", "Teachers", &ButtonSetting::OnClick_CharaTeacherOFF);
    AddGroupSwitch(grid, "Shops", "Shop staff", &ButtonSetting::OnClick_CharaClerkOFF);
    AddGroupSwitch(grid, "Police", "Police", &ButtonSetting::OnClick_CharaPoliceOFF);
    AddGroupSwitch(grid, "Cars", "Cars", &ButtonSetting::OnClick_CarOFF);
    Button& enemies = AddButton(grid, "SwitchEnemy", std::string("Monsters") + " 开", ButtonStyle::Plain, 200);
    enemies.Object().GetInChildren<Label>()->Object().name = "LabelEnemy";
    enemies.clicked.Bind(HandlerOf(enemies), &ButtonSetting::CharaEnemyOFF);
    AddMenuButton(grid, "CrowdOff", "Clear crowd", &ButtonSetting::OnClick_CharaOFF, ButtonStyle::Danger, 200, 0);

    SettingsReadout& readout = object.Add<SettingsReadout>();
    ButtonSetting& handler = dialog.body.Add<ButtonSetting>();
    const Stepper far = AddStepper(dialog.body, "Far", "View distance");
    far.minus.clicked.Bind(handler, &ButtonSetting::OnClick_FarNear);
    far.plus.clicked.Bind(handler, &ButtonSetting::OnClick_FarAway);
    readout.distance = far.value;
    // Beside it, as there is room: hair that sways costs a little on every frame.
    SceneObject& farRow = *far.minus.Object().Parent();
    AddSpacer(farRow);
    Toggle& hairPhysics = AddToggle(farRow, "HairPhysics", "Hair physics", true);
    hairPhysics.changed.Bind(hairPhysics.Object().Add<ToggleSetting>(), &ToggleSetting::OnToggleHairPhysics);
    // The roster writes its count here.
    const Stepper students = AddStepper(dialog.body, "Students", "Students");
    students.minus.clicked.Bind(handler, &ButtonSetting::OnClick_StudentsMinus);
    students.plus.clicked.Bind(handler, &ButtonSetting::OnClick_StudentsPlus);
    const Stepper speedX = AddStepper(dialog.body, "SpeedX", "Camera speed ←→");
    speedX.minus.clicked.Bind(handler, &ButtonSetting::Button_CameraXSpeedSet, -kCameraSpeedStep);
    speedX.plus.clicked.Bind(handler, &ButtonSetting::Button_CameraXSpeedSet, kCameraSpeedStep);
    readout.speedX = speedX.value;
    const Stepper speedY = AddStepper(dialog.body, "SpeedY", "Camera speed ↑↓");
    speedY.minus.clicked.Bind(handler, &ButtonSetting::Button_CameraYSpeedSet, -kCameraSpeedStep);
    speedY.plus.clicked.Bind(handler, &ButtonSetting::Button_CameraYSpeedSet, kCameraSpeedStep);
    readout.speedY = speedY.value;

    SceneObject& bottom = AddRow(dialog.body, "Bottom");
    AddMenuButton(bottom, "Language", "Language:English", &ButtonSetting::ButtonChangeLanguage, ButtonStyle::Plain,
                  220);
    AddMenuButton(bottom, "ToTitle", "Back to title", &ButtonSetting::ButtonBackToTitleOnSystenSetting,
                  ButtonStyle::Danger, 190);
    AddSpacer(bottom);
    AddMenuButton(bottom, "ToMenu", "Menu", &ButtonSetting::OnClickGameSetting, ButtonStyle::Plain, 130);
    AddMenuButton(bottom, "Back", "Back", &ButtonSetting::OnClickBack, ButtonStyle::Primary, 130);
    hub.m_CanvasSystemSetting = object;
}

struct HelpPage {
    const char* title;
    std::array<const char*, 3> lines;
};
constexpr HelpPage kHelpPages[] = {
    {"Moving about",
     {"Walk with the stick at the bottom left, or with W, A, S and D; push the stick all the way to run.",
      "Drag on the right half of the screen to turn the camera.",
      "Every round button shows its key: Space jumps, C crouches, E acts."}},
    {"Talking and doing",
     {"Walk up to someone and the Talk button (T) appears beside Action.", "Doors open as you walk up to them.",
      "Save (F5) keeps the day, your money and your trophies."}},
    {"The menu",
     {"The menu button at the top left (Esc) pauses the game.",
      "There you can skip time, go to a place, or play as someone else.",
      "Settings changes the view distance, the camera speed and who is about."}},
};

void BuildHelp() {
    SceneObject& object = SceneObject::Create("CanvasHelp");
    const Dialog dialog = AddDialog(object, "Help", {700, 0}, kHelpOrder, Theme::kMint);
    dialog.close.clicked.Bind(HandlerOf(dialog.close), &ButtonSetting::CloseThisWindow_AndShowTPC);
    CanvasHelpManager& help = object.Add<CanvasHelpManager>();
    for (const HelpPage& page : kHelpPages) {
        SceneObject& column = AddColumn(dialog.body, fmt::format("Page{}", help.Pages.size() + 1));
        AddLabel(column, "PageTitle", page.title, Theme::kHeadingText);
        for (const char* line : page.lines) Of(AddLabel(column, "Line", line, Theme::kBodyText)).maxWidth = 640;
        column.SetActive(false);
        help.Pages.emplace_back(column);
    }
    SceneObject& turn = AddRow(dialog.body, "Turn");
    AddMenuButton(turn, "PrevPage", "◀ Back", &ButtonSetting::Help_PrevPage, ButtonStyle::Plain, 130);
    AddSpacer(turn);
    help.PageText = AddLabel(turn, "PageText", "1", Theme::kHeadingText);
    help.PageMax = AddLabel(turn, "PageMax", "", Theme::kHeadingText);
    AddSpacer(turn);
    AddMenuButton(turn, "NextPage", "Next ▶", &ButtonSetting::Help_NextPage, ButtonStyle::Plain, 130);
    AddMenuButton(dialog.body, "HelpDone", "Done", &ButtonSetting::CloseThisWindow_AndShowTPC, ButtonStyle::Primary,
                  200);
}

void BuildBackToTitle() {
    SceneObject& object = SceneObject::Create("CanvasBackToTitle");
    const Dialog dialog = AddDialog(object, "Back to the title?", {520, 0}, kQuestionOrder, Theme::kCoral);
    dialog.close.clicked.Bind(HandlerOf(dialog.close), &ButtonSetting::CloseThisWindow);
    Of(AddLabel(dialog.body, "Question", "What you have not saved will be lost.", Theme::kBodyText)).maxWidth = 460;
    SceneObject& row = AddRow(dialog.body, "Answers");
    AddMenuButton(row, "Stay", "Stay", &ButtonSetting::CloseThisWindow, ButtonStyle::Plain, 180);
    AddSpacer(row);
    AddMenuButton(row, "ToTitleYes", "To the title", &ButtonSetting::ButtonTitle, ButtonStyle::Danger, 200);
    object.Add<CanvasBackToTitle>();
}

/// Along the bottom left, over the world: the counts the hub writes, and the mark that shows while people re-plan.
void BuildInfo() {
    SceneObject& canvas = MakeCanvas(SceneObject::Create("CanvasInfo"), kInfoOrder);
    SceneObject& column = AddColumn(canvas, "Counts");
    // Under the message box at its fullest (four lines), over the move stick.
    Of(column).Dock(Anchor::kLeft, {14, -4});
    CanvasInfoManager& info = canvas.Add<CanvasInfoManager>();
    // Each count after a word that says what it counts; the hub writes the numbers.
    const auto count = [&column](const char* name, const char* caption) -> Label& {
        SceneObject& row = AddRow(column, std::string(name) + " row");
        AddLabel(row, std::string(name) + " caption", caption, Theme::kHudText, kWhite);
        return AddLabel(row, name, "0", Theme::kHudText, kWhite);
    };
    info.Text_Enemy = count("Text_Enemy", "Enemies");
    info.Text_Friend = count("Text_Friend", "Friends");
    info.Text_Pop = count("Text_Pop", "Popularity");
    info.Text_Lover = count("Text_Lover", "Sweethearts");
    // The people the player has knocked out: the row's word is its marker, shown from the first.
    SceneObject& knockedOut = AddRow(column, "Text_Dead row");
    info.ImageDead = AddLabel(knockedOut, "ImageDead", "Knocked out", Theme::kHudText, kWhite).Object();
    info.ImageDead->SetActive(false);
    info.Text_Dead = AddLabel(knockedOut, "Text_Dead", "", Theme::kHudText, kWhite);
    info.FPS = AddLabel(column, "FPS", "", Theme::kSmallText, kWhite).Object();
    info.FPS->SetActive(false);
    // A dark pill with a clock under the row of round buttons along the top, clear of them: the town's own notice,
    // not a word from anyone, which a white bubble like the speech bubbles would seem.
    SceneObject& thinking =
        AddPicture(canvas, "MessageProcessing", Skins::Pill(), Theme::kInk.WithAlpha(0.72f), {220, 30}).Object();
    Of(thinking).Dock(Anchor::kTop, {0, -118});
    Of(AddIcon(thinking, Icon::TimePlus, 18, kWhite)).Pin(Anchor::kLeft, {18, 0});
    Label& text = AddCaption(thinking, "Everyone is thinking…", Theme::kSmallText, kWhite, {.left = 32, .right = 10});
    text.Object().name = "ProcessingText";
    text.style.align = Anchor::kCenter;
    thinking.SetActive(false);
    info.MessageProcessing = thinking;
}
}  // namespace

void BuildTownMenus(SystemManager& hub) {
    BuildGameMenu(hub);
    BuildSystemSettings(hub);
    BuildHelp();
    BuildBackToTitle();
    BuildInfo();
    SceneObject::Create("CanvasUIRedraw").Add<CanvasUIRedrawManager>();
}

}  // namespace kiramo
