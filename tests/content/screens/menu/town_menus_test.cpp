/*
 * Plays the town's menu, settings and help screens by tapping controls by name, and reads back the
 * shown texts and controls, the time scale and the hub's state. Opening a screen stops time and
 * takes the move stick away; leaving it must undo both, which is why most tests end on those two
 * checks. Every test gets its own playthrough, with the town registered as its content.
 */
#include "content/screens/menu/town_menus.h"

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "charamake/yuremono/yure_bone.h"
#include "charamake/yuremono/yure_manager.h"
#include "core/hub/system_manager.h"
#include "core/save/save_game_manager.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/clock.h"
#include "play/playthrough.h"
#include "town/town_walk.h"

namespace kiramo {
namespace {

using testing::Contains;
using testing::Not;

class TownMenus : public testing::Test {
protected:
    Playthrough play{{.registerContent = RegisterTownWalk}};
    SystemManager& hub() { return *SystemManager::Instance; }
};

TEST_F(TownMenus, TheMenuPausesSkipsTimeAndBackGivesTheRunningTownItsControlsAgain) {
    play.Tap("Setting");
    // Read after the tap, so that time passing until the menu opens does not count against the
    // standstill.
    const float before = hub().GameTime;
    EXPECT_EQ(Clock::TimeScale(), 0);
    EXPECT_THAT(play.Controls(), Not(Contains("MoveStick")));
    EXPECT_THAT(play.Controls(), Contains("SkipTime"));
    play.Wait(1);
    EXPECT_NEAR(hub().GameTime, before, 0.01f) << "the clock stands still while the menu is open";

    play.Tap("SkipTime");
    // 27000 s is 7.5 h, the next half hour, and the comparison is exact: the skip lands on the
    // mark and time is still stopped.
    EXPECT_EQ(hub().GameTime, 27000) << "07:21 skips to 07:30";
    EXPECT_TRUE(hub().AItimeUpdate[42]);
    EXPECT_THAT(play.Texts(), Contains("Everyone is thinking…"));

    play.Tap("Back");
    EXPECT_EQ(Clock::TimeScale(), 1);
    EXPECT_THAT(play.Controls(), Contains("MoveStick"));
    EXPECT_THAT(play.Controls(), Not(Contains("SkipTime")));
    // The mark stays up while the classes come in, the last of them 7.5 s into the town and a student each 0.1 s,
    // and goes 3 s after the last student.
    play.Wait(4);
    // More than 50 game seconds within 4 s of waiting shows the town's clock running again, and
    // faster than real time.
    EXPECT_GT(hub().GameTime, 27000 + 50);
    play.Wait(9);
    EXPECT_THAT(play.Texts(), Not(Contains("Everyone is thinking…"))) << "the mark goes once the classes are in";
}

TEST_F(TownMenus, TheSettingsSwitchAGroupOffAndOnAndShowItsStateOnce) {
    play.Tap("Setting");
    play.Tap("SystemSettings");
    EXPECT_EQ(Clock::TimeScale(), 0);
    // The last character is the state: 开 for on, 关 for off.
    EXPECT_THAT(play.Texts(), Contains("Boys 开"));
    play.Tap("SwitchBoys");
    EXPECT_THAT(play.Texts(), Contains("Boys 关"));
    EXPECT_FALSE(hub().CharacterBoys->IsActiveSelf());
    // Opened again, each label still ends in the one character of its group's state.
    play.Tap("ToMenu");
    play.Tap("SystemSettings");
    EXPECT_THAT(play.Texts(), Contains("Boys 关"));
    EXPECT_THAT(play.Texts(), Contains("Girls 开"));
    play.Tap("SwitchBoys");
    EXPECT_TRUE(hub().CharacterBoys->IsActiveSelf());

    play.Tap("Back");
    EXPECT_EQ(Clock::TimeScale(), 1);
    EXPECT_THAT(play.Controls(), Contains("MoveStick"));
}

TEST_F(TownMenus, TheViewDistanceStepsFromTheChosenOneEvenWhereTheSchoolHoldsTheCameraNearer) {
    Camera::Main()->farClip = 70;  // As inside the school.
    play.Tap("Setting");
    play.Tap("SystemSettings");
    play.Tap("TabView");
    play.Tap("FarPlus");
    // A step up adds 70 to the chosen 140. Had it started from the camera's 70, it would have
    // given 140.
    EXPECT_EQ(*SystemManager::DisplayDistance, 210) << "from the 140 chosen, not from the camera's 70";
    play.Tap("FarMinus");
    play.Tap("FarMinus");
    // Two steps down from 210 end at 100, not at 70.
    EXPECT_EQ(*SystemManager::DisplayDistance, 100);
    // An upper bound, not an equality, since the camera may be held nearer than the chosen
    // distance.
    EXPECT_LE(Camera::Main()->farClip, 100) << "a nearer view comes at once";
    EXPECT_THAT(play.Texts(), Contains("100米"));
}

TEST_F(TownMenus, CameraSpeedStepsAreKeptAndReachTheLookAxes) {
    play.Tap("Setting");
    play.Tap("SystemSettings");
    play.Tap("TabView");
    play.Tap("SpeedXPlus");
    EXPECT_FLOAT_EQ(SaveGameManager::Instance->CameraSpeedX, 0.15f);
    // The saved value and the input axis are checked apart: a step has to be kept and also take
    // effect on looking.
    EXPECT_FLOAT_EQ(Input::AxisScale("Mouse X"), 0.15f);
    play.Tap("SpeedYMinus");
    EXPECT_FLOAT_EQ(SaveGameManager::Instance->CameraSpeedY, 0.09f);
    EXPECT_THAT(play.Texts(), Contains("0.09"));
}

TEST_F(TownMenus, TheHairPhysicsSwitchStopsThePlayersHairAtRestAndStartsItAgain) {
    const Ref<Yuremono::YureManager> hair = hub().m_Character->GetInChildren<Yuremono::YureManager>();
    ASSERT_TRUE(hair);
    play.Tap("Setting");
    play.Tap("SystemSettings");
    play.Tap("TabView");
    play.Tap("HairPhysics");
    EXPECT_FALSE(hair->IsEnabled());
    // Switching off must put the bones back to their rest rotation; merely stopping the manager
    // would leave the hair as it last swung.
    for (const Ref<Yuremono::YureBone>& bone : hair->springBones)
        EXPECT_EQ(bone->GetTransform().LocalRotation(), bone->localRotation);
    play.Tap("HairPhysics");
    EXPECT_TRUE(hair->IsEnabled());
}

TEST_F(TownMenus, HelpTurnsItsPagesRoundAndDoneLetsTimeRunAgain) {
    play.Tap("Help");
    EXPECT_EQ(Clock::TimeScale(), 0);
    EXPECT_THAT(play.Texts(), Contains("Moving about"));
    EXPECT_THAT(play.Texts(), Contains("/ 6"));
    // One page back from the first of six goes round to the last, and the next page from there is
    // the first again.
    play.Tap("PrevPage");
    EXPECT_THAT(play.Texts(), Contains("The menu"));
    // The page number is a text of its own beside "/ 6", so it is matched whole.
    EXPECT_THAT(play.Texts(), Contains("6"));
    play.Tap("NextPage");
    EXPECT_THAT(play.Texts(), Contains("Moving about"));
    // Leaves the second page showing, which the reopened help is expected to start on below.
    play.Tap("NextPage");
    play.Tap("HelpDone");
    EXPECT_EQ(Clock::TimeScale(), 1);
    EXPECT_THAT(play.Controls(), Contains("MoveStick"));
    // It opens again on the page last shown, from the menu too.
    play.Tap("Setting");
    play.Tap("MenuHelp");
    EXPECT_THAT(play.Texts(), Contains("Talking and doing"));
    EXPECT_THAT(play.Controls(), Not(Contains("SkipTime")));
    // Closing help that was opened from the menu goes straight back to play, not to the menu under
    // it.
    play.Tap("Close");
    EXPECT_EQ(Clock::TimeScale(), 1);
    EXPECT_THAT(play.Controls(), Contains("MoveStick"));
}

TEST_F(TownMenus, TheTitleQuestionCanBeLeftStanding) {
    play.Tap("Setting");
    play.Tap("SystemSettings");
    play.Tap("TabSystem");
    play.Tap("ToTitle");
    EXPECT_THAT(play.Texts(), Contains("Back to the title?"));
    // Only the question goes away: the settings stay open beneath it, and their Back must still
    // work.
    play.Tap("Stay");
    EXPECT_THAT(play.Texts(), Not(Contains("Back to the title?")));
    play.Tap("Back");
    EXPECT_EQ(Clock::TimeScale(), 1);
}

}  // namespace
}  // namespace kiramo
