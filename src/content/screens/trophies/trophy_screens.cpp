/*
 * Builds the trophy list and the toast for a newly earned trophy. The list gets all its rows at
 * once, one for each index below Trophy::kCount, with small scripts on each row for its name and
 * its earned mark. Labels start out empty and are handed to the scripts and managers that use
 * them.
 */
#include "content/screens/trophies/trophy_screens.h"

#include <fmt/format.h>

#include "content/screens/kit/containers.h"
#include "content/screens/kit/controls.h"
#include "content/screens/kit/skins.h"
#include "core/flow/button_setting.h"
#include "core/hub/system_manager.h"
#include "core/trophies/canvas_trophy_manager.h"
#include "core/trophies/canvas_trophy_message_manager.h"
#include "core/trophies/trophy.h"

namespace kiramo {

namespace {
using namespace Widgets;

constexpr int kListOrder = 30;
constexpr int kToastOrder = 800;  ///< Under the system message.
const Vec2 kPanelSize{740, 0};
const Vec2 kRowSize{330, 50};
// Six rows and the five gaps between them: with a gap of 10 it would be 6 * 60 - 10 = 350. The 50
// is the height in kRowSize, so the two must change together.
constexpr float kListHeight = 6 * (50 + Theme::kGap) - Theme::kGap;  // Six lines of rows at a time.
constexpr float kMarkSize = 36;

/// One row: a faint trophy, covered by a bright one once earned, and the name beside it.
void AddRow(SceneObject& list, int index) {
    // The index goes into the name alone, counted from one: index 0 gives "Row 01". Neither script
    // below is given it, so a row's name and its place in the list are all that sets it apart
    // here.
    SceneObject& row =
        AddPicture(list, fmt::format("Row {:02}", index + 1), Skins::Pill(), Theme::kMist, kRowSize).Object();
    // Pinned at the same point as the earned mark and smaller than it, 25.2 across against 36, so
    // that the mark can cover it.
    Of(AddIcon(row, Icon::Trophy, kMarkSize * 0.7f, Theme::kGroove)).Pin(Anchor::kLeft, {kRowSize.y / 2, 0});

    SceneObject& mark = AddBox(row, "Earned", Vec2{kMarkSize});
    AddRoundFace(mark, Icon::Trophy, Theme::kAmber, kMarkSize);
    mark.Add<TrophyMissionClearGetScript>();
    Of(mark).Pin(Anchor::kLeft, {kRowSize.y / 2, 0});

    // The left inset of 54 is the row's height and 4 more, which keeps the name clear of the mark.
    Label& name = AddCaption(row, "", Theme::kBodyText, Theme::kInk, {.left = kRowSize.y + 4, .right = 14});
    name.Object().Add<TrophyMissionNameGetScript>().text = name;
}
}  // namespace

void BuildTrophyList(SceneObject& object, SystemManager& hub) {
    const Dialog dialog = AddDialog(object, "Trophies", kPanelSize, kListOrder, Theme::kAmber);

    SceneObject& header = AddRow(dialog.body, "Header");
    AddIcon(header, Icon::Trophy, 28, Theme::kAmber);
    Label& count = AddLabel(header, "Count", "", Theme::kHeadingText);

    const List list = AddGridList(dialog.body, "Trophy List", kRowSize, {0, kListHeight});
    for (int i = 0; i < Trophy::kCount; ++i) AddRow(list.content, i);

    // Closing gives the controls back, and with them time.
    ButtonSetting& closer = dialog.close.Object().Add<ButtonSetting>();
    dialog.close.clicked.Bind(closer, &ButtonSetting::CloseThisWindow);
    // A second binding on the same click, which calls SousaCanvasActive with true. Closing the
    // window alone would leave the controls as they were.
    dialog.close.clicked.Bind(hub, &SystemManager::SousaCanvasActive, true);

    CanvasTrophyManager& manager = object.Add<CanvasTrophyManager>();
    manager.countText = count;
}

void BuildTrophyToast(SceneObject& object) {
    SceneObject& canvas = MakeCanvas(object, kToastOrder);
    SceneObject& panel = AddPicture(canvas, "Toast", Skins::Pill(), Theme::kAmber, {520, 46}).Object();
    // Docked 48 lower than the system message's panel.
    Of(panel).Dock(Anchor::kTop, {0, -118});
    Of(AddIcon(panel, Icon::Trophy, 26, kWhite)).Pin(Anchor::kLeft, {26, 0});
    Label& text = AddCaption(panel, "", Theme::kHeadingText, kWhite, {.left = 46, .right = 16});
    text.style.align = Anchor::kCenter;
    CanvasTrophyMessageManager& toast = canvas.Add<CanvasTrophyMessageManager>();
    toast.textMes = text;
}

}  // namespace kiramo
