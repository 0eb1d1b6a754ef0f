// The touch controls over the town: which are shown, and where the ones that panels move about belong.
#include "core/flow/canvas_play_video_ad.h"
#include "core/hub/shown.h"
#include "core/hub/system_manager.h"
#include "core/utilities/screen_shot_share.h"
#include "platform/character/character_events.h"
#include "platform/scene/clock.h"
#include "platform/scene/events.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/pointers.h"
#include "platform/ui/widget.h"
#include "world/shows/dance_trigger.h"

namespace kiramo {

using namespace Hub;

namespace {
using Control = Ref<SceneObject> SystemManager::*;

/// The controls by the names under which the touch layer makes them.
struct NamedControl {
    Control field;
    const char* name;
};
// Each name is handed as it stands to FindDescendant, so renaming an object in the touch layer
// means changing it here too. TPCCanvas_RightHandWeapon is switched by the tables below but is not
// filled from this one.
const NamedControl kNamedControls[] = {
    {&SystemManager::Tpad_MoveJoyStick, "MoveStick"},
    {&SystemManager::Tpad_LookJoyStick, "LookStick"},
    {&SystemManager::Tpad_LookTrackpad, "LookPad"},
    {&SystemManager::Tpad_ButtonFire, "Fire"},
    {&SystemManager::Tpad_ButtonZoom, "Zoom"},
    {&SystemManager::Tpad_ButtonJump, "Jump"},
    {&SystemManager::Tpad_ButtonAction, "Action"},
    {&SystemManager::Tpad_ButtonCrouch, "Crouch"},
    {&SystemManager::Tpad_ButtonThrow, "Throw"},
    {&SystemManager::Tpad_ButtonReload, "Reload"},
    {&SystemManager::Tpad_ButtonJetPack, "JetPack"},
    {&SystemManager::Tpad_ButtonDive, "Dive"},
    {&SystemManager::Tpad_ButtonWeaponR, "NextWeapon"},
    {&SystemManager::Tpad_ButtonTalk, "Talk"},
    {&SystemManager::Tpad_ButtonBuy, "Buy"},
    {&SystemManager::Tpad_ButtonPut, "Put"},
    {&SystemManager::Tpad_ButtonCamera, "Camera"},
    {&SystemManager::Tpad_ButtonSiren, "Siren"},
    {&SystemManager::Tpad_ButtonHelp, "Help"},
    {&SystemManager::Tpad_ButtonWeapon, "Weapon"},
    {&SystemManager::Tpad_ButtonRadar, "Radar"},
    {&SystemManager::Tpad_ButtonTrophy, "Trophy"},
    {&SystemManager::Tpad_Setting, "Setting"},
    {&SystemManager::Tpad_WheelControll, "Wheel"},
    {&SystemManager::Tpad_ButtonGasPedal, "GasPedal"},
    {&SystemManager::Tpad_ButtonBrakePedal, "BrakePedal"},
    {&SystemManager::Tpad_CarCameraChange, "CarCameraChange"},
    {&SystemManager::Tpad_CarLight, "CarLight"},
    {&SystemManager::Tpad_WaterJet, "WaterJet"},
};

/// Where the buttons that a panel may have moved are put back: a corner of the screen and the offset from it.
struct HomeSpot {
    Control field;
    Vec2 corner;
    // Offsets from the top left run to positive x and negative y, those from the bottom right to
    // negative x and positive y, so y counts upward and each spot lies inside the screen. Trophy,
    // at 169 and -49, sits 169 to the right of its corner and 49 below it.
    Vec2 offset;
};
const HomeSpot kHomeSpots[] = {
    {&SystemManager::Tpad_ButtonTrophy, Anchor::kTopLeft, {169, -49}},
    {&SystemManager::Tpad_ButtonHelp, Anchor::kTopLeft, {232.4f, -49}},
    {&SystemManager::Tpad_ButtonRadar, Anchor::kTopLeft, {105, -49}},
    {&SystemManager::Tpad_ButtonWeapon, Anchor::kBottomRight, {-75.7998f, 69.8f}},
    {&SystemManager::Tpad_Setting, Anchor::kTopLeft, {30, -38.6f}},
    {&SystemManager::Tpad_ButtonAction, Anchor::kBottomRight, {-41.5f, 183.7f}},
    {&SystemManager::Tpad_ButtonTalk, Anchor::kBottomRight, {-39.59961f, 264.2f}},
    {&SystemManager::Tpad_ButtonBrakePedal, Anchor::kBottomRight, {-252.7998f, 68.7f}},
    {&SystemManager::Tpad_ButtonGasPedal, Anchor::kBottomRight, {-132.67f, 118.1f}},
    {&SystemManager::Tpad_ButtonZoom, Anchor::kBottomRight, {-302.4f, 42.1f}},
    {&SystemManager::Tpad_ButtonJump, Anchor::kBottomRight, {-171, 50}},
    {&SystemManager::Tpad_ButtonFire, Anchor::kBottomRight, {-142, 152}},
};

/// On foot: what is switched on (true) and off (false); the rest keeps its state.
const std::pair<Control, bool> kOnFoot[] = {
    {&SystemManager::Tpad_MoveJoyStick, true},
    {&SystemManager::Tpad_ButtonFire, true},
    {&SystemManager::Tpad_ButtonZoom, true},
    {&SystemManager::Tpad_ButtonJump, true},
    {&SystemManager::Tpad_ButtonAction, true},
    {&SystemManager::Tpad_ButtonThrow, false},
    {&SystemManager::Tpad_ButtonReload, false},
    {&SystemManager::Tpad_ButtonJetPack, true},
    {&SystemManager::Tpad_ButtonDive, false},
    {&SystemManager::Tpad_ButtonWeaponR, true},
    {&SystemManager::Tpad_WheelControll, false},
    {&SystemManager::Tpad_ButtonGasPedal, false},
    {&SystemManager::Tpad_ButtonBrakePedal, false},
    {&SystemManager::Tpad_CarCameraChange, false},
    {&SystemManager::TPCCanvas_RightHandWeapon, true},
    {&SystemManager::Tpad_ButtonSiren, false},
    {&SystemManager::Tpad_CarLight, false},
    {&SystemManager::Tpad_WaterJet, false},
};

/// Swimming and diving: only acting and diving are left; the stick and the look stay as they are.
const std::pair<Control, bool> kSwimming[] = {
    {&SystemManager::Tpad_ButtonFire, false},   {&SystemManager::Tpad_ButtonZoom, false},
    {&SystemManager::Tpad_ButtonJump, false},   {&SystemManager::Tpad_ButtonAction, true},
    {&SystemManager::Tpad_ButtonCrouch, false}, {&SystemManager::Tpad_ButtonThrow, false},
    {&SystemManager::Tpad_ButtonReload, false}, {&SystemManager::Tpad_ButtonJetPack, false},
    {&SystemManager::Tpad_ButtonDive, true},    {&SystemManager::Tpad_ButtonWeaponR, false},
};
/// Under water there is no diving further: the surface is come back to by letting go.
const std::pair<Control, bool> kDiving[] = {
    {&SystemManager::Tpad_ButtonFire, false},   {&SystemManager::Tpad_ButtonZoom, false},
    {&SystemManager::Tpad_ButtonJump, false},   {&SystemManager::Tpad_ButtonAction, true},
    {&SystemManager::Tpad_ButtonCrouch, false}, {&SystemManager::Tpad_ButtonThrow, false},
    {&SystemManager::Tpad_ButtonReload, false}, {&SystemManager::Tpad_ButtonJetPack, false},
    {&SystemManager::Tpad_ButtonDive, false},   {&SystemManager::Tpad_ButtonWeaponR, false},
};
/// At the wheel: the wheel and pedals in place of the stick; the look stays.
const std::pair<Control, bool> kDriving[] = {
    {&SystemManager::Tpad_MoveJoyStick, false},         {&SystemManager::Tpad_ButtonFire, false},
    {&SystemManager::Tpad_ButtonZoom, false},           {&SystemManager::Tpad_ButtonJump, false},
    {&SystemManager::Tpad_ButtonAction, true},          {&SystemManager::Tpad_ButtonCrouch, false},
    {&SystemManager::Tpad_ButtonThrow, false},          {&SystemManager::Tpad_ButtonReload, false},
    {&SystemManager::Tpad_ButtonJetPack, false},        {&SystemManager::Tpad_ButtonWeaponR, false},
    {&SystemManager::Tpad_WheelControll, true},         {&SystemManager::Tpad_ButtonGasPedal, true},
    {&SystemManager::Tpad_ButtonBrakePedal, true},      {&SystemManager::Tpad_CarCameraChange, true},
    {&SystemManager::TPCCanvas_RightHandWeapon, false}, {&SystemManager::Tpad_ButtonSiren, true},
};
/// Knocked out: nothing to steer, look about or press. The menu buttons along the top stay.
const std::pair<Control, bool> kKnockedOut[] = {
    {&SystemManager::Tpad_MoveJoyStick, false},         {&SystemManager::Tpad_ButtonFire, false},
    {&SystemManager::Tpad_ButtonZoom, false},           {&SystemManager::Tpad_ButtonJump, false},
    {&SystemManager::Tpad_ButtonAction, false},         {&SystemManager::Tpad_ButtonCrouch, false},
    {&SystemManager::Tpad_ButtonThrow, false},          {&SystemManager::Tpad_ButtonReload, false},
    {&SystemManager::Tpad_ButtonJetPack, false},        {&SystemManager::Tpad_ButtonWeaponR, false},
    {&SystemManager::TPCCanvas_RightHandWeapon, false},
};

}  // namespace

// Fills the control fields from the touch layer, and may be called again: a field that already
// holds an object is left alone, so a later call only looks for what is still empty. When the
// canvas itself is not found, the fields stay as they were.
void SystemManager::FindTouchControls() {
    // Hidden objects are searched too, because ShowTpadCanvas may have switched the canvas off by
    // the time it is looked for.
    if (!m_CanvasUserController) m_CanvasUserController = FindByName("UserController", Search::IncludeInactive);
    if (!m_CanvasUserController) return;
    for (const auto& [field, name] : kNamedControls)
        if (!(this->*field)) this->*field = m_CanvasUserController->FindDescendant(name);
}

void SystemManager::SetDragThreshold(int num) {
    Ui::SetDragThreshold(static_cast<float>(num));
}

// Shows or hides the canvas as a whole. The controls on it keep their own switches, so the set
// chosen for walking or driving is still there when the canvas comes back.
void SystemManager::ShowTpadCanvas(bool bl) {
    SetShown(m_CanvasUserController, bl);
    // The dance floor's song keeps time with play: it stops while a panel is up.
    if (bl)
        ResumeDanceBGM();
    else
        PauseDanceBGM();
}

// Only a floor that exists and is active is told to pause. ResumeDanceBGM applies the same test,
// so a floor switched off in between is not started from there.
void SystemManager::PauseDanceBGM() {
    if (const Ref<DanceTrigger>& floor = DanceTrigger::Instance; floor && floor->Object().IsActive()) floor->BGMPause();
}

void SystemManager::ResumeDanceBGM() {
    if (const Ref<DanceTrigger>& floor = DanceTrigger::Instance; floor && floor->Object().IsActive())
        floor->BGMResume();
}

// Opens (true) or closes (false) play to the player's touch in one step: the canvas and the dance
// song, the character's input, the buttons' places and, on opening, the drag threshold and the
// clock.
void SystemManager::SousaCanvasActive(bool bl) {
    if (bl) SetDragThreshold(5);
    ShowTpadCanvas(bl);
    if (m_Character) Raise(*m_Character, CharacterEvents::kOnAllowGameplayInput, bl);
    Tpad_SousaBugReset();
    // Closing does not stop the clock; a caller that wants time to stand still sets that itself.
    // Opening puts it at normal speed, whatever the scale was before.
    if (bl) Clock::SetTimeScale(1);
}

// Puts the buttons of kHomeSpots back by pinning each widget to its corner and offset. The spots
// do not depend on where a button is now, so a second call changes nothing more. A control that
// was not found, or that has no widget, is passed over.
void SystemManager::Tpad_SousaBugReset() {
    for (const auto& [field, corner, offset] : kHomeSpots)
        if (const Ref<SceneObject> button = this->*field)
            if (const Ref<Widget> widget = button->Get<Widget>()) widget->Pin(corner, offset);
}

// Shows at most one of the two look controls. With Tpad_LookJoyStickON set, true shows the stick
// and hides the pad; with it clear, the pad is shown and the stick hidden; false hides both in
// either case. A change of that flag shows on screen only after the next call.
void SystemManager::Tpad_LookActive(bool bl) {
    SetShown(Tpad_LookJoyStick, Tpad_LookJoyStickON && bl);
    SetShown(Tpad_LookTrackpad, !Tpad_LookJoyStickON && bl);
}

// Applies kOnFoot and then the look control. Crouch, Talk, Buy, Put and Camera are not in the
// table, so whatever showed or hid them last still holds.
void SystemManager::Tpad_ChangeButtonVisible_Adventure() {
    for (const auto& [field, shown] : kOnFoot) SetShown(this->*field, shown);
    Tpad_LookActive(true);
}

void SystemManager::Tpad_ChangeButtonVisible_Swim() {
    // Fire hidden with Dive shown is the pair that kSwimming leaves behind, so it is taken as the
    // sign that the swimming set is already up. Changing either entry in the table means changing
    // this test.
    if (!Shown(Tpad_ButtonFire) && Shown(Tpad_ButtonDive)) return;
    for (const auto& [field, shown] : kSwimming) SetShown(this->*field, shown);
}

void SystemManager::Tpad_ChangeButtonVisible_Dive() {
    // The same kind of test for diving, where kDiving leaves Fire and Dive both hidden. Coming
    // from the surface, Fire is hidden but Dive is shown, so the table is applied.
    if (!Shown(Tpad_ButtonFire) && !Shown(Tpad_ButtonDive)) return;
    for (const auto& [field, shown] : kDiving) SetShown(this->*field, shown);
}

// Applies kDriving; the car light and the water jet are not in it and keep their state.
// Tpad_ChangeButtonVisible_Adventure is what hides the wheel, the pedals and the other car
// controls again.
void SystemManager::Tpad_ChangeButtonVisible_Car() {
    for (const auto& [field, shown] : kDriving) SetShown(this->*field, shown);
    Tpad_LookActive(true);
}

// Both look controls go with the rest here. Another set has to bring them back: the walking and
// driving sets pass true to Tpad_LookActive, while the swimming and diving sets leave the look
// alone.
void SystemManager::Tpad_HideButtonOnDie() {
    for (const auto& [field, shown] : kKnockedOut) SetShown(this->*field, shown);
    Tpad_LookActive(false);
}

void SystemManager::Tpad_ChangeButtonVisible_Buy(bool bl) {
    SetShown(Tpad_ButtonBuy, bl);
}

void SystemManager::Tpad_ChangeButtonVisible_Put(bool bl) {
    SetShown(Tpad_ButtonPut, bl);
}

void SystemManager::Tpad_ChangeButtonVisible_Camera(bool bl) {
    SetShown(Tpad_ButtonCamera, bl);
}

void SystemManager::ShowCanvasPlayVideoAd() {
    // A town built without the offer still hides the controls of the fallen player.
    if (CanvasPlayVideoAd::Instance) CanvasPlayVideoAd::Instance->Object().SetActive(true);
    // Takes the touch canvas and the character's input away together; a later
    // SousaCanvasActive(true) is needed to give them back.
    SousaCanvasActive(false);
}

void SystemManager::StartScreenShot() {
    if (ScreenShotShare::Instance) ScreenShotShare::Instance->StartScreenShot();
}

}  // namespace kiramo
