/*
 * Fills the game menu's two lists, the places to go and the characters to play, from fixed tables.
 * Each table row becomes one button with its own ButtonSetting, bound to a method per place or to
 * one shared method that is given the character's number. The character list also stores its
 * badges and padlocks in the menu's manager, and has it redraw the locks once they are all there.
 */
#include "content/screens/menu_warps.h"

#include <array>
#include <string>

#include "content/screens/kit/containers.h"
#include "content/screens/kit/controls.h"
#include "core/flow/button_setting.h"
#include "core/flow/menu_canvases.h"
#include "core/save/save_game_manager.h"
#include "platform/ui/label.h"

namespace kiramo {

namespace {
using WarpHandler = void (ButtonSetting::*)();

// A row holds a pointer to a ButtonSetting method that takes no arguments, so a new place needs a
// method of its own there.
struct WarpButton {
    const char* place;  ///< The hub's name for it.
    const char* caption;
    WarpHandler handler;
};
// The size is written out: an extra row will not compile until it is raised, but a size larger
// than the list would leave rows of null pointers, which FillWarpButtons would use unchecked.
const std::array<WarpButton, 26> kWarpButtons{{
    {"SchlGate", "School gate", &ButtonSetting::OnClickWarpSchlGate},
    {"SchlEntrance", "School entrance", &ButtonSetting::OnClickWarpSchlEntrance},
    {"Schl2F", "School 2nd floor", &ButtonSetting::OnClickWarpSchl2F},
    {"Schl3F", "School 3rd floor", &ButtonSetting::OnClickWarpSchl3F},
    {"SchlOkujou", "School rooftop", &ButtonSetting::OnClickWarpSchlOkujou},
    {"SchlGym", "Gym", &ButtonSetting::OnClickWarpSchlGym},
    {"SchlGround", "Sports ground", &ButtonSetting::OnClickWarpSchlGround},
    {"SchlPool", "School pool", &ButtonSetting::OnClickWarpSchlPool},
    {"ConvenienceStore", "Convenience store", &ButtonSetting::OnClickWarpConvenienceStore},
    {"Home", "Girl's home", &ButtonSetting::OnClickWarpHome},
    {"HomeBoy", "Boy's home", &ButtonSetting::OnClickWarpHomeBoy},
    {"Cafe1", "Cafe", &ButtonSetting::OnClickWarpCafe1},
    {"CakeShop", "Cake shop", &ButtonSetting::OnClickWarpCakeShop},
    {"BreltoCorporation", "Brelto Corporation", &ButtonSetting::OnClickWarpBreltoCorporation},
    {"Hospital", "Hospital", &ButtonSetting::OnClickWarpHospital},
    {"Koban", "Police box", &ButtonSetting::OnClickWarpKoban},
    {"Sushi", "Sushi shop", &ButtonSetting::OnClickWarpSushi},
    {"Park1", "Park", &ButtonSetting::OnClickWarpPark1},
    {"Yuenchi", "Fairground", &ButtonSetting::OnClickWarpYuenchi},
    {"Tekkoujo", "Ironworks", &ButtonSetting::OnClickWarpTekkoujo},
    {"CarRepairShop", "Car repair shop", &ButtonSetting::OnClickWarpCarRepairShop},
    {"Harbor", "Harbour", &ButtonSetting::OnClickWarpHarbor},
    {"Chapel", "Chapel", &ButtonSetting::OnClickWarpChapel},
    {"Momogumi", "Gang tower", &ButtonSetting::OnClickWarpMomogumi},
    {"Yuhodo", "Promenade", &ButtonSetting::OnClickWarpYuhodo},
    {"Jinja", "Shrine", &ButtonSetting::OnClickWarpJinja},
}};

constexpr float kWarpButtonWidth = 200;

// The entry is a number known outside this table, not the row's position. The cat is the fourth
// row but has entry 4, and 3 is not offered, so rows may be moved freely but entries may not be
// renumbered.
struct CharacterButton {
    int entry;  ///< In the hub's ChangeCharacter, and in the save's unlock flags.
    const char* name;
    const char* caption;
};
constexpr std::array<CharacterButton, 4> kCharacterButtons{{
    {0, "Chara0", "Boy"},
    {1, "Chara1", "Girl"},
    {2, "Chara2", "Sora (child)"},
    {4, "Chara4", "Mugi (cat)"},
}};
constexpr float kCharacterButtonWidth = 150;
/// Entries of the hub's ChangeCharacter: the boy, the girl, the child, the cat and one more that can be unlocked.
constexpr std::size_t kPlayableCount = 5;
const TextStyle kDownBadge{.size = 13, .minSize = 11, .bold = true, .align = Anchor::kCenter};

}  // namespace

// The object's name is "Warp" and the place, for example "WarpSchlGate", so places must differ for
// the names to stay distinct.
void FillWarpButtons(SceneObject& container) {
    using namespace Widgets;
    for (const WarpButton& warp : kWarpButtons) {
        Button& button =
            AddButton(container, std::string("Warp") + warp.place, warp.caption, ButtonStyle::Plain, kWarpButtonWidth);
        button.clicked.Bind(button.Object().Add<ButtonSetting>(), warp.handler);
    }
}

void FillCharacterButtons(SceneObject& container, CanvasGameSettingManager& menu) {
    using namespace Widgets;
    // Makes one empty slot per playable entry before the loop writes to them by entry. Five are
    // needed although there are four buttons, because the cat uses slot 4. Slot 3 stays empty, so
    // code that reads the list must allow for that.
    menu.MarkDown.assign(kPlayableCount, {});
    for (const CharacterButton& who : kCharacterButtons) {
        SceneObject& column = AddColumn(container, std::string(who.name) + " place");
        // The button stands in a column of its own, which also carries the lock's component for
        // the characters that have one.
        Button& button = AddButton(column, who.name, who.caption, ButtonStyle::Accent, kCharacterButtonWidth);
        button.clicked.Bind(button.Object().Add<ButtonSetting>(), &ButtonSetting::ButtonShowUnlockCharaChange,
                            who.entry);
        // Knocked out: a badge in the button's corner, while the button cannot be pressed.
        Label& down = AddLabel(button.Object(), "MarkDown", "KO", kDownBadge, Theme::kCoral);
        Of(down).Resize({34, 22}).Pin(Anchor::kTopRight, {-6, -4});
        // The badge starts hidden; the manager gets its object below and can show it through that.
        down.Object().SetActive(false);
        menu.MarkDown[static_cast<std::size_t>(who.entry)] = down.Object();
        // Locked: a padlock on the button until the character is unlocked; the button then offers the unlock.
        if (who.entry == CanvasGameSettingManager::kChild || who.entry == CanvasGameSettingManager::kCat) {
            // Only the child and the cat get this. The component sits on the column, while the
            // padlock it controls lies inside the button, in a box that fills it.
            ButtonAdsPlay& mark = column.Add<ButtonAdsPlay>();
            SceneObject& marks = AddBox(button.Object(), "PlayMark");
            Of(marks).Fill();
            Of(AddIcon(marks, Icon::Lock, 20, kWhite)).Pin(Anchor::kLeft, {18, 0});
            mark.PlayMark = marks;
            (who.entry == CanvasGameSettingManager::kChild ? menu.AdsMark_Child : menu.AdsMark_Cat) = mark;
        }
    }
    // Has to come after the loop, since the marks for the child and the cat are set there.
    menu.UnlockRedraw();
}

}  // namespace kiramo
