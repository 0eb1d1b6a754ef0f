// The game menu and the settings over the town, the look mode and camera speeds, the switches for groups of the
// town's people, and the way back to the title.
#include <string>
#include <string_view>

#include "characters/student_manager/student_manager.h"
#include "core/flow/canvas_system_massage_manager.h"
#include "core/flow/destroy_manager.h"
#include "core/flow/fade_manager.h"
#include "core/flow/menu_canvases.h"
#include "core/hub/shown.h"
#include "core/hub/system_manager.h"
#include "core/save/save_game_manager.h"
#include "core/settings/system_setting_manager.h"
#include "core/utilities/invoker.h"
#include "platform/character/character_events.h"
#include "platform/character/character_mover.h"
#include "platform/character/character_player_input.h"
#include "platform/character/health.h"
#include "platform/input/input.h"
#include "platform/scene/clock.h"
#include "platform/scene/events.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/vehicle/car_controller.h"
#include "vehicles/cars/car_manager.h"
#include "vehicles/cars/drive_vehicle.h"

namespace kiramo {

using namespace Hub;

namespace {
constexpr int kPanelDragThreshold = 25;
constexpr int kPlayDragThreshold = 5;
constexpr std::string_view kOn = "开";
constexpr std::string_view kOff = "关";
/// The look stick turns the camera faster for the same travel than the pad does.
constexpr float kStickSpeedX = 0.1f, kStickSpeedY = 0.05f;
constexpr float kPadSpeedX = 0.14f, kPadSpeedY = 0.1f;
/// Long enough to be sure of a frame between the hide and the show.
constexpr float kReShowSeconds = 0.01f;
/// The playable pair made in the character maker.
constexpr int kMadeCharacters = 2;

/// The groups whose switches sit on the settings panel, by what the name of a switch's label holds.
struct GroupSwitch {
    const char* nameHolds;
    Ref<SceneObject> SystemManager::*group;
};
const GroupSwitch kGroupSwitches[] = {
    {"Boy", &SystemManager::CharacterBoys},         {"Girl", &SystemManager::CharacterGirls},
    {"Teacher", &SystemManager::CharacterTeachers}, {"Shop", &SystemManager::CharacterClerks},
    {"Police", &SystemManager::CharacterPolices},   {"Car", &SystemManager::CarObjs},
    {"Enemy", &SystemManager::CharacterEnemy},
};

void AllowGameplayInput(const Ref<SceneObject>& character, bool allow) {
    if (character) Raise(*character, CharacterEvents::kOnAllowGameplayInput, allow);
}

}  // namespace

std::string SystemManager::GroupLabel(std::string_view label, bool on) {
    std::string text{label};
    const std::string_view state = on ? kOn : kOff;
    if (text.ends_with(kOn) || text.ends_with(kOff)) text.resize(text.size() - kOn.size());
    return text.append(state);
}

void SystemManager::ShowGameSetting() {
    SetDragThreshold(kPanelDragThreshold);
    // Over a panel that has already stopped play (a choice, say), time stays as that panel left it.
    if (m_CanvasUserController && m_CanvasUserController->IsActiveSelf()) {
        Clock::SetTimeScale(0);
        AllowGameplayInput(m_Character, false);
    }
    ShowTpadCanvas(false);
    SetShown(m_CanvasSystemSetting, false);
    SetShown(m_CanvasGameSetting, true);
    if (const Ref<CanvasGameSettingManager> menu = CanvasGameSettingManager::Instance) {
        menu->UnlockRedraw();
        for (std::size_t i = 0; i < menu->MarkDown.size() && i < ChangeCharacter.size(); ++i) {
            const Ref<SceneObject> mark = menu->MarkDown[i];
            if (!mark || !ChangeCharacter[i]) continue;
            const bool dead = !IsStanding(*ChangeCharacter[i]);
            if (mark->IsActiveSelf() == dead) continue;
            mark->SetActive(dead);
            if (const Ref<SceneObject> holder = mark->Parent())
                if (const Ref<Button> button = holder->Get<Button>()) button->pressable = !dead;
        }
    }
    // Fighters who have stopped fighting, or gone, leave the enemy count.
    BattleCntAdd({}, true);
}

void SystemManager::HideGameSetting() {
    SetShown(m_CanvasGameSetting, false);
}

void SystemManager::ShowSystemSetting() {
    SetDragThreshold(kPanelDragThreshold);
    if (const Ref<StudentManager> roster = StudentManager::Instance) roster->RefreshNumberOfStudents();
    ShowTpadCanvas(false);
    SetShown(m_CanvasGameSetting, false);
    SetShown(m_CanvasSystemSetting, true);
    AllowGameplayInput(m_Character, false);
    if (!m_CanvasSystemSetting) return;
    for (const Ref<Label>& label : m_CanvasSystemSetting->GetAllInChildren<Label>(Search::IncludeInactive)) {
        const std::string& name = label->Object().name;
        for (const auto& [nameHolds, group] : kGroupSwitches) {
            const std::size_t at = name.find(nameHolds);
            if (at == std::string::npos || at == 0) continue;
            const Ref<SceneObject> parent = this->*group;
            label->text = GroupLabel(label->text, parent && parent->IsActiveSelf());
            break;
        }
    }
    if (SystemSettingManager::Instance) SystemSettingManager::Instance->Redraw();
}

void SystemManager::ReShowSystemSetting() {
    SetShown(m_CanvasSystemSetting, false);
    // The panel is open while time stands still, so the show again must wait on real time, not on the game's.
    const Ref<SystemManager> self = this;
    Invoker::InvokeDelayed(
        [self] {
            if (self) self->ReShowSystemSetting2();
        },
        kReShowSeconds);
}

void SystemManager::ReShowSystemSetting2() {
    SetShown(m_CanvasSystemSetting, true);
}

void SystemManager::SettingBack() {
    SetDragThreshold(kPlayDragThreshold);
    ShowTpadCanvas(true);
    SetShown(m_CanvasGameSetting, false);
    SetShown(m_CanvasSystemSetting, false);
    if (CanvasSystemMassageManager::Instance) CanvasSystemMassageManager::Instance->Hide();
    AllowGameplayInput(m_Character, true);
    Clock::SetTimeScale(1);
    Tpad_SousaBugReset();
    if (!messtrAfter.empty()) {
        MessageAdd(messtrAfter);
        messtrAfter.clear();
    }
    if (m_Character && !IsStanding(*m_Character)) ShowCanvasPlayVideoAd();
}

void SystemManager::Tpad_LookJoySickONOFF(bool bl) {
    Tpad_LookJoyStickON = bl;
    Tpad_LookActive(true);
    if (bl)
        CameraSpeedSet(kStickSpeedX, kStickSpeedY);
    else
        CameraSpeedSet(kPadSpeedX, kPadSpeedY);
}

void SystemManager::CameraSpeedSet(float X, float Y) {
    Input::SetAxisScale("Mouse X", X);
    Input::SetAxisScale("Mouse Y", Y);
    if (SaveGameManager::Instance) {
        SaveGameManager::Instance->CameraSpeedX = X;
        SaveGameManager::Instance->CameraSpeedY = Y;
    }
    if (SystemSettingManager::Instance) SystemSettingManager::Instance->SetCameraSpeedText(X, Y);
}

void SystemManager::ResetAbilityIndicatorShare() {
    SetShown(AbilityIndicatorShare, false);
}

void SystemManager::CharaOff_MobAll() {
    SetShown(Chara_MobAll, false);
}

void SystemManager::CharaOff_OtherMain() {
    for (int i = 0; i < kMadeCharacters; ++i)
        if (ChangeCharacter[i] && ChangeCharacter[i] != m_Character) SetShown(ChangeCharacter[i], false);
}

void SystemManager::CharaOff_Boys(bool bl) {
    SetShown(CharacterBoys, bl);
}

void SystemManager::CharaOff_Girls(bool bl) {
    SetShown(CharacterGirls, bl);
}

void SystemManager::CharaOff_Clerks(bool bl) {
    SetShown(CharacterClerks, bl);
}

void SystemManager::CharaOff_Police(bool bl) {
    SetShown(CharacterPolices, bl);
}

void SystemManager::CharaOff_Teachers(bool bl) {
    SetShown(CharacterTeachers, bl);
}

void SystemManager::CharaOff_Enemy(bool bl) {
    SetShown(CharacterEnemy, bl);
}

void SystemManager::CarOff(bool bl) {
    // A patrol car's driver gets out before its cars go; so does anyone else at the wheel of a car about to be
    // hidden, who would otherwise vanish with it.
    if (m_Character)
        if (const Ref<CharacterMover> mover = m_Character->Get<CharacterMover>())
            if (const Ref<DriveVehicle> drive = mover->Ability<DriveVehicle>(); drive && drive->IsActive()) {
                const Ref<CarController> car = drive->m_VehicleController;
                const bool patrol = car && car->Object().name.find("Patrol") != std::string::npos;
                const bool hidden = car && !bl && CarObjs && car->Object().IsWithin(*CarObjs);
                if (patrol || hidden) mover->TryStopAbility(*drive, true);
            }
    SetShown(CarObjs, bl);
}

void SystemManager::CarRepair() {
    if (CarManager::Instance) CarManager::Instance->ResetMyCars();
}

void SystemManager::Title() {
    SetEnabled(false);
    Clock::SetTimeScale(1);
    for (int i = 0; i < kMadeCharacters; ++i)
        if (ChangeCharacter[i])
            if (const Ref<CharacterPlayerInput> input = ChangeCharacter[i]->Get<CharacterPlayerInput>())
                input->SetEnabled(false);
    if (const Ref<DestroyManager> destroy = DestroyManager::Instance()) {
        for (int i = 0; i < kMadeCharacters; ++i)
            if (ChangeCharacter[i]) destroy->AddDestroyObj(*ChangeCharacter[i]);
        destroy->AddDestroyObj(Object());
    }
    FadeManager::Instance()->LoadScene("Title", 1);
}

}  // namespace kiramo
