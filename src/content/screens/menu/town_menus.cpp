/*
 * Builds the town's menus from the widget kit at start-up and wires each control to the method
 * that answers it. Clicks go to a ButtonSetting, either the button's own or one shared by a
 * dialog, while switches go to a ToggleSetting and sliders to a SliderSetting. The builders also
 * hand labels, rows and switches to manager components, which hold them for later updates.
 * Controls are created with their starting state and bound afterwards, and a manager has to exist
 * before a builder can fill its fields. BuildTownMenus runs the builders in turn.
 */
#include "content/screens/menu/town_menus.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "content/screens/kit/containers.h"
#include "content/screens/kit/controls.h"
#include "content/screens/kit/skins.h"
#include "content/screens/language_button.h"
#include "content/screens/menu_warps.h"
#include "core/flow/button_setting.h"
#include "core/flow/menu_canvases.h"
#include "core/flow/slider_setting.h"
#include "core/flow/toggle_setting.h"
#include "core/flow/ui_components.h"
#include "core/hub/system_manager.h"
#include "core/save/save_game_manager.h"
#include "core/settings/setting_manager.h"
#include "core/settings/system_setting_manager.h"
#include "core/sound/sound_manager.h"
#include "platform/scene/clock.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

namespace kiramo {

namespace {
using namespace Widgets;

// The counts have the lowest order, the menu and the settings share one, and the help and then the
// question rank above them.
constexpr int kMenuOrder = 30;
constexpr int kHelpOrder = 40;
constexpr int kQuestionOrder = 50;
constexpr int kInfoOrder = 4;
// The two camera steppers pass this step to their handlers, negated for the minus button.
constexpr float kCameraSpeedStep = 0.01f;
/// The longest frame step that the slow-machine switch's off allows.
constexpr float kShortFrameStep = 0.04f;

// Returns the button's existing handler if it has one, so binding a second method to the same
// button does not add a second ButtonSetting.
ButtonSetting& HandlerOf(Button& button) {
    if (const Ref<ButtonSetting> handler = button.Object().Get<ButtonSetting>()) return *handler;
    return button.Object().Add<ButtonSetting>();
}

// The fixed arguments are bound along with the method and follow it in the call: the button for
// the sports car binds OnClick_CarRepair with 1. With none given, the method is bound alone.
template <class Method, class... Fixed>
Button& AddMenuButton(SceneObject& parent, std::string name, std::string caption, Method method, ButtonStyle style,
                      float width, Fixed... fixed) {
    Button& button = AddButton(parent, std::move(name), std::move(caption), style, width);
    button.clicked.Bind(HandlerOf(button), method, fixed...);
    return button;
}

/// The settings' pages, one shown at a time, and the tab that shows each.
class SettingsTabs : public Component {
public:
    // Pages and tabs are matched by index. Show counts by pages and reads tabs at the same index,
    // so the two lists must grow together.
    std::vector<Ref<SceneObject>> pages;
    std::vector<Ref<Button>> tabs;

    // Turns on the page whose index matches and turns the others off, tinting the tabs to suit.
    // The comparison handles signed against unsigned correctly, so -1 or a number past the end
    // matches nothing and hides every page. Empty references are passed over.
    void Show(int page) {
        for (std::size_t i = 0; i < pages.size(); ++i) {
            const bool shown = std::cmp_equal(i, page);
            if (pages[i]) pages[i]->SetActive(shown);
            if (tabs[i]) tabs[i]->tint = shown ? kWhite : kTabDimmed;
        }
    }

    /// The tabs not shown are faded, so that the one shown stands out.
    static constexpr Color kTabDimmed{1, 1, 1, 0.6f};
};

/// A caption, a minus, the value and a plus.
struct Stepper {
    // These are references to widgets that live in the scene, so the struct is for wiring them up
    // while building and not for keeping.
    Button& minus;
    Label& value;
    Button& plus;
};
// The name is a prefix for the parts: "Far" gives "FarMinus", "FarValue" and "FarPlus". The value
// starts empty and nothing is bound here, so the caller connects both buttons and sees that the
// value gets its text.
Stepper AddStepper(SceneObject& parent, const std::string& name, const std::string& caption) {
    SceneObject& row = AddFormRow(parent, caption, 210);
    Button& minus = AddIconButton(row, name + "Minus", Icon::Minus);
    Label& value = AddLabel(row, name + "Value", "", Theme::kBodyText);
    value.style.align = Anchor::kCenter;
    Of(value).Resize({90, Theme::kTouchHeight});
    Button& plus = AddIconButton(row, name + "Plus", Icon::Plus);
    return {minus, value, plus};
}

// Lays out the actions first, then the lists, and adds the manager last, because filling the
// character list writes into it.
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
    // This click has two receivers, the hub and the button's own handler, which is why the button
    // is made with AddButton and bound by hand.
    help.clicked.Bind(HandlerOf(help), &ButtonSetting::ButtonHelp);
    AddMenuButton(actions, "MenuTrophies", "Trophies", &ButtonSetting::OnClickTrophy, ButtonStyle::Plain, 130);
    AddMenuButton(actions, "SystemSettings", "Settings", &ButtonSetting::OnClickSystem, ButtonStyle::Plain, 130);
    AddSpacer(actions);
    AddMenuButton(actions, "Back", "Back", &ButtonSetting::OnClickBack, ButtonStyle::Primary, 100);

    // The places to go and the characters to play, each a list that scrolls.
    SceneObject& lists = AddRow(dialog.body, "Lists");
    SceneObject& places = AddColumn(lists, "Places");
    AddLabel(places, "PlacesTitle", "Go to", Theme::kHeadingText);
    // At most three cells of 160 fit across 540, so the 26 places take at least nine rows.
    const List warps = AddGridList(places, "WarpScroll", {160, Theme::kTouchHeight + 4}, {540, 280});
    warps.content.name = "WarpList";
    SceneObject& people = AddColumn(lists, "People");
    AddLabel(people, "CharactersTitle", "Play as", Theme::kHeadingText);
    const List characters = AddList(people, "CharacterScroll", {280, 150});
    characters.content.name = "CharacterList";
    // The player's two cars, mended and put back on their spots at once, wherever they were left.
    AddLabel(people, "CarsTitle", "Mend and park your car", Theme::kHeadingText);
    SceneObject& cars = AddRow(people, "CarRepairs");
    // The last argument is the number of the car handed to the handler, 0 for the white one and 1
    // for the sports car.
    AddMenuButton(cars, "RepairCar0", "White car", &ButtonSetting::OnClick_CarRepair, ButtonStyle::Plain, 136, 0);
    AddMenuButton(cars, "RepairCar1", "Sports car", &ButtonSetting::OnClick_CarRepair, ButtonStyle::Plain, 136, 1);
    Toggle& insults = AddToggle(people, "CarInsult", "Drivers shout when hit", true);
    insults.changed.Bind(insults.Object().Add<ToggleSetting>(), &ToggleSetting::ViolentLanguageAtCar);

    // The manager must be in place before FillCharacterButtons, which stores the knocked-out
    // badges and the padlocks in it.
    CanvasGameSettingManager& menu = object.Add<CanvasGameSettingManager>();
    menu.CarInsultToggle = insults;
    FillWarpButtons(warps.content);
    FillCharacterButtons(characters.content, menu);
    // The hub gets the canvas once it is filled; it holds the canvas from here on.
    hub.m_CanvasGameSetting = object;
}

/// A group switch: its label, named after the group, shows the group's state after its caption.
void AddGroupSwitch(SceneObject& grid, const std::string& group, const std::string& caption,
                    void (ButtonSetting::*flip)(int)) {
    // The caption starts with 开, "on", so the switch first claims that the group is about. Every
    // flip method passed here takes an int, and 0 is bound for it.
    Button& button = AddButton(grid, "Switch" + group, caption + " 开", ButtonStyle::Plain, 200);
    // The label becomes "LabelBoys" for the group "Boys". The lookup is used without a check, so
    // it relies on AddButton having put a label under the button.
    button.Object().GetInChildren<Label>()->Object().name = "Label" + group;
    button.clicked.Bind(HandlerOf(button), flip, 0);
}

/// A switch of the settings with its handler on it.
Toggle& AddSettingToggle(SceneObject& parent, std::string name, std::string caption, bool on,
                         void (ToggleSetting::*handler)()) {
    // The handler is bound after the switch has its starting state, so setting that state does not
    // call it. The caller therefore has to pass the state the game is really in, or the switch and
    // the game disagree until someone taps it.
    Toggle& toggle = AddToggle(parent, std::move(name), std::move(caption), on);
    Of(toggle).Resize({400, Theme::kTouchHeight});
    toggle.changed.Bind(toggle.Object().Add<ToggleSetting>(), handler);
    return toggle;
}

/// Who is about in the town, and how they live.
void BuildTownPage(SceneObject& page, SystemSettingManager& mirror, ButtonSetting& handler) {
    SceneObject& grid = AddGrid(page, "Groups", {204, Theme::kTouchHeight + 4});
    AddGroupSwitch(grid, "Boys", "Boys", &ButtonSetting::OnClick_CharaBoysOFF);
    AddGroupSwitch(grid, "Girls", "Girls", &ButtonSetting::OnClick_CharaGirlsOFF);
    AddGroupSwitch(grid, "Teachers", "Teachers", &ButtonSetting::OnClick_CharaTeacherOFF);
    AddGroupSwitch(grid, "Shops", "Shop staff", &ButtonSetting::OnClick_CharaClerkOFF);
    AddGroupSwitch(grid, "Police", "Police", &ButtonSetting::OnClick_CharaPoliceOFF);
    AddGroupSwitch(grid, "Cars", "Cars", &ButtonSetting::OnClick_CarOFF);
    // Built by hand since AddGroupSwitch takes only methods with an int and binds 0 to them, while
    // CharaEnemyOFF is bound with no argument. The caption begins as a std::string because two
    // plain literals cannot be added with +.
    Button& enemies = AddButton(grid, "SwitchEnemy", std::string("Monsters") + " 开", ButtonStyle::Plain, 200);
    enemies.Object().GetInChildren<Label>()->Object().name = "LabelEnemy";
    enemies.clicked.Bind(HandlerOf(enemies), &ButtonSetting::CharaEnemyOFF);
    AddMenuButton(grid, "CrowdOff", "Clear crowd", &ButtonSetting::OnClick_CharaOFF, ButtonStyle::Danger, 200, 0);

    // The roster writes its count here; the row goes while memory is saved.
    const Stepper students = AddStepper(page, "Students", "Students");
    // The stepper's buttons are bound to the one handler on the dialog's body, so they need no
    // ButtonSetting of their own.
    students.minus.clicked.Bind(handler, &ButtonSetting::OnClick_StudentsMinus);
    students.plus.clicked.Bind(handler, &ButtonSetting::OnClick_StudentsPlus);
    // AddStepper returns the parts but not the row, so the row is reached as the parent of its
    // minus button.
    mirror.StudentNumPanel = students.minus.Object().Parent();

    SceneObject& switches = AddGrid(page, "TownSwitches", {420, Theme::kTouchHeight + 2});
    // The switches assigned to the mirror can be reached through it later. The ones that are not,
    // such as PlayCharacterAI below, are given their starting state here and no reference to them
    // is kept.
    mirror.FriendlyFireToggle = AddSettingToggle(switches, "FriendlyFire", "Cars and fights hurt friends", true,
                                                 &ToggleSetting::OnToggleFriendlyFireON);
    mirror.EventNoticeToggle = AddSettingToggle(switches, "EventNotice", "Notices of lessons and events", true,
                                                &ToggleSetting::OnToggleEventNotice);
    AddSettingToggle(switches, "PlayCharacterAI", "Characters not played live their day", true,
                     &ToggleSetting::OnTogglePlayCharacterAION);
    // The town starts with the rest on.
    mirror.SkipAIToggle =
        AddSettingToggle(switches, "SkipAI", "Rest people out of sight", true, &ToggleSetting::OnToggleSkipAION);
}

/// How far the player sees, and how the camera turns.
void BuildViewPage(SceneObject& page, SystemSettingManager& mirror, ButtonSetting& handler) {
    const Stepper far = AddStepper(page, "Far", "View distance");
    far.minus.clicked.Bind(handler, &ButtonSetting::OnClick_FarNear);
    far.plus.clicked.Bind(handler, &ButtonSetting::OnClick_FarAway);
    // The mirror keeps the value label, which AddStepper left empty; no text is written to it
    // while the page is built.
    mirror.farCliptext = far.value;
    const Stepper speedX = AddStepper(page, "SpeedX", "Camera speed ←→");
    // Both buttons call the same method and differ only in the sign of the step: -0.01 for minus,
    // 0.01 for plus.
    speedX.minus.clicked.Bind(handler, &ButtonSetting::Button_CameraXSpeedSet, -kCameraSpeedStep);
    speedX.plus.clicked.Bind(handler, &ButtonSetting::Button_CameraXSpeedSet, kCameraSpeedStep);
    mirror.CameraSpeedX = speedX.value;
    const Stepper speedY = AddStepper(page, "SpeedY", "Camera speed ↑↓");
    speedY.minus.clicked.Bind(handler, &ButtonSetting::Button_CameraYSpeedSet, -kCameraSpeedStep);
    speedY.plus.clicked.Bind(handler, &ButtonSetting::Button_CameraYSpeedSet, kCameraSpeedStep);
    // Both speed labels are handed to the mirror before SetCameraSpeedText is called with the
    // default speeds, so that it has labels to write to.
    mirror.CameraSpeedY = speedY.value;
    // A slot that has never had its speeds changed keeps the look pad's, which nothing shows until then.
    mirror.SetCameraSpeedText(SaveGameManager::kDefaultCameraSpeedX, SaveGameManager::kDefaultCameraSpeedY);
    // The row is again found through its minus button. The one reset button sits at the end of
    // this last speed row, after a spacer, and is not repeated on the row above.
    SceneObject& speedRow = *speedY.minus.Object().Parent();
    AddSpacer(speedRow);
    AddMenuButton(speedRow, "SpeedReset", "Usual speeds", &ButtonSetting::Button_CameraSpeedReset, ButtonStyle::Plain,
                  170);

    SceneObject& switches = AddGrid(page, "ViewSwitches", {420, Theme::kTouchHeight + 2});
    mirror.LookJoyStickToggle = AddSettingToggle(switches, "LookJoyStick", "Look stick (else drag to look)", false,
                                                 &ToggleSetting::OnToggleViewJoyStickON);
    AddSettingToggle(switches, "HairPhysics", "Hair physics", true, &ToggleSetting::OnToggleHairPhysics);
    // The town's sun casts its shadows from the start.
    AddSettingToggle(switches, "Shadows", "Sun shadows", true, &ToggleSetting::OnToggleShadow);
    AddSettingToggle(switches, "NightFog", "Night fog", true, &ToggleSetting::OnToggleNightFog);
    AddSettingToggle(switches, "Trees", "Trees (off draws faster)", true, &ToggleSetting::TreeONOFF);
    mirror.WeaponColorChangeToggle =
        AddSettingToggle(switches, "WeaponColor", "Guns in their own colours", true, &ToggleSetting::WeaponColorChange);
    // The sleep marks start off, as does the look stick, whereas the other switches of this page
    // start on.
    mirror.ZZZToggle = AddSettingToggle(switches, "ZZZ", "Sleep marks", false, &ToggleSetting::ZZZVisible);
}

/// The machine: the picture, the pace, the sound and the language.
void BuildSystemPage(SceneObject& page, SystemSettingManager& mirror, ResolutionManager& resolutions) {
    SceneObject& picture = AddFormRow(page, "Picture", 150);
    // Points at the manager's four button references, from low to very high. The index also picks
    // the width from SettingManager::kWidths, so both must keep the same order and the widths must
    // number at least four.
    const std::array<Ref<Button>*, 4> widths{&resolutions.bLow, &resolutions.bMiddle, &resolutions.bHigh,
                                             &resolutions.bVhigh};
    for (std::size_t i = 0; i < widths.size(); ++i) {
        // The width serves as name, caption and argument alike: a width of 1280 would make
        // "Resolution1280", showing 1280 and passing 1280 to SetResolution.
        const int width = SettingManager::kWidths[i];
        *widths[i] = AddMenuButton(picture, fmt::format("Resolution{}", width), std::to_string(width),
                                   &ButtonSetting::SetResolution, ButtonStyle::Plain, 86, width);
    }
    // One handler on the page serves the three sliders, each of which binds a different method of
    // it.
    SliderSetting& volumes = page.Add<SliderSetting>();
    constexpr std::array kLevels{std::pair{"Music", &SliderSetting::OnSlideBGM},
                                 std::pair{"Effects", &SliderSetting::OnSlideSE},
                                 std::pair{"Voices", &SliderSetting::OnSlideVoice}};
    // The levels were set on the title, and change only by these sliders while in the town.
    const Ref<SoundManager> sound = FindFirst<SoundManager>();
    // With no SoundManager in the scene the sliders start from the levels of a default
    // SoundVolume.
    const SoundVolume levelsNow = sound ? sound->volume : SoundVolume{};
    // Matched to kLevels by index: music, effects, voices. Changing the order in one list alone
    // would start a slider at another one's level.
    const std::array<float, 3> startAt{levelsNow.bgm, levelsNow.se, levelsNow.voice};
    SceneObject& levels = AddRow(page, "Volumes");
    for (std::size_t i = 0; i < kLevels.size(); ++i) {
        const auto& [name, slide] = kLevels[i];
        SceneObject& row = AddFormRow(levels, name, 70);
        Of(row).Resize({270, Theme::kTouchHeight});
        // AddSlider takes the starting level before the handler is bound, so building the page
        // does not report a change of volume.
        AddSlider(row, name, startAt[i]).changed.Bind(volumes, slide);
    }

    SceneObject& switches = AddGrid(page, "SystemSwitches", {420, Theme::kTouchHeight + 2});
    // Reads the limit in force, so the switch is on only if that is exactly 30; with other limits
    // it starts off, whatever its caption says about 60.
    AddSettingToggle(switches, "FPS30", "30 frames a second (else 60)", *SystemManager::FPS_Limit == 30,
                     &ToggleSetting::OnToggleFPS30);
    // The pace switch is judged from the clock's longest allowed step. A step of 0.1 shows it on,
    // while exactly 0.04, a twenty-fifth of a second, shows it off because the comparison is
    // strict.
    AddSettingToggle(switches, "Slow", "Keep the pace on a slow machine", Clock::MaxFrameStep() > kShortFrameStep,
                     &ToggleSetting::OnToggleSlow);
    // Memory saving is chosen on the title, before the town; this switch starts as it was left there.
    const bool savingMemory = SettingManager::Instance && SettingManager::Instance->MemorySave;
    // With no SettingManager instance the switch starts off.
    mirror.MemorySave =
        AddSettingToggle(switches, "MemorySave", "Save memory", savingMemory, &ToggleSetting::MemorySave);
    // Starts off to agree with BuildInfo, which hides the frame rate label when it makes it.
    AddSettingToggle(switches, "FPSVisible", "Show the frame rate", false, &ToggleSetting::OnToggleFPS_Visible);
    // For finding faults: the played character's animation held still, and the sun round the sky in steps.
    AddSettingToggle(switches, "Animator", "Animate the player (testing)", true,
                     &ToggleSetting::OnToggleDebug_AnimatorOFF);
    SceneObject& sun = AddFormRow(switches, "Sun angle (testing)", 260);
    AddMenuButton(sun, "ShadowAngle", "0", &ButtonSetting::ShadowAngle, ButtonStyle::Plain, 80);

    SceneObject& bottom = AddRow(page, "Leave");
    AddLanguageButton(bottom, 220);
    AddSpacer(bottom);
    AddMenuButton(bottom, "ToTitle", "Back to title", &ButtonSetting::ButtonBackToTitleOnSystenSetting,
                  ButtonStyle::Danger, 190);
}

// Makes the dialog, then the components the pages need, then the tabs with their empty pages, and
// only then fills the pages. The page builders take the mirror, the handler and the resolutions by
// reference, so these have to be made first.
void BuildSystemSettings(SystemManager& hub) {
    SceneObject& object = SceneObject::Create("CanvasSystemSetting");
    const Dialog dialog = AddDialog(object, "Settings", {900, 0}, kMenuOrder);
    dialog.close.clicked.Bind(HandlerOf(dialog.close), &ButtonSetting::OnClickBack);
    // The mirror and the resolutions wake with the town, while the panel waits hidden.
    SystemSettingManager& mirror = hub.Object().Add<SystemSettingManager>();
    // Sits on the hub's object like the mirror, and not on the canvas; BuildSystemPage gives it
    // its four buttons.
    ResolutionManager& resolutions = hub.Object().Add<ResolutionManager>();
    // The shared receiver for the steppers of the town and view pages. It sits on the dialog's
    // body, so it lasts as long as the buttons inside it.
    ButtonSetting& handler = dialog.body.Add<ButtonSetting>();
    SettingsTabs& tabs = object.Add<SettingsTabs>();

    SceneObject& tabRow = AddRow(dialog.body, "Tabs");
    SceneObject& pages = AddColumn(dialog.body, "Pages");
    constexpr std::array<std::pair<const char*, const char*>, 3> kTabs{
        {{"TabTown", "Town"}, {"TabView", "View and controls"}, {"TabSystem", "Picture and sound"}}};
    // Each turn adds one tab and one page, which keeps the two lists in step, and binds the turn's
    // index as the argument of Show. The page takes its name from the tab: "TabTown" gives
    // "TabTownPage".
    for (std::size_t i = 0; i < kTabs.size(); ++i) {
        Button& tab = AddButton(tabRow, kTabs[i].first, kTabs[i].second, ButtonStyle::Accent, 230);
        tab.clicked.Bind(tabs, &SettingsTabs::Show, static_cast<int>(i));
        tabs.tabs.emplace_back(tab);
        tabs.pages.emplace_back(AddColumn(pages, std::string(kTabs[i].first) + "Page"));
    }
    AddSpacer(tabRow);
    // The indices follow the order of kTabs, so a change of order there must be made here as well,
    // or a tab would open another one's page.
    BuildTownPage(*tabs.pages[0], mirror, handler);
    BuildViewPage(*tabs.pages[1], mirror, handler);
    BuildSystemPage(*tabs.pages[2], mirror, resolutions);
    // Leaves the town page showing and fades the other two tabs before the panel is first opened.
    tabs.Show(0);

    SceneObject& bottom = AddRow(dialog.body, "Bottom");
    AddSpacer(bottom);
    AddMenuButton(bottom, "ToMenu", "Menu", &ButtonSetting::OnClickGameSetting, ButtonStyle::Plain, 130);
    AddMenuButton(bottom, "Back", "Back", &ButtonSetting::OnClickBack, ButtonStyle::Primary, 130);
    hub.m_CanvasSystemSetting = object;
}

// Each page needs all four lines. A page with fewer would compile, but the rest would be null
// pointers, and BuildHelp makes a label from each without a check.
struct HelpPage {
    const char* title;
    std::array<const char*, 4> lines;
};
// Neighbouring literals with no comma between them join into one line. That is how the page on
// talking has five literals but four lines, and a dropped comma would merge two lines in the same
// way.
constexpr HelpPage kHelpPages[] = {
    {"Moving about",
     {"Walk with the stick at the bottom left, or with W, A, S and D; push the stick all the way to run.",
      "Drag on the right of the screen to look around; Settings can give you a look stick instead.",
      "Space jumps and C crouches. In water, X dives.",
      "J unfolds the jet pack: hold Space to climb, and press J again to land."}},
    {"Talking and doing",
     {"Walk up to someone and Talk (T) appears: greet, chat, ask them along or give them something.",
      "Action (E) uses what is in front of you: seats, beds, computers, the piano, and cars to drive.",
      "At a counter, Buy (B) opens the shop. Items (U) lets you eat or drink; Put (O) sets down a bag you carry.",
      "Fire (F) punches or shoots a gun you picked up: Q aims, R reloads, G throws a grenade, Tab changes weapon, I "
      "puts it away."}},
    {"Driving",
     {"Stand by a car and press Action (E) to get in, and again to get out.",
      "Steer with the wheel or A and D; W is the gas pedal, S brakes and backs up.",
      "V changes the view, L the lamps, H the siren of a patrol car.",
      "A dented car is mended at the repair shop, or from the menu."}},
    {"The screen",
     {"Top left: the menu (Esc), the radar (M), trophies (Y), help (F1), a photo (P), save (F5) and items (U).",
      "Top right: the day, the time and your money. N moves the clock on a minute; +￥1000 adds money.",
      "On the left: how many are fighting you, your friends, your popularity and your sweethearts.",
      "Messages and notices of lessons show at the top left; people's words show over their heads."}},
    {"What to do",
     {"Go to school: the notices say which lesson is on, and taking part earns trophies.",
      "Make friends: talk, give presents and have lunch together. Good friends follow you about.",
      "Explore the town: the shops, the cafe, the sushi bar, the fairground, the shrine and the harbour.",
      "There are 46 trophies to earn. The menu's Trophies button lists them."}},
    {"The menu",
     {"The menu button at the top left (Esc) pauses the game.",
      "There you can skip time, go to a place, play as someone else or mend your cars.",
      "Settings changes who is about, the view distance, the camera, the picture and the sound.",
      "Save keeps the day, your money and your trophies; Continue on the title brings them back."}},
};

void BuildHelp() {
    SceneObject& object = SceneObject::Create("CanvasHelp");
    const Dialog dialog = AddDialog(object, "Help", {760, 0}, kHelpOrder, Theme::kMint);
    // The cross and the Done button call the same method, so leaving by either has the same
    // effect.
    dialog.close.clicked.Bind(HandlerOf(dialog.close), &ButtonSetting::CloseThisWindow_AndShowTPC);
    // Added before the loop, which fills its list of pages and also numbers them by that list's
    // length.
    CanvasHelpManager& help = object.Add<CanvasHelpManager>();
    for (const HelpPage& page : kHelpPages) {
        // The length is read before this page joins the list, so the six pages are named Page1 to
        // Page6.
        SceneObject& column = AddColumn(dialog.body, fmt::format("Page{}", help.Pages.size() + 1));
        AddLabel(column, "PageTitle", page.title, Theme::kHeadingText);
        for (const char* line : page.lines) Of(AddLabel(column, "Line", line, Theme::kBodyText)).maxWidth = 700;
        // Every page is hidden as soon as it is built, and none is shown again here; picking the
        // one to show is left to CanvasHelpManager.
        column.SetActive(false);
        help.Pages.emplace_back(column);
    }
    SceneObject& turn = AddRow(dialog.body, "Turn");
    AddMenuButton(turn, "PrevPage", "◀ Back", &ButtonSetting::Help_PrevPage, ButtonStyle::Plain, 130);
    AddSpacer(turn);
    // The page number starts at 1 and the total starts empty. Both labels go to the manager, since
    // this function does not write the total.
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
    // The cross and Stay both merely close the window; ButtonTitle is reached from the one red
    // button alone, so closing the question counts as a no.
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
    // A bare canvas and not a dialog, so it has no title and no cross, and its low order keeps it
    // beneath the menus.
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
    // ImageDead holds the object of a text label here, so it can be shown and hidden but has no
    // picture in it.
    info.ImageDead = AddLabel(knockedOut, "ImageDead", "Knocked out", Theme::kHudText, kWhite).Object();
    // With the word hidden and the number beside it empty, the row shows nothing at first.
    info.ImageDead->SetActive(false);
    info.Text_Dead = AddLabel(knockedOut, "Text_Dead", "", Theme::kHudText, kWhite);
    info.FPS = AddLabel(column, "FPS", "", Theme::kSmallText, kWhite).Object();
    // Hidden to match the frame rate switch in the settings, which starts off.
    info.FPS->SetActive(false);
    // A dark pill with a clock under the row of round buttons along the top, clear of them: the town's own notice,
    // not a word from anyone, which a white bubble like the speech bubbles would seem.
    SceneObject& thinking =
        AddPicture(canvas, "MessageProcessing", Skins::Pill(), Theme::kInk.WithAlpha(0.72f), {220, 30}).Object();
    Of(thinking).Dock(Anchor::kTop, {0, -118});
    Of(AddIcon(thinking, Icon::TimePlus, 18, kWhite)).Pin(Anchor::kLeft, {18, 0});
    // The left margin of 32 against 10 on the right leaves room for the clock.
    Label& text = AddCaption(thinking, "Everyone is thinking…", Theme::kSmallText, kWhite, {.left = 32, .right = 10});
    text.Object().name = "ProcessingText";
    text.style.align = Anchor::kCenter;
    // Starts hidden. The manager keeps the object, so the mark can be shown later without
    // searching for it.
    thinking.SetActive(false);
    info.MessageProcessing = thinking;
}
}  // namespace

// The first two builders need the hub, since they store their canvases in it, and the settings
// also add components to its object. The others hang their managers on canvases of their own. The
// last object has nothing to show and exists to carry its component.
void BuildTownMenus(SystemManager& hub) {
    BuildGameMenu(hub);
    BuildSystemSettings(hub);
    BuildHelp();
    BuildBackToTitle();
    BuildInfo();
    SceneObject::Create("CanvasUIRedraw").Add<CanvasUIRedrawManager>();
}

}  // namespace kiramo
