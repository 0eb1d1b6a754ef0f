/*
 * Builds the talk menu, the status panel, the long speech panel and the manager of follow-up
 * questions. In the first two, a press passes a number to ButtonSentakuSi::OnSentakuPress and does
 * nothing else here; the speech panel's buttons call Close on its own manager. Only the talk
 * menu's canvas is stored in the hub, while each panel's manager sits on its canvas and holds
 * references to the widgets it needs. The panels are left switched on here.
 */
#include "content/screens/hud/talk_panels.h"

#include <string>

#include "content/screens/kit/containers.h"
#include "content/screens/kit/controls.h"
#include "conversation/sentaku_manager.h"
#include "conversation/sentakusi_command_manager.h"
#include "conversation/status_manager.h"
#include "conversation/talk_manager.h"
#include "core/hub/system_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "platform/ui/widget.h"

namespace kiramo {

namespace {
using namespace Widgets;

constexpr int kPanelsOrder = 20;
// Three columns take 3 * 160 = 480 of the talk dialog's 560 units, which leaves 80 for the two
// gaps and the margins.
constexpr float kCommandWidth = 160;
// A row is up to 150 + 250 = 400 wide, so two columns take 800 of the status dialog's 860 units.
constexpr float kCaptionWidth = 150, kValueWidth = 250;

/// A button that stores `number` in the hub's choice field, and nothing more.
Button& AddChoiceButton(SceneObject& parent, const std::string& name, const std::string& caption, int number,
                        float width = kCommandWidth, ButtonStyle style = ButtonStyle::Plain) {
    Button& button = AddButton(parent, name, caption, style, width);
    ButtonSentakuSi& answer = button.Object().Add<ButtonSentakuSi>();
    // The number is copied because the parameter is gone when the click comes; the answer is a
    // component in the scene and outlasts this call.
    button.clicked.Listen(answer, [&answer, number] { answer.OnSentakuPress(number); });
    return button;
}

// The strings are plain pointers that the struct does not own, so give it literals, as the table
// below does.
struct Command {
    const char* name;
    const char* caption;
    int number;
};
// Buttons are added in this order, so at three to a row the eight entries make rows of 3, 3 and 2.
// Each entry carries its own number, so reordering them changes the layout but not what a press
// reports.
constexpr Command kCommands[] = {
    {"TalkHello", "Greet", TalkManager::kHello},      {"TalkComeon", "Come with me", TalkManager::kComeon},
    {"TalkGive", "Give an item", TalkManager::kGive}, {"TalkApologize", "Apologise", TalkManager::kApologize},
    {"TalkWait", "Wait here", TalkManager::kWait},    {"TalkTalk", "Chat", TalkManager::kTalk},
    {"TalkKiss", "Kiss", TalkManager::kKiss},         {"TalkStatus", "Status", TalkManager::kStatus},
};

/// Nine commands in a grid and the extra button under them; the close button answers nothing.
void AddTalkMenu(SystemManager& hub) {
    SceneObject& canvas = SceneObject::Create("CanvasTalk");
    const Dialog dialog = AddDialog(canvas, "Talk", {560, 0}, kPanelsOrder, Theme::kPink);
    ButtonSentakuSi& closing = dialog.close.Object().Add<ButtonSentakuSi>();
    dialog.close.clicked.Listen(closing, [&closing] { closing.OnSentakuPress(TalkManager::kClose); });
    // Three commands to a row.
    SceneObject& grid = AddGrid(dialog.body, "Commands", {kCommandWidth, Theme::kTouchHeight});
    for (const Command& command : kCommands) AddChoiceButton(grid, command.name, command.caption, command.number);
    // As wide as the grid above it: three commands and the two gaps between them. The caption
    // starts empty, and the menu reaches it through OtherText.
    Button& other = AddChoiceButton(dialog.body, "TalkOther", "", TalkManager::kOther,
                                    3 * kCommandWidth + 2 * Theme::kGap, ButtonStyle::Accent);
    TalkManager& menu = canvas.Add<TalkManager>();
    menu.OtherButton = other.Object();
    // The label was made inside AddButton, so it is looked up among the children; IncludeInactive
    // finds it even if it is switched off.
    menu.OtherText = other.Object().GetInChildren<Label>(Search::IncludeInactive);
    hub.m_CanvasTalk = canvas;
}

/// A row of the status panel: its caption and the text the panel fills.
Label& AddStatusRow(SceneObject& column, const std::string& caption, const std::string& name,
                    Ref<SceneObject>* row = nullptr, float valueWidth = kValueWidth) {
    SceneObject& form = AddFormRow(column, caption, kCaptionWidth);
    Label& value = AddLabel(form, name, "", Theme::kBodyText, Theme::kInk);
    Of(value).maxWidth = valueWidth;
    // Hands out the whole row, caption included, where the returned label is the value alone. The
    // class, relationship and charms rows ask for it; the others leave the pointer null.
    if (row) *row = form;
    return value;
}

// Seven rows in each column, with the charms across the full width below. Each value label goes
// into a StatusManager field, so a new row needs a field there as well.
void AddStatusPanel() {
    SceneObject& canvas = SceneObject::Create("CanvasStatus");
    const Dialog dialog = AddDialog(canvas, "Status", {860, 0}, kPanelsOrder, Theme::kMint);
    ButtonSentakuSi& closing = dialog.close.Object().Add<ButtonSentakuSi>();
    dialog.close.clicked.Listen(closing, [&closing] { closing.OnSentakuPress(0); });
    StatusManager& status = canvas.Add<StatusManager>();

    SceneObject& columns = AddRow(dialog.body, "Columns");
    // Relies on AddRow having given the row a Layout. The charms' width below counts this same
    // spacing, so change both together.
    columns.Get<Layout>()->spacing = 2 * Theme::kMargin;
    SceneObject& left = AddColumn(columns, "Left");
    status.textName = AddStatusRow(left, "Name", "textName");
    status.textClassroom = AddStatusRow(left, "Class", "textClassroom", &status.textClasRoomTitle);
    status.textLife = AddStatusRow(left, "Health", "textLife");
    status.textMood = AddStatusRow(left, "Mood", "textMood");
    status.textMoney = AddStatusRow(left, "Money", "textMoney");
    status.textCondition = AddStatusRow(left, "Condition", "textCondition");
    status.textHungry = AddStatusRow(left, "Hunger", "textHungry");
    SceneObject& right = AddColumn(columns, "Right");
    status.textIntelligence = AddStatusRow(right, "Intelligence", "textIntelligence");
    status.textArmStrength = AddStatusRow(right, "Arm strength", "textArmStrength");
    status.textLegStrength = AddStatusRow(right, "Leg strength", "textLegStrength");
    status.textWantEat = AddStatusRow(right, "Favourite food", "textWantEat");
    status.textRelationship = AddStatusRow(right, "To you", "textRelationship", &status.textRelationshipTitle);
    status.textLike = AddStatusRow(right, "Sweetheart", "textLike");
    status.textHate = AddStatusRow(right, "Dislikes most", "textHate");
    // The value may run under both columns: 2 * 400 plus the spacing between them, less the 150 of
    // its own caption, which gives 650 + 2 * kMargin.
    status.textCharm = AddStatusRow(dialog.body, "Charms", "textCharm", &status.textCharmTitle,
                                    2 * (kCaptionWidth + kValueWidth) + 2 * Theme::kMargin - kCaptionWidth);
}

void AddLongSpeechPanel() {
    SceneObject& canvas = SceneObject::Create("CanvasSerihuLong");
    const Dialog dialog = AddDialog(canvas, "", {620, 0}, kPanelsOrder, Theme::kLilac);
    CanvasSerihuLongManager& speech = canvas.Add<CanvasSerihuLongManager>();
    // The dialog's title label, empty at first, doubles as the manager's Sname, so no separate
    // label is made.
    speech.Sname = dialog.title;
    Label& text = AddLabel(dialog.body, "Schat", "", Theme::kBodyText, Theme::kInk);
    // The 620 repeats the dialog's width above, less a margin on either side; the two have to
    // change together.
    Of(text).maxWidth = 620 - 2 * Theme::kMargin;
    speech.Schat = text;
    dialog.close.clicked.Listen(speech, [&speech] { speech.Close(); });
    AddButton(dialog.body, "SerihuOK", "OK", ButtonStyle::Primary).clicked.Listen(speech, [&speech] {
        speech.Close();
    });
}
}  // namespace

void BuildTalkPanels(SystemManager& hub) {
    AddTalkMenu(hub);
    AddStatusPanel();
    AddLongSpeechPanel();
    // It answers the follow-up questions, and starts switched off until one is asked.
    SentakuManager& follow = SceneObject::Create("SentakuManager").Add<SentakuManager>();
    // Disables the component alone and leaves its object active.
    follow.SetEnabled(false);
}

}  // namespace kiramo
