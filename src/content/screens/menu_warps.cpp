#include "content/screens/menu_warps.h"

#include <array>
#include <string>

#include "content/screens/kit/containers.h"
#include "content/screens/kit/controls.h"
#include "core/flow/button_setting.h"
#include "core/save/save_game_manager.h"
#include "platform/ui/label.h"

namespace kiramo {

namespace {
using WarpHandler = void (ButtonSetting::*)();

struct WarpButton {
    const char* place;  ///< The hub's name for it.
    const char* caption;
    WarpHandler handler;
};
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
    {"BreltoCorporation", "Brelto building", &ButtonSetting::OnClickWarpBreltoCorporation},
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

struct CharacterButton {
    int entry;  ///< In the hub's ChangeCharacter, and in the save's unlock flags.
    const char* name;
    const char* caption;
};
/// The cat butler, entry 4, is not among them: the people kit cannot make a cat.
constexpr std::array<CharacterButton, 3> kCharacterButtons{{
    {0, "Chara0", "Boy"},
    {1, "Chara1", "Girl"},
    {2, "Chara2", "Child"},
}};
constexpr float kCharacterButtonWidth = 150;

/// Shows "Locked" under each character button whose character is not unlocked yet, as the save has it now.
struct CharacterLockMarks final : Component {
    std::array<Ref<SceneObject>, kCharacterButtons.size()> marks;

    void OnEnable() override { Refresh(); }
    void OnFrame() override { Refresh(); }

    void Refresh() {
        const Ref<SaveGameManager> save = SaveGameManager::Instance;
        for (std::size_t k = 0; k < marks.size(); ++k) {
            const bool locked = save && !save->Unlock_Chara.at(static_cast<std::size_t>(kCharacterButtons[k].entry));
            if (marks[k] && marks[k]->IsActiveSelf() != locked) marks[k]->SetActive(locked);
        }
    }
};
}  // namespace

void FillWarpButtons(SceneObject& container) {
    using namespace Widgets;
    for (const WarpButton& warp : kWarpButtons) {
        Button& button =
            AddButton(container, std::string("Warp") + warp.place, warp.caption, ButtonStyle::Plain, kWarpButtonWidth);
        button.clicked.Bind(button.Object().Add<ButtonSetting>(), warp.handler);
    }
}

void FillCharacterButtons(SceneObject& container) {
    using namespace Widgets;
    CharacterLockMarks& locks = container.Add<CharacterLockMarks>();
    for (std::size_t k = 0; k < kCharacterButtons.size(); ++k) {
        const CharacterButton& who = kCharacterButtons[k];
        SceneObject& column = AddColumn(container, std::string(who.name) + " place");
        Button& button = AddButton(column, who.name, who.caption, ButtonStyle::Accent, kCharacterButtonWidth);
        button.clicked.Bind(button.Object().Add<ButtonSetting>(), &ButtonSetting::ButtonShowUnlockCharaChange,
                            who.entry);
        locks.marks[k] = AddLabel(column, "Locked", "Locked", Theme::kSmallText).Object();
    }
    locks.Refresh();
}

}  // namespace kiramo
