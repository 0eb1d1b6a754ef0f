#include "content/screens/hud/hub_hud.h"

#include <string>

#include "characters/controller/chat_hp_ui.h"
#include "content/screens/hud/item_menus.h"
#include "content/screens/hud/talk_panels.h"
#include "content/screens/kit/containers.h"
#include "content/screens/kit/controls.h"
#include "content/screens/kit/skins.h"
#include "conversation/sentakusi_command_manager.h"
#include "core/hub/system_manager.h"
#include "core/utilities/screen_shot_share.h"
#include "platform/character/health_monitor.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "platform/ui/slider.h"
#include "platform/ui/widget.h"

namespace kiramo {

namespace {
using namespace Widgets;

constexpr int kOverTouchControls = 5;
constexpr int kPanelsOrder = 20;
/// As many as the longest list of answers that anyone asks for.
constexpr int kChoiceButtons = 6;
/// The question panel's close sits on its top right corner, half over the edge, clear of the answers.
constexpr float kCloseOverCorner = 14;
constexpr float kStripHeight = 40;
/// Under the round buttons along the top.
constexpr float kScoreTop = -72;
/// Clear of the round menu buttons along the top left, which reach to about x 330.
constexpr float kMessageLeft = 12, kMessageTop = -104;
/// Under the menu buttons along the top left, over the message box.
const Vec2 kHealthSpot{14, -80};
constexpr float kHealthBarWidth = 150, kHealthBarHeight = 12;

Label& AddStrip(SceneObject& parent, const std::string& name, const Vec2& size, const TextStyle& style) {
    SceneObject& strip = AddPicture(parent, name, Skins::Pill(), Theme::kPaper.WithAlpha(0.9f), size).Object();
    return AddCaption(strip, "", style, Theme::kInk, Insets::Sides(14, 4));
}

void AddClock(SceneObject& canvas, SystemManager& hub) {
    Label& text = AddStrip(canvas, "TimeText", {250, kStripHeight}, Theme::kHeadingText);
    text.style.align = Anchor::kCenter;
    Of(*text.Object().Parent()).Dock(Anchor::kTopRight, {-14, -12});
    hub.m_CanvasTimeText = text;
}

/// A heart and the played character's health, with its shield as a thinner bar under it while it has one.
void AddHealth(SceneObject& canvas, SystemManager& hub) {
    SceneObject& row = AddBox(canvas, "HealthMonitor", {kHealthBarWidth + 26, 22});
    Of(row).Dock(Anchor::kTopLeft, kHealthSpot);
    Of(AddIcon(row, Icon::Heart, 20, Theme::kPink)).Pin(Anchor::kLeft, {10, 0});
    Slider& health = AddGauge(row, "Health", {kHealthBarWidth, kHealthBarHeight}, Theme::kPink);
    Of(health).Pin(Anchor::kLeft, {26 + kHealthBarWidth / 2, 2});
    Slider& shield = AddGauge(row, "Shield", {kHealthBarWidth, 6}, Theme::kSky);
    Of(shield).Pin(Anchor::kLeft, {26 + kHealthBarWidth / 2, -9});
    HealthMonitor& monitor = row.Add<HealthMonitor>();
    monitor.healthBar = health;
    monitor.shieldBar = shield;
    hub.m_HealthMonitor = monitor;
}

void AddMessageBox(SceneObject& canvas, SystemManager& hub) {
    SceneObject& box = AddPanel(canvas, "Message", {340, 0});
    Of(box).Dock(Anchor::kTopLeft, {kMessageLeft, kMessageTop});
    hub.m_Message = box;
    hub.m_MessageText = AddLabel(box, "MessageText", "", Theme::kSmallText);
    box.SetActive(false);
}

void AddEventNotice(SceneObject& canvas, SystemManager& hub) {
    SceneObject& notice = AddPanel(canvas, "EventNotice", {300, 0});
    Of(notice).Dock(Anchor::kTopRight, {-14, -62});
    Label& text = AddLabel(notice, "EventNoticeText", "", Theme::kHeadingText, Theme::kPink);
    text.style.align = Anchor::kCenter;
    hub.m_CanvasEventNotice = notice;
    hub.m_EventNoticeText = text;
    notice.SetActive(false);
}

void AddCarSpeed(SceneObject& canvas, SystemManager& hub) {
    Label& text = AddStrip(canvas, "CarSpeed", {150, kStripHeight}, Theme::kHeadingText);
    text.style.align = Anchor::kCenter;
    Of(*text.Object().Parent()).Dock(Anchor::kBottom, {0, 12});
    hub.m_CanvasCarSpeed = text.Object().Parent();
    hub.m_CanvasCarSpeedText = text;
}

/// The ball game's score, in the middle under the row of round buttons, between the message box and the event notice;
/// hidden until a match starts.
void AddScore(SceneObject& canvas, SystemManager& hub) {
    Label& text = AddStrip(canvas, "CanvasScore", {170, kStripHeight}, Theme::kHeadingText);
    text.Object().name = "ScoreText";
    text.style.align = Anchor::kCenter;
    SceneObject& panel = *text.Object().Parent();
    Of(panel).Dock(Anchor::kTop, {0, kScoreTop});
    hub.m_CanvasScore = panel;
    hub.m_CanvasScoreText = text;
    panel.SetActive(false);
}

/// The hints of what the player could do where it stands, low in the middle between the move stick and the buttons,
/// over where the car's speed shows while driving: the offering box's, which is the hub's own, and those of the
/// player's abilities (an action, a seat, a bed), stacked so that two offered at once both read. Each waits hidden.
void AddAbilityHints(SceneObject& canvas, SystemManager& hub) {
    constexpr float kHintWidth = 300, kOverCarSpeed = 64, kHintStep = 48;
    SceneObject& hints = canvas.AddChild("AbilityIndicatorTexts");
    hub.m_AbilityIndicatorTexts = hints;
    const auto hint = [&](const char* name, const char* labelName, std::string text, int row) -> SceneObject& {
        SceneObject& panel = AddPanel(hints, name, {kHintWidth, 0});
        Of(panel).Dock(Anchor::kBottom, {0, kOverCarSpeed + kHintStep * static_cast<float>(row)});
        Label& label = AddLabel(panel, labelName, std::move(text), Theme::kHeadingText, Theme::kInk);
        label.style.align = Anchor::kCenter;
        Of(label).maxWidth = kHintWidth - 2 * Theme::kMargin;
        panel.SetActive(false);
        return panel;
    };
    hub.AbilityIndicatorShare = hint("AbilityIndicatorShare", "AbilityIndicatorText", "", 0);
    // The action's label is its ability's to set; the seat's and the bed's stand as they are.
    hint(kGenericActionHint, "GenericActionText", "", 0);
    hint(kSitHint, "SitText", "Action: Sit down", 1);
    hint(kSleepHint, "SleepText", "Action: Lie down", 2);
    hint(kCarryHint, "CarryText", "Action: Carry", 3);
    hint(kSegwayHint, "SegwayText", "Action: Ride the segway", 1);
    hint(kCarHint, "CarText", "Action: Get in the car", 1);
}

/// A question with up to six answers; each answer stores its number for whoever asked.
void AddChoicePanel(SystemManager& hub) {
    const Dialog dialog = AddDialog(SceneObject::Create("CanvasCommand"), "", {520, 300}, kPanelsOrder, Theme::kLilac);
    // Closing answers nothing: whoever asked lets the question go. The close stays when a question without a title
    // hides the title bar: it moves from the bar onto the panel's corner.
    dialog.close.Object().SetParent(dialog.panel, Keep::LocalPose);
    Of(dialog.close).ignoresLayout = true;
    Of(dialog.close).Dock(Anchor::kTopRight, {kCloseOverCorner, kCloseOverCorner});
    ButtonSentakuSi& closing = dialog.close.Object().Add<ButtonSentakuSi>();
    dialog.close.clicked.Listen(closing, [&closing] { closing.OnSentakuPress(0); });
    SentakusiCommandManager& choices = dialog.panel.Add<SentakusiCommandManager>();
    choices.TitleObj = dialog.title.Object().Parent();
    choices.Title = dialog.title;
    for (int choice = 1; choice <= kChoiceButtons; ++choice) {
        Button& button = AddButton(dialog.body, "Choice" + std::to_string(choice), "", ButtonStyle::Plain, 460);
        ButtonSentakuSi& answer = button.Object().Add<ButtonSentakuSi>();
        button.clicked.Listen(answer, [&answer, choice] { answer.OnSentakuPress(choice); });
        choices.Sentakusi.push_back(button.Object());
    }
    choices.FindLabels();
    hub.m_CanvasCommand = dialog.panel.Root();
    hub.m_SentakusiCommand = choices;
}

/// A speech bubble: the speaker's name and a small health bar over the line, on a paper balloon whose point rests
/// over the speaker's head. Its copies wait hidden until someone speaks; each has a subtitle of its own, which stands
/// low in the middle of the screen while its speaker is near but out of sight.
void AddSpeechBubble(SystemManager& hub) {
    constexpr float kWidth = 230, kInner = kWidth - 2 * 12;
    constexpr float kHealthBarHeight = 7, kPointSize = 16;
    MakeCanvas(SceneObject::Create("CanvasEnemyUI"), kOverTouchControls - 1);
    SceneObject& bubble = AddBox(hub.Object(), "ChatFukidasiBase", {kWidth, 0});
    Widget& frame = Of(bubble);
    frame.fitHeight = true;
    frame.pivot = Anchor::kBottom;
    bubble.Add<Layout>(Layout::Flow::Column, 3, Insets{12, 10, 12, 8});
    Of(AddPicture(bubble, "Shadow", Skins::PanelShadow(), Theme::kInk.WithAlpha(0.3f)))
        .Fill(Insets::All(-Skins::kShadowReach))
        .ignoresLayout = true;
    Of(AddPicture(bubble, "Sheet", Skins::Panel(), Theme::kPaper)).Fill().ignoresLayout = true;
    // The balloon's point, a turned square half under the sheet.
    SceneObject& point = AddPicture(bubble, "Point", nullptr, Theme::kPaper, {kPointSize, kPointSize}).Object();
    Of(point).ignoresLayout = true;
    Of(point).Dock(Anchor::kBottom, {0, -kPointSize / 2 + 2});
    point.transform.SetLocalRotation(FromEuler(0, 0, 45));

    Label& name = AddLabel(bubble, "Name", "", Theme::kSmallText, Theme::kPink);
    name.style.bold = true;
    Of(name).maxWidth = kInner;
    AddGauge(bubble, "HP", {kInner, kHealthBarHeight}, Theme::kMint);
    SceneObject& balloon = AddBox(bubble, "Fukidashi", {kInner, 0});
    Of(balloon).fitHeight = true;
    balloon.Add<Layout>(Layout::Flow::Column);
    Of(AddLabel(balloon, "ChatText", "", Theme::kBodyText, Theme::kInk)).maxWidth = kInner;

    Label& subtitle = AddLabel(bubble, "Jimaku", "", Theme::kHudText, Theme::kPaper);
    Widget& subtitleRect = Of(subtitle);
    subtitleRect.area = Widget::Area::Screen;
    subtitleRect.anchorMin = subtitleRect.anchorMax = subtitleRect.pivot = Anchor::kBottom;
    subtitleRect.ignoresLayout = true;
    subtitleRect.maxWidth = 640;
    subtitleRect.position = ChatHP_UI::kHiddenSubtitle;

    ChatHP_UI& chat = bubble.Add<ChatHP_UI>();
    chat.Jimaku = subtitle;
    chat.FindParts();
    bubble.SetActive(false);
    hub.ChatFukidasiBase = bubble;
}
}  // namespace

void BuildHubHud(SystemManager& hub) {
    SceneObject& canvas = MakeCanvas(SceneObject::Create("CanvasHud"), kOverTouchControls);
    AddClock(canvas, hub);
    AddHealth(canvas, hub);
    AddMessageBox(canvas, hub);
    AddEventNotice(canvas, hub);
    AddCarSpeed(canvas, hub);
    AddScore(canvas, hub);
    AddAbilityHints(canvas, hub);
    BuildTalkPanels(hub);
    AddChoicePanel(hub);
    AddSpeechBubble(hub);
    BuildItemMenus();
    // The camera button hides the controls for the photo; they come back once it has been taken.
    SceneObject::Create("ScreenShotShare")
        .Add<ScreenShotShare>()
        .finished.Bind(hub, &SystemManager::SousaCanvasActive, true);
}

}  // namespace kiramo
