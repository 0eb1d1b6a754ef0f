// The handlers of the town's game menu, settings panel, help window and back-to-title question.
#include <charconv>
#include <cmath>
#include <string>

#include "characters/student_manager/student_manager.h"
#include "conversation/status_manager.h"
#include "core/camera/map_camera.h"
#include "core/flow/button_setting.h"
#include "core/flow/canvas_system_massage_manager.h"
#include "core/flow/menu_canvases.h"
#include "core/flow/title_manager.h"
#include "core/hub/system_manager.h"
#include "core/save/save_game_manager.h"
#include "core/settings/setting_manager.h"
#include "core/settings/system_setting_manager.h"
#include "core/sound/sound_manager.h"
#include "core/text/localize.h"
#include "core/trophies/canvas_trophy_manager.h"
#include "platform/render/camera.h"
#include "platform/render/sun.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "world/events/yakuza_event_manager.h"

namespace kiramo {

namespace {
// The marks that `ButtonTextReplaceONOFF` looks for in a button's caption and swaps.
constexpr std::string_view kOn = "开";
constexpr std::string_view kOff = "关";
constexpr float kDropdownFarClips[] = {50, 70, 100, 140, 210};
constexpr float kLadder[] = {50, 70, 100, 140, 210, 280};
constexpr float kLeastCameraSpeed = 0.01f, kMostCameraSpeed = 1;

void HideSystemMessage() {
    if (CanvasSystemMassageManager::Instance) CanvasSystemMassageManager::Instance->Hide();
}

void SaveVolumes() {
    SoundManager::Instance()->SaveVolumeAll();
}

// The search resumes behind the inserted text, so a `to` that contains `from` isn't replaced
// again. `from` must not be empty: it would match at every position and the loop wouldn't end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

void Reopen(const Ref<SceneObject>& object) {
    if (!object) return;
    object->SetActive(false);
    object->SetActive(true);
}

/// The far clip the player chose, put on the settings' readout when there is one.
void ApplyDisplayDistance(float far) {
    if (SystemSettingManager::Instance) return SystemSettingManager::Instance->SetFarClip(far);
    *SystemManager::DisplayDistance = far;
    // The camera is only pulled in here, never pushed out, so a nearer limit set elsewhere stays:
    // for a choice of 100, a camera at 140 comes to 100 and one at 50 remains.
    if (const Ref<Camera> camera = Camera::Main())
        if (camera->farClip > far) camera->farClip = far;
}

/// The speed with two decimals, a half going to the even neighbour; nothing outside 0.01 to 1.
std::optional<float> SteppedCameraSpeed(float speed, float step) {
    const float v = speed + step;
    // Refused rather than clamped, and before rounding: 1 plus 0.01 gives nothing, and the callers
    // then leave the speed as it is. 0.02 minus 0.01 still passes, landing on the lower bound.
    if (v < kLeastCameraSpeed || v > kMostCameraSpeed) return std::nullopt;
    // Rounding after each step keeps float error from piling up over many presses.
    return static_cast<float>(std::nearbyint(static_cast<double>(v) * 100) / 100);
}
}  // namespace

void ButtonSetting::OnClickSystem() {
    PlayButtonSound();
    SystemManager::Instance->ShowSystemSetting();
}

void ButtonSetting::OnClickGameSetting() {
    PlayButtonSound();
    SystemManager::Instance->ShowGameSetting();
    SaveVolumes();
    HideSystemMessage();
}

void ButtonSetting::OnClickBack() {
    PlayButtonSound();
    SystemManager::Instance->SettingBack();
    SaveVolumes();
}

// The menu closes first, and nothing takes its place if there is no status window or no current
// character.
void ButtonSetting::OnClickStatus() {
    PlayButtonSound();
    SystemManager::Instance->HideGameSetting();
    if (StatusManager::Instance && SystemManager::Instance->m_Character)
        StatusManager::Instance->ShowStatus(*SystemManager::Instance->m_Character);
    SaveVolumes();
    HideSystemMessage();
}

void ButtonSetting::OnClickTrophy() {
    PlayButtonSound();
    SystemManager::Instance->HideGameSetting();
    CanvasTrophyManager::Instance->Show();
    SaveVolumes();
    HideSystemMessage();
}

// Game time stops before the window opens. `Show` also takes the touch controls away, which
// `CloseThisWindow_AndShowTPC` gives back.
void ButtonSetting::ButtonHelp() {
    Clock::SetTimeScale(0);
    CanvasHelpManager::Instance->Show();
}

void ButtonSetting::Help_PrevPage() {
    CanvasHelpManager::Instance->PrevPage();
}

void ButtonSetting::Help_NextPage() {
    CanvasHelpManager::Instance->NextPage();
}

void ButtonSetting::CloseThisWindow_AndShowTPC() {
    CloseThisWindow();
    SystemManager::Instance->SousaCanvasActive(true);
}

void ButtonSetting::ButtonBackToTitleOnSystenSetting() {
    PlayButtonSound();
    CanvasBackToTitle::Instance->Object().SetActive(true);
}

void ButtonSetting::ButtonTitle() {
    PlayButtonSoundEnter();
    SystemManager::Instance->Title();
}

void ButtonSetting::ButtonSave1Game() {
    PlayButtonSoundEnter();
    SaveGameManager::Instance->Save(false);
}

void ButtonSetting::OnClickNextTime() {
    PlayButtonSound();
    SystemManager::Instance->NextTime();
    *SystemManager::FrameCnt = 0;
    SystemManager::Instance->AItime_UpdateFlagON();
}

// Works one way only: unlike the handlers below, it reads no caption and so has no state to switch
// back to.
void ButtonSetting::OnClick_CharaOFF(int /*CharaNum*/) {
    PlayButtonSound();
    SystemManager::Instance->CharaOff_MobAll();
    SystemManager::Instance->CharaOff_OtherMain();
    if (const Ref<YakuzaEventManager>& hideout = YakuzaEventManager::Instance) hideout->DestroyAI();
}

// The caption is the state: it is flipped first, and the new value, true for on, goes to the hub.
// The handlers for girls, teachers, clerks, police and enemies work the same way.
void ButtonSetting::OnClick_CharaBoysOFF(int /*CharaNum*/) {
    PlayButtonSound();
    SystemManager::Instance->CharaOff_Boys(ButtonTextReplaceONOFF());
}

void ButtonSetting::OnClick_CharaGirlsOFF(int /*CharaNum*/) {
    PlayButtonSound();
    SystemManager::Instance->CharaOff_Girls(ButtonTextReplaceONOFF());
}

void ButtonSetting::OnClick_CharaTeacherOFF(int /*CharaNum*/) {
    PlayButtonSound();
    SystemManager::Instance->CharaOff_Teachers(ButtonTextReplaceONOFF());
}

void ButtonSetting::OnClick_CharaClerkOFF(int /*CharaNum*/) {
    PlayButtonSound();
    SystemManager::Instance->CharaOff_Clerks(ButtonTextReplaceONOFF());
}

void ButtonSetting::OnClick_CharaPoliceOFF(int /*CharaNum*/) {
    PlayButtonSound();
    SystemManager::Instance->CharaOff_Police(ButtonTextReplaceONOFF());
}

void ButtonSetting::CharaEnemyOFF() {
    PlayButtonSound();
    SystemManager::Instance->CharaOff_Enemy(ButtonTextReplaceONOFF());
}

void ButtonSetting::OnClick_CarOFF(int /*CharaNum*/) {
    PlayButtonSound();
    // Kept in a variable because each call flips the caption; asking twice would turn it back.
    const bool on = ButtonTextReplaceONOFF();
    SystemManager::Instance->CarOff(on);
    if (SystemSettingManager::Instance) SystemSettingManager::Instance->CarON = on;
}

// Flips the mark in the button's own caption and returns the new state. "车辆关" becomes "车辆开" and
// gives true; the next press turns it back and gives false. Every occurrence is replaced, so the
// rest of a caption must contain neither mark.
bool ButtonSetting::ButtonTextReplaceONOFF() {
    PlayButtonSound();
    const Ref<Label> label = Object().GetInChildren<Label>(Search::IncludeInactive);
    // Without a label there is no state to flip, and the callers take it as off.
    if (!label) return false;
    std::string& text = label->text;
    const std::size_t off = text.find(kOff);
    if (off != std::string::npos && off > 0) {
        ReplaceAll(text, kOff, kOn);
        return true;
    }
    ReplaceAll(text, kOn, kOff);
    return false;
}

void ButtonSetting::OnDropdownChanged_CameraFar(int vl) {
    PlayButtonSound();
    if (vl < 0 || vl >= static_cast<int>(std::size(kDropdownFarClips))) return;
    // Only the camera changes; the chosen distance that the near and far buttons step from stays
    // as it was.
    if (const Ref<Camera> camera = Camera::Main()) camera->farClip = kDropdownFarClips[vl];
}

// Takes the first rung, from the top, that `far` reaches and returns the one under it: 280 gives
// 210, and 120, between rungs, reaches 100 and gives 70. Below 70 nothing is nearer and `far`
// comes back unchanged.
float ButtonSetting::FarClipNearer(float far) {
    for (int rung = static_cast<int>(std::size(kLadder)) - 1; rung > 0; --rung)
        if (far >= kLadder[rung]) return kLadder[rung - 1];
    return far;
}

// Moves only from an exact rung: 140 gives 210, while 120 and the last rung, 280, come back
// unchanged. Comparing with == works because the rungs are whole numbers that a float holds
// exactly.
float ButtonSetting::FarClipFarther(float far) {
    for (std::size_t rung = 0; rung + 1 < std::size(kLadder); ++rung)
        if (far == kLadder[rung]) return kLadder[rung + 1];
    return far;
}

// Both step from the distance the player chose rather than from the camera's, which the hub holds nearer inside the
// school.
void ButtonSetting::OnClick_FarNear() {
    PlayButtonSound();
    ApplyDisplayDistance(FarClipNearer(*SystemManager::DisplayDistance));
}

void ButtonSetting::OnClick_FarAway() {
    PlayButtonSound();
    ApplyDisplayDistance(FarClipFarther(*SystemManager::DisplayDistance));
}

void ButtonSetting::OnClick_StudentsMinus() {
    PlayButtonSound();
    if (const Ref<StudentManager> roster = StudentManager::Instance) roster->StudentsMinus();
}

void ButtonSetting::OnClick_StudentsPlus() {
    PlayButtonSound();
    if (const Ref<StudentManager> roster = StudentManager::Instance) roster->StudentsPlus();
}

// `i` is the signed step. The hub takes both axes at once, so the other one is passed on as saved;
// a step out of range changes nothing.
void ButtonSetting::Button_CameraXSpeedSet(float i) {
    const Ref<SaveGameManager> save = SaveGameManager::Instance;
    if (const std::optional<float> speed = SteppedCameraSpeed(save->CameraSpeedX, i))
        SystemManager::Instance->CameraSpeedSet(*speed, save->CameraSpeedY);
}

void ButtonSetting::Button_CameraYSpeedSet(float i) {
    const Ref<SaveGameManager> save = SaveGameManager::Instance;
    if (const std::optional<float> speed = SteppedCameraSpeed(save->CameraSpeedY, i))
        SystemManager::Instance->CameraSpeedSet(save->CameraSpeedX, *speed);
}

// Toggles between two languages; whatever isn't English becomes English. The language changes
// first, so that the reopened canvas and the redraw meet the new one.
void ButtonSetting::ButtonChangeLanguage() {
    PlayButtonSound();
    std::string& language = Localize::Instance()->CurrentLanguage;
    language = language == "English" ? "Japanese" : "English";
    if (const Ref<Label> label = Object().GetInChildren<Label>(Search::IncludeInactive))
        label->text = "Language:" + language;
    if (SystemManager::Instance) {
        if (const Ref<Canvas> canvas = Object().GetInParents<Canvas>()) Reopen(Ref<SceneObject>(canvas->Object()));
    } else if (TitleManager::Instance) {
        Reopen(TitleManager::Instance->CanvasSystem);
    }
    if (CanvasUIRedrawManager::Instance) CanvasUIRedrawManager::Instance->RedrawUILocalize();
}

void ButtonSetting::SetResolution(int reso) {
    if (ResolutionManager::Instance) ResolutionManager::Instance->SetResolution(static_cast<float>(reso));
}

// Sets no speed itself: it hands the hub the present stick choice again, from the settings' toggle
// if there is one and otherwise from the hub's own flag.
void ButtonSetting::Button_CameraSpeedReset() {
    const Ref<SystemSettingManager> settings = SystemSettingManager::Instance;
    const bool stick = settings && settings->LookJoyStickToggle ? settings->LookJoyStickToggle->IsOn()
                                                                : SystemManager::Instance->Tpad_LookJoyStickON;
    SystemManager::Instance->Tpad_LookJoySickONOFF(stick);
}

void ButtonSetting::ButtonCloseRadar() {
    if (MapCamera::Instance) MapCamera::Instance->Show(false);
}

// Records the choice of the sliding pad and puts the question away; either step is skipped when
// its component is absent. `CanvasJoystickJoy` does the same for the stick.
void ButtonSetting::CanvasJoystickSlide() {
    if (SettingManager::Instance) SettingManager::Instance->JoystickON = false;
    if (CanvasJoystickManager::Instance) CanvasJoystickManager::Instance->Object().SetActive(false);
}

void ButtonSetting::CanvasJoystickJoy() {
    if (SettingManager::Instance) SettingManager::Instance->JoystickON = true;
    if (CanvasJoystickManager::Instance) CanvasJoystickManager::Instance->Object().SetActive(false);
}

// The caption holds the step: it is read, moved on by one and written back, returning to 0 after
// the last yaw.
void ButtonSetting::ShadowAngle() {
    const Ref<Label> label = Object().GetInChildren<Label>(Search::IncludeInactive);
    if (!label) return;
    int step = 0;
    // Text that isn't a number leaves `step` at 0, and the count moves on from there.
    std::from_chars(label->text.data(), label->text.data() + label->text.size(), step);
    step = step + 1 >= static_cast<int>(std::size(kShadowYaws)) || step < 0 ? 0 : step + 1;
    if (const Ref<Sun> sun = SystemManager::Instance->m_light)
        sun->Object().transform.SetEuler({kShadowPitch, kShadowYaws[step], 0});
    label->text = std::to_string(step);
}

}  // namespace kiramo
