/*
 * Checks the menu and settings controls against what they change: saved values, input scales, the
 * clock, the sun and the objects shown. The fixture makes the sound, save and system managers
 * first; the tests then call a handler and read the result back, reaching the saved values through
 * SaveGameManager::Instance and the rest mostly through hub. A camera speed is both kept in the
 * save data and applied to Input, so a change has to reach the two of them.
 */
#include <functional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/flow/button_setting.h"
#include "core/flow/menu_canvases.h"
#include "core/flow/toggle_setting.h"
#include "core/flow/ui_components.h"
#include "core/hub/system_manager.h"
#include "core/save/save_game_manager.h"
#include "core/settings/system_setting_manager.h"
#include "core/sound/sound_manager.h"
#include "platform/input/input.h"
#include "platform/render/sun.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

class Menus : public EngineTest {
protected:
    Menus() {
        SceneObject::Create("SoundManager").Add<SoundManager>();
        SceneObject::Create("SaveGameManager").Add<SaveGameManager>();
        hub = SceneObject::Create("SystemManager").Add<SystemManager>();
        // One frame lets the managers start before a test uses them.
        RunFrames(1);
    }

    // The text sits on a child object, since the button works on a label found among its children
    // and not on one of its own.
    ButtonSetting& Switch(const std::string& label) {
        SceneObject& control = SceneObject::Create("Switch");
        control.AddChild("LabelBoys").Add<Label>(label);
        return control.Add<ButtonSetting>();
    }

    Ref<SystemManager> hub;
};

TEST_F(Menus, ALabelFlipsOnOnlyWhereAnOffFollowsOtherText) {
    struct Case {
        const char* before;
        bool on;
        const char* after;
    };
    const Case cases[] = {
        {"Boys 关", true, "Boys 开"}, {"Boys 开", false, "Boys 关"},
        {"关", false, "关"},  // The off character alone is not after any text.
        {"Boys", false, "Boys"},      {"关 Boys 关", false, "关 Boys 关"},  // Only the first is looked at.
    };
    // The return value is the new state: true when an off character found past the start of the
    // text was turned to on. In "关 Boys 关" the first one stands at the start, so the later one is
    // not tried and the text stays as it is.
    for (const Case& c : cases) {
        ButtonSetting& control = Switch(c.before);
        EXPECT_EQ(control.ButtonTextReplaceONOFF(), c.on) << c.before;
        EXPECT_EQ(control.Object().GetInChildren<Label>()->text, c.after) << c.before;
    }
}

TEST_F(Menus, TheGroupLabelCarriesOneStateCharacterHoweverOftenItIsShown) {
    EXPECT_EQ(SystemManager::GroupLabel("Boys ", true), "Boys 开");
    EXPECT_EQ(SystemManager::GroupLabel("Boys 开", false), "Boys 关");
    // Feeding a label back in must replace its state character and not add another, so a redraw
    // can start from the text already shown.
    EXPECT_EQ(SystemManager::GroupLabel(SystemManager::GroupLabel("Boys 关", true), true), "Boys 开");
}

TEST_F(Menus, TheFarClipLadder) {
    // Going nearer, a distance between two rungs still drops: 300 and 280 both give 210, and 120
    // gives 70 while 140 gives 100. Below that, 60 stays put. Going farther, 120 is left alone,
    // and 280 is the top.
    const std::pair<float, float> nearer[] = {{300, 210}, {280, 210}, {140, 100}, {120, 70}, {70, 50}, {60, 60}};
    for (const auto& [from, to] : nearer) EXPECT_EQ(ButtonSetting::FarClipNearer(from), to) << from;
    const std::pair<float, float> farther[] = {{50, 70}, {140, 210}, {210, 280}, {280, 280}, {120, 120}};
    for (const auto& [from, to] : farther) EXPECT_EQ(ButtonSetting::FarClipFarther(from), to) << from;
}

TEST_F(Menus, ACameraSpeedStaysBetweenAHundredthAndOne) {
    ButtonSetting& button = SceneObject::Create("Speed").Add<ButtonSetting>();
    SaveGameManager& save = *SaveGameManager::Instance;
    save.CameraSpeedX = 0.99f;
    button.Button_CameraXSpeedSet(0.01f);
    EXPECT_FLOAT_EQ(save.CameraSpeedX, 1);
    EXPECT_FLOAT_EQ(Input::AxisScale("Mouse X"), 1);
    // The speed is at 1, which is still allowed. A further 0.02 would make 1.02, so it stays at 1.
    button.Button_CameraXSpeedSet(0.02f);
    EXPECT_FLOAT_EQ(save.CameraSpeedX, 1);
    save.CameraSpeedY = 0.005f;
    // 0.005 + 0.004 = 0.009 is below a hundredth, so the step is refused and 0.005 stays. The
    // range is tested before rounding, as 0.009 rounded to two decimals would have been stored as
    // 0.01. With 0.0071 the sum is 0.0121, which is in range and is rounded to 0.01.
    button.Button_CameraYSpeedSet(0.004f);
    EXPECT_FLOAT_EQ(save.CameraSpeedY, 0.005f);
    button.Button_CameraYSpeedSet(0.0071f);
    EXPECT_FLOAT_EQ(save.CameraSpeedY, 0.01f) << "two decimals";
}

TEST_F(Menus, TheLookStickAndThePadEachBringTheirOwnSpeeds) {
    SceneObject& stick = SceneObject::Create("LookStick");
    SceneObject& pad = SceneObject::Create("LookPad");
    hub->Tpad_LookJoyStick = stick;
    hub->Tpad_LookTrackpad = pad;
    // Switching to the stick hides the pad and sets 0.1 and 0.05; switching back sets 0.14 and
    // 0.1. The first pair is read from Input and the second from the save data, so both places are
    // covered.
    hub->Tpad_LookJoySickONOFF(true);
    EXPECT_TRUE(stick.IsActiveSelf());
    EXPECT_FALSE(pad.IsActiveSelf());
    EXPECT_FLOAT_EQ(Input::AxisScale("Mouse X"), 0.1f);
    EXPECT_FLOAT_EQ(Input::AxisScale("Mouse Y"), 0.05f);
    hub->Tpad_LookJoySickONOFF(false);
    EXPECT_FALSE(stick.IsActiveSelf());
    EXPECT_TRUE(pad.IsActiveSelf());
    EXPECT_FLOAT_EQ(SaveGameManager::Instance->CameraSpeedX, 0.14f);
    EXPECT_FLOAT_EQ(SaveGameManager::Instance->CameraSpeedY, 0.1f);
}

TEST_F(Menus, ClearingTheCrowdSwitchesOffTheOtherMadeCharacterNeverTheOneInControl) {
    SceneObject& boy = SceneObject::Create("Boy");
    SceneObject& girl = SceneObject::Create("Girl");
    SceneObject& child = SceneObject::Create("Child");
    // The child is in the list as well and must stay on, so the call cannot simply switch off
    // everyone but m_Character.
    hub->ChangeCharacter = {boy, girl, child};
    hub->m_Character = boy;
    hub->CharaOff_OtherMain();
    EXPECT_TRUE(boy.IsActiveSelf());
    EXPECT_FALSE(girl.IsActiveSelf());
    EXPECT_TRUE(child.IsActiveSelf());
}

TEST_F(Menus, TheMenuOverAPanelThatStoppedPlayLeavesTimeAsItWas) {
    SceneObject& controls = SceneObject::Create("UserController");
    SceneObject& menu = SceneObject::Create("Menu");
    hub->m_CanvasUserController = controls;
    hub->m_CanvasGameSetting = menu;
    controls.SetActive(false);  // A choice panel hid them, and left time at 0.5.
    Clock::SetTimeScale(0.5f);
    // With the controls already hidden, opening the menu leaves the time scale alone. Closing it
    // does not go back to the earlier scale, though: SettingBack sets 1 and shows the controls.
    hub->ShowGameSetting();
    EXPECT_EQ(Clock::TimeScale(), 0.5f);
    EXPECT_TRUE(menu.IsActiveSelf());
    hub->SettingBack();
    EXPECT_EQ(Clock::TimeScale(), 1);
    EXPECT_TRUE(controls.IsActiveSelf());
    EXPECT_FALSE(menu.IsActiveSelf());
}

TEST_F(Menus, TheSettingsComeBackAfterARedrawWhileTimeStandsStill) {
    SceneObject& settings = SceneObject::Create("Settings");
    hub->m_CanvasSystemSetting = settings;
    Clock::SetTimeScale(0);
    // The panel goes off at once and is back within three frames. Its wait cannot run on scaled
    // time, which stands still at scale 0.
    hub->ReShowSystemSetting();
    EXPECT_FALSE(settings.IsActiveSelf());
    RunFrames(3);
    EXPECT_TRUE(settings.IsActiveSelf());
}

TEST_F(Menus, RedrawingTheSettingsSetsTheSlotsFourSwitchesAndLeavesTheLookStickAndItsSpeeds) {
    SystemSettingManager& mirror = SceneObject::Create("Mirror").Add<SystemSettingManager>();
    // Makes a switch that starts off and runs the given handler of the ToggleSetting beside it
    // when it changes. A redraw that turns such a switch on therefore runs its handler too.
    const auto addSwitch = [](void (ToggleSetting::*handler)()) {
        SceneObject& object = SceneObject::Create("Switch");
        Toggle& toggle = object.Add<Toggle>(false);
        toggle.changed.Bind(object.Add<ToggleSetting>(), handler);
        return Ref<Toggle>(toggle);
    };
    mirror.LookJoyStickToggle = addSwitch(&ToggleSetting::OnToggleViewJoyStickON);
    mirror.ZZZToggle = addSwitch(&ToggleSetting::ZZZVisible);
    mirror.WeaponColorChangeToggle = addSwitch(&ToggleSetting::WeaponColorChange);
    mirror.EventNoticeToggle = addSwitch(&ToggleSetting::OnToggleEventNotice);
    mirror.FriendlyFireToggle = addSwitch(&ToggleSetting::OnToggleFriendlyFireON);
    SaveGameManager& save = *SaveGameManager::Instance;
    save.ZZZVisible = save.WeaponColorChange = save.EventNotice = save.FriendlyFire = true;
    // The stick is on, but its switch was never told: the panel must not put the stick's own speeds back.
    hub->Tpad_LookJoyStickON = true;
    // 0.3 and 0.2 match neither the stick's 0.1 and 0.05 nor the pad's 0.14 and 0.1, so either
    // pair being applied during Redraw would show in the checks below.
    hub->CameraSpeedSet(0.3f, 0.2f);
    mirror.Redraw();
    for (const Ref<Toggle>& toggle :
         {mirror.ZZZToggle, mirror.WeaponColorChangeToggle, mirror.EventNoticeToggle, mirror.FriendlyFireToggle})
        EXPECT_TRUE(toggle->IsOn());
    EXPECT_FALSE(mirror.LookJoyStickToggle->IsOn());
    EXPECT_FLOAT_EQ(save.CameraSpeedX, 0.3f);
    EXPECT_FLOAT_EQ(Input::AxisScale("Mouse Y"), 0.2f);
}

TEST_F(Menus, AMessageHeldBackWhileTheMenuWasOpenIsShownAsItCloses) {
    hub->messtrAfter = "Saved";
    // Closing adds messtrAfter to the end of messtr and empties it, so closing again does not
    // queue the same message twice.
    hub->SettingBack();
    EXPECT_TRUE(hub->messtrAfter.empty());
    EXPECT_EQ(hub->messtr.back(), "Saved");
}

TEST_F(Menus, HelpPagesGoRoundBothWays) {
    SceneObject& window = SceneObject::Create("Help");
    CanvasHelpManager* help = nullptr;
    Label* pageText = nullptr;
    Label* pageMax = nullptr;
    {
        // The pages and labels have to be filled in within this scope. The window has counted its
        // pages, written the total and hidden itself by the checks after it, with no frame run in
        // between.
        Assembly assembly;
        help = &window.Add<CanvasHelpManager>();
        for (int page = 0; page < 3; ++page) help->Pages.emplace_back(window.AddChild("Page"));
        pageText = &window.AddChild("PageText").Add<Label>();
        pageMax = &window.AddChild("PageMax").Add<Label>();
        help->PageText = *pageText;
        help->PageMax = *pageMax;
    }
    EXPECT_EQ(help->MaxPage, 2);
    EXPECT_EQ(pageMax->text, "/ 3");
    EXPECT_FALSE(window.IsActiveSelf());
    // NowPage counts from 0 and the text from 1. Going back from page 0 wraps to MaxPage, 2, shown
    // as 3, and going forward from there wraps to 0, shown as 1.
    help->PrevPage();
    EXPECT_EQ(help->NowPage, 2);
    EXPECT_EQ(pageText->text, "3");
    EXPECT_TRUE(help->Pages[2]->IsActiveSelf());
    help->NextPage();
    EXPECT_EQ(help->NowPage, 0);
    EXPECT_EQ(pageText->text, "1");
    EXPECT_FALSE(help->Pages[2]->IsActiveSelf());
}

TEST_F(Menus, AHueTurnKeepsItsSign) {
    UIHue& hue = SceneObject::Create("Hue").Add<UIHue>();
    hue.hue = 10;
    // 10 - 30 stays at -20 and is not turned into 340, while 350 + 20 = 370 passes a full turn and
    // becomes 10.
    hue.ChangeHue(-30);
    EXPECT_FLOAT_EQ(hue.hue, -20);
    hue.hue = 350;
    hue.ChangeHue(20);
    EXPECT_FLOAT_EQ(hue.hue, 10);
}

TEST_F(Menus, EachSwitchOfTheSettingsReachesTheSettingItNames) {
    SaveGameManager& save = *SaveGameManager::Instance;
    struct Case {
        void (ToggleSetting::*handler)();
        std::function<bool()> setting;
    };
    const Case cases[] = {
        {&ToggleSetting::OnToggleEventNotice, [&] { return save.EventNotice; }},
        {&ToggleSetting::OnToggleFriendlyFireON, [&] { return save.FriendlyFire; }},
        {&ToggleSetting::ViolentLanguageAtCar, [&] { return save.CarInsult; }},
        {&ToggleSetting::WeaponColorChange, [&] { return save.WeaponColorChange; }},
        {&ToggleSetting::ZZZVisible, [&] { return save.ZZZVisible; }},
        {&ToggleSetting::OnToggleSkipAION, [&] { return save.SkipAI; }},
        {&ToggleSetting::OnTogglePlayCharacterAION, [&] { return hub->ChangeCharaAION; }},
        {&ToggleSetting::OnToggleViewJoyStickON, [&] { return hub->Tpad_LookJoyStickON; }},
        {&ToggleSetting::OnToggleSlow, [] { return Clock::MaxFrameStep() == 0.2f; }},
        {&ToggleSetting::OnToggleFPS30, [] { return Clock::FrameCap() == 30; }},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        SceneObject& object = SceneObject::Create("Switch");
        // The toggle starts opposite to the setting, so the first change brings it to the value
        // the setting already has and the second moves both. With a setting that is off, the
        // toggle starts on, goes off and comes on again. A handler that merely flipped the
        // setting, without reading the toggle, would fail at the first change.
        Toggle& toggle = object.Add<Toggle>(!cases[i].setting());
        toggle.changed.Bind(object.Add<ToggleSetting>(), cases[i].handler);
        for (const bool on : {!toggle.IsOn(), toggle.IsOn()}) {
            toggle.SetOn(on);
            EXPECT_EQ(cases[i].setting(), on);
        }
    }
}

TEST_F(Menus, TheSunStepsRoundItsNineAnglesFromTheNumberOnTheButton) {
    SceneObject& sun = SceneObject::Create("Sun");
    hub->m_light = sun.Add<Sun>();
    SceneObject& control = SceneObject::Create("ShadowAngle");
    Label& label = control.AddChild("Text").Add<Label>("8");
    ButtonSetting& button = control.Add<ButtonSetting>();
    // The button takes the current step from its own text. 8 is the last of nine steps counted
    // from 0, so the next is 0, and the second press goes on from that 0 to 1.
    button.ShadowAngle();
    EXPECT_EQ(label.text, "0");
    EXPECT_NEAR(sun.transform.Euler().y, 360 - 19.2f, 0.01f);  // -19.2, as Euler reads it back.
    EXPECT_NEAR(sun.transform.Euler().x, 33.16f, 0.01f);
    button.ShadowAngle();
    EXPECT_EQ(label.text, "1");
    EXPECT_NEAR(sun.transform.Euler().y, 20, 0.01f);
}

}  // namespace
}  // namespace kiramo
