/*
 * Checks the hub's bookkeeping: the clock and calendar, the purse, messages and notices, the
 * choice panel, chat bubbles, music, view distance, charms and the talking partner. Two tests play
 * the whole town and read its screen; the others build a hub with its HUD and one student, set its
 * fields by hand, then run frames and read the fields and labels back. Much of the hub's work is
 * shared out over frames by the static counter FrameCnt, so tests of such work run to a given slot
 * or for a full round of 31 frames. The purse is kept in Preferences under key_money, which lets
 * it pass from one hub to the next.
 */
#include "core/hub/system_manager.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "characters/character_status.h"
#include "characters/controller/chat_hp_ui.h"
#include "content/screens/hud/hub_hud.h"
#include "content/text_tables.h"
#include "core/game_layers.h"
#include "core/save/save_game_manager.h"
#include "core/text/localize.h"
#include "platform/character/follow_camera.h"
#include "platform/character/health.h"
#include "platform/physics/collider.h"
#include "platform/publisher/game_entry.h"
#include "platform/render/camera.h"
#include "platform/scene/clock.h"
#include "platform/storage/preferences.h"
#include "platform/system/low_memory.h"
#include "platform/ui/label.h"
#include "play/playthrough.h"
#include "support/fixtures.h"
#include "town/town_walk.h"

namespace kiramo {
namespace {

using testing::Contains;
using testing::ElementsAre;

// The display drops the seconds. The 75 game seconds lead from 07:21 to 07:22, and not to 07:23,
// because the game starts in the first 45 seconds of its minute.
TEST(TownHub, TheHudShowsTheFirstMorningAndItsMoneyAndThenTheClockMovesOn) {
    Playthrough play({.registerContent = RegisterTownWalk});
    EXPECT_THAT(play.Texts(), Contains("天 1 - 07:21 ￥ 5000"));
    play.Wait(5);  // 75 game seconds.
    EXPECT_THAT(play.Texts(), Contains("天 1 - 07:22 ￥ 5000"));
}

// The controls return by themselves within two seconds, with no second tap.
TEST(TownHub, TheCameraButtonHidesTheControlsForThePhotoAndThenGivesThemBack) {
    Playthrough play({.registerContent = RegisterTownWalk});
    play.Tap("Camera");
    EXPECT_THAT(play.Controls(), testing::Not(Contains("MoveStick")));
    play.Wait(2);
    EXPECT_THAT(play.Controls(), Contains("MoveStick"));
}

/// A hub with its HUD, a student to control and a camera that follows it, as in the town.
class Hub : public EngineTest {
protected:
    Hub() {
        LoadTextTables(SceneObject::Create("Localize").Add<Localize>());
        player.tag = "Player";
        SceneObject& camera = SceneObject::Create("Camera");
        camera.tag = "MainCamera";
        camera.Add<Camera>().farClip = 140;
        camera.Add<FollowCamera>();
        SceneObject& object = SceneObject::Create("SystemManager");
        hub = object.Add<SystemManager>();
        BuildHubHud(*hub);
        RunFrames(1);
    }

    /// Frames until the slot comes round.
    void RunToSlot(int slot) {
        // Stops after the frame that leaves the counter on the slot, and runs nothing if it is
        // there already. To reach the same slot a second time, a test has to run to another one
        // first. If the slot does not come within 31 frames, the loop ends without failing the
        // test.
        for (int frame = 0; frame < 31 && *SystemManager::FrameCnt != slot; ++frame) RunFrames(1);
    }

    SceneObject& player = SceneObject::Create("Student");
    Ref<SystemManager> hub;
};

// AdvanceClock takes real seconds, so dividing by GameTimeSpeed asks for half a game second. From
// 86399.8 that gives 86400.3, and the clock keeps the 0.3 beyond midnight instead of starting at
// 0, so no time is lost. Day 6 of the week is followed by 0.
TEST_F(Hub, MidnightStartsTheNextDayAndSaturdayTurnsToSunday) {
    hub->GameTime = SystemManager::kSecondsPerDay - 0.2f;
    hub->week = 6;
    hub->AdvanceClock(0.5f / hub->GameTimeSpeed);
    EXPECT_NEAR(hub->GameTime, 0.3f, 0.01f);
    EXPECT_EQ(hub->day, 1);
    EXPECT_EQ(hub->week, 0);
}

TEST_F(Hub, SkippingTimeGoesToTheNextFixedTimeOrToMidnight) {
    struct Case {
        float from, to;
        int days;
    };
    // The next time is strictly later: at 27000, which is 7:30 and itself a fixed time, the skip
    // goes on to 31200, or 8:40. From 23:00 onward it goes to midnight and adds a day. A clock at
    // exactly 86400 stays as it is and adds none.
    for (const Case& skip : {Case{22.5f * 3600, 82800, 0}, Case{25140, 27000, 0}, Case{27000, 31200, 0},
                             Case{0, 3600, 0}, Case{82800, 0, 1}, Case{86000, 0, 1}, Case{86400, 86400, 0}}) {
        hub->GameTime = skip.from;
        hub->day = 3;
        hub->week = 6;
        hub->NextTime();
        EXPECT_EQ(hub->GameTime, skip.to) << "from " << skip.from;
        EXPECT_EQ(hub->day, 3 + skip.days) << "from " << skip.from;
        EXPECT_EQ(hub->week, skip.days == 1 ? 0 : 6) << "from " << skip.from;
    }
}

TEST_F(Hub, TheClockTextFollowsTheTimeTheDayAndThePurse) {
    // At 15:00:59 the text still reads 15:00, since seconds are cut off and not rounded. Days are
    // counted from 0, so day 9 is shown as 10.
    hub->GameTime = 15 * 3600 + 59;
    hub->day = 9;
    hub->MoneyAddPay(-100, false);  // Also has the text rebuilt on the next frame.
    RunFrames(1);
    EXPECT_EQ(hub->m_CanvasTimeText->text, "天 10 - 15:00 ￥ 4900");
    EXPECT_EQ(hub->chimeFlag, 11);
}

// A line adds its three seconds as long as the time left has not passed ten, and the limit is
// tested before adding. At 9 the fourth line still brings it to 12, and the fifth adds nothing.
// The fifth line also pushes the first out of the text.
TEST_F(Hub, TheMessageBoxKeepsFourLinesAndThreeSecondsForEachUpToTenAhead) {
    std::vector<float> times;
    for (int line = 1; line <= 5; ++line) {
        hub->MessageAdd("line " + std::to_string(line));
        times.push_back(hub->mesTime);
    }
    EXPECT_THAT(times, ElementsAre(3, 6, 9, 12, 12));
    EXPECT_EQ(hub->m_MessageText->text, "line 2\nline 3\nline 4\nline 5\n");
    RunFrames(1);
    EXPECT_TRUE(hub->m_Message->IsActive());
    RunSeconds(11.8f);
    EXPECT_TRUE(hub->m_Message->IsActive());
    RunSeconds(0.3f);
    EXPECT_FALSE(hub->m_Message->IsActive());
}

TEST_F(Hub, TheMessageBoxStandsStillWhileTimeIsPaused) {
    hub->MessageAdd("Paused");
    // The box would be gone after three seconds of running time. The five seconds here leave
    // mesTime at exactly 3.
    Clock::SetTimeScale(0);
    RunSeconds(5);
    EXPECT_TRUE(hub->m_Message->IsActive());
    EXPECT_EQ(hub->mesTime, 3);
}

// The first notice has 9 characters and stays 2 + 9 / 5 = 3 seconds, the second has 10 and stays
// 4. The count is of characters and not of bytes: the first takes 27 bytes in UTF-8, which would
// give 7 seconds.
TEST_F(Hub, ANoticeStaysTwoSecondsAndOneMoreForEveryFiveCharacters) {
    for (const auto& [notice, seconds] :
         {std::pair{"夏祭りの準備です。", 3.0f}, std::pair{"夏祭りの準備ですよ。", 4.0f}}) {
        hub->ShowEventNotice(notice);
        EXPECT_EQ(hub->m_EventNoticeText->text, notice);
        RunSeconds(seconds - 0.1f);
        EXPECT_TRUE(hub->m_CanvasEventNotice->IsActive()) << notice;
        RunSeconds(0.2f);
        EXPECT_FALSE(hub->m_CanvasEventNotice->IsActive()) << notice;
    }
}

TEST_F(Hub, WithNoticesSwitchedOffANoticeIsLostNotKept) {
    SaveGameManager& slot = SceneObject::Create("SaveGameManager").Add<SaveGameManager>();
    RunFrames(1);
    slot.EventNotice = false;
    hub->ShowEventNotice("Lost");
    EXPECT_FALSE(hub->m_CanvasEventNotice->IsActive());
    slot.EventNotice = true;
    hub->ShowEventNotice("Shown");
    EXPECT_EQ(hub->m_EventNoticeText->text, "Shown");
    RunSeconds(3.1f);
    // A notice kept back from the time they were off would now follow and hold the panel open. The
    // closed panel shows that it was dropped.
    EXPECT_FALSE(hub->m_CanvasEventNotice->IsActive());
}

TEST_F(Hub, NoticesFollowOneAnotherWithoutThePanelGoingAndWaitWhilePaused) {
    Clock::SetTimeScale(0);
    hub->ShowEventNotice("First one");
    RunFrames(2);
    EXPECT_FALSE(hub->m_CanvasEventNotice->IsActive());
    Clock::SetTimeScale(1);
    // The first notice has waited through the pause. This call finds time running and shows the
    // one that waited, not its own, so the order of arrival is kept.
    hub->ShowEventNotice("Second");
    EXPECT_EQ(hub->m_EventNoticeText->text, "First one");
    RunSeconds(3.9f);
    EXPECT_EQ(hub->m_EventNoticeText->text, "Second");
    EXPECT_TRUE(hub->m_CanvasEventNotice->IsActive());
    RunSeconds(3.2f);
    EXPECT_FALSE(hub->m_CanvasEventNotice->IsActive());
}

TEST_F(Hub, ALessonIsAnnouncedOnceUntilTheNoticeFlagsAreCleared) {
    hub->GameTime = 31210;
    RunToSlot(12);
    EXPECT_EQ(hub->m_EventNoticeText->text, Localize::Instance()->FindEvent("家庭科の授業") + "\n8:40-9:30");
    EXPECT_TRUE(hub->Notice_Jugyou_Kateika_Ankou);
    // Emptied by hand, so that a second announcement would show up as new text. The clock is then
    // set back to the lesson's first seconds, which leaves the notice flag as the thing that holds
    // it back.
    hub->m_EventNoticeText->text.clear();
    hub->GameTime = 31210;
    // The counter already stands on slot 12, where RunToSlot(12) would return at once. Going to 0
    // first makes the slot come round again.
    RunToSlot(0);
    RunToSlot(12);
    EXPECT_EQ(hub->m_EventNoticeText->text, "");
}

TEST_F(Hub, NoLessonIsAnnouncedWhileTimeIsSlowedOrForAnotherCharacter) {
    for (const auto& [scale, character] : {std::pair{0.5f, 0}, std::pair{1.0f, 2}}) {
        hub->GameTime = 34805;
        hub->m_CharaNum = character;
        Clock::SetTimeScale(scale);
        RunToSlot(12);
        EXPECT_FALSE(hub->Notice_Jugyou_PC);
        EXPECT_FALSE(hub->m_CanvasEventNotice->IsActive());
    }
}

TEST_F(Hub, MoneyIsCappedAndPaymentsOfTheControlledCharacterAreTold) {
    hub->MoneyAddPay(-100, true, player);
    EXPECT_EQ(hub->Money(), 4900);
    EXPECT_EQ(Preferences::GetInt("key_money"), 4900);
    EXPECT_EQ(hub->messtr.back(), " - ￥100");
    // Without a character the sum is still added, but no line is written: messtr keeps its one
    // entry from the payment before.
    hub->MoneyAddPay(500, true);
    EXPECT_EQ(hub->Money(), 5400);
    EXPECT_EQ(hub->messtr.size(), 1u);
    hub->MoneyAddPay(700, true, player);
    EXPECT_EQ(hub->messtr.back(),
              Localize::Instance()->FindKey("Got Yen1") + "700" + Localize::Instance()->FindKey("Got Yen2"));
    // Writing the stored purse is enough to change what the hub works with. A gain of 2 then has
    // no room and is cut off at the limit.
    Preferences::SetInt("key_money", SystemManager::kMaxMoney);
    hub->MoneyAddPay(2, false);
    EXPECT_EQ(hub->Money(), SystemManager::kMaxMoney);
    // The reward does not go through the limit of MoneyAddPay, so the purse may stand above
    // kMaxMoney afterwards.
    hub->AddMoney_AD();
    EXPECT_EQ(hub->Money(), SystemManager::kMaxMoney + 1000);
}

TEST_F(Hub, AnAnswerOfNoughtOrMoreClosesTheChoicePanelAndLetsTimeRun) {
    // Nought is a real answer, the first choice, so it must not be taken for no answer yet. In the
    // second round the panel stays open for three frames although the last answer was 2, so
    // ShowSentakusi has to forget the old one.
    for (const int answer : {2, 0}) {
        hub->ShowSentakusi("Buy this?", {"Yes", "No"});
        EXPECT_TRUE(hub->m_CanvasCommand->IsActive());
        EXPECT_EQ(Clock::TimeScale(), 0);
        // Time stands still while the panel is open, yet frames go on. The hub has to look for the
        // answer in its frame update and not in anything that waits for game time.
        RunFrames(3);
        EXPECT_TRUE(hub->m_CanvasCommand->IsActive()) << "still waiting";
        hub->ChoiceSentakusi = answer;
        RunFrames(1);
        EXPECT_FALSE(hub->m_CanvasCommand->IsActive());
        EXPECT_FALSE(hub->isWaitingSentaku);
        EXPECT_EQ(Clock::TimeScale(), 1);
    }
}

TEST_F(Hub, ASpeakerKeepsItsBubbleANewOneTakesTheLastFreeAndAFullPoolGivesUpTheFirst) {
    // Returns a reference to the label's own text, so the lines below can write names through it
    // as well as read them.
    const auto name = [&](int slot) -> std::string& {
        return hub->chatUI[slot]->FindChild("Name")->Get<Label>()->text;
    };
    for (int slot = 0; slot < 10; ++slot) name(slot) = "Speaker " + std::to_string(slot);
    name(7).clear();
    name(9).clear();
    EXPECT_EQ(hub->ChatBubbleSlot("Speaker 4"), 4);
    EXPECT_EQ(hub->ChatBubbleSlot("Someone new"), 9);
    name(7) = "Seven";
    name(9) = "Nine";
    // With no free bubble left, the newcomer gets slot 0, whose speaker loses it.
    EXPECT_EQ(hub->ChatBubbleSlot("Someone new"), 0);
}

TEST_F(Hub, ALineOfASpeakerWithoutANameKeepsItsBubbleAndGoesWhenItsTimeIsUp) {
    // A driver in the traffic has no name to show.
    SceneObject& driver = SceneObject::Create("");
    driver.transform.SetPosition(player.transform.Position() + Vec3{0, 0, 3});
    hub->ChatNewText(driver, "Watch where you're going!", 1.5f, 10, 1);
    const auto line = [&](int slot) -> std::string& {
        return hub->chatUI[slot]->FindChild("Fukidashi/ChatText")->Get<Label>()->text;
    };
    // The speaker has no name to look for, so the bubble is found by its line.
    int held = -1;
    for (int slot = 0; slot < 10; ++slot)
        if (line(slot) == "Watch where you're going!") held = slot;
    ASSERT_GE(held, 0);
    // Going by the name alone, this bubble would look free. The line has to count too, or the next
    // speaker would overwrite it while it is still being said.
    EXPECT_NE(hub->ChatBubbleSlot("Someone new"), held) << "a line still said is not given up";
    RunFrames(120);
    const ChatHP_UI& bubble = *hub->chatUI[held]->Get<ChatHP_UI>();
    EXPECT_FALSE(bubble.ShowsBubble());
    EXPECT_EQ(line(held), "") << "the line stays on the screen";
    // Clearing the line is what frees the bubble of a nameless speaker, so the same slot is handed
    // out again.
    EXPECT_EQ(hub->ChatBubbleSlot("Someone new"), held);
}

TEST_F(Hub, MusicFollowsTheTimeOfDayAndTheFairgroundHoldsItsOwn) {
    hub->GameTime = 12 * 3600 + 1;
    RunToSlot(0);
    RunFrames(1);
    EXPECT_EQ(hub->Sound_BGM_MainID, SystemManager::BGM_MainID::main_Afternoon);
    player.transform.SetPosition({-150, 0, -100});
    RunToSlot(0);
    RunFrames(1);
    EXPECT_EQ(hub->Sound_BGM_MainID, SystemManager::BGM_MainID::Yuenchi);
    // Back at the origin, a full pass through the slot leaves the fairground's music playing:
    // stepping away is not enough to bring back the music of the hour.
    player.transform.SetPosition({0, 0, 0});
    RunToSlot(0);
    RunFrames(1);
    EXPECT_EQ(hub->Sound_BGM_MainID, SystemManager::BGM_MainID::Yuenchi);
}

TEST_F(Hub, TheViewDistanceCorrectionFollowsTheFrameRateWithinItsBounds) {
    // Each row starts from the correction that the row before it left. At 9 frames a second it
    // goes down to -20 and stops there, 10.5 lies in a band where it holds, and 12 takes it back
    // up to 0 and no further.
    for (const auto& [rate, frames, expected] :
         {std::tuple{9.0, 25, -20}, std::tuple{10.5, 5, -20}, std::tuple{12.0, 25, 0}}) {
        *SystemManager::NowFPS = rate;
        RunFrames(frames);
        EXPECT_EQ(*SystemManager::FpsMinusDistance, expected) << rate;
    }
}

TEST_F(Hub, TheFarClipEasesToSeventyInTheSchoolButNotUpstairsAndBackOutside) {
    Camera& camera = *Camera::Main();
    hub->My = 11;
    hub->EaseFarClip(true);
    EXPECT_EQ(camera.farClip, 140);
    hub->My = 0;
    // A call covers part of the way, at least 1.4 on average if fifty are to cover 70. The exact
    // comparison shows that the easing stops at its goal and does not swing past it.
    for (int frame = 0; frame < 50; ++frame) hub->EaseFarClip(true);
    EXPECT_EQ(camera.farClip, 70);
    for (int frame = 0; frame < 50; ++frame) hub->EaseFarClip(false);
    EXPECT_EQ(camera.farClip, 140);
}

TEST_F(Hub, ACharmBoughtInTheEveningRunsIntoTheNextDayAndEndsWithItsNotice) {
    CharacterStatus& status = player.Add<CharacterStatus>();
    hub->GameTime = 70000;
    // The charm would end at 70000 + 18000 = 88000, which is beyond the day's 86400 seconds.
    status.TimeCharmStart(CharacterStatus::CharmType::RecoverUp, 18000, 70000);
    // Past midnight by the clock: the charm has 1,600 seconds of the new day left.
    hub->GameTime = SystemManager::kSecondsPerDay - 0.2f;
    RunFrames(1);
    EXPECT_EQ(status.TimeCharmRecoverUp, 1600);
    hub->GameTime = 1590;
    RunFrames(31);
    EXPECT_EQ(status.TimeCharmRecoverUp, 1600);
    hub->GameTime = 1601;
    RunFrames(31);
    EXPECT_EQ(status.TimeCharmRecoverUp, 0);
    EXPECT_FALSE(status.TimeCharmON);
    EXPECT_THAT(hub->m_EventNoticeText->text, testing::HasSubstr("\n"));
}

TEST_F(Hub, ThePlayersPurseIsTheSharedOneAndAnotherCharactersIsItsOwn) {
    // A hub whose controlled character has its record: the record takes the shared purse at the start.
    Destroy(hub->Object());
    // The fixture's hub started while the student had no record. It has to be gone before the next
    // one is made, and the purse and the record must both be in place before that one's first
    // frame.
    RunFrames(1);
    Preferences::SetInt("key_money", 700);
    CharacterStatus& mine = player.Add<CharacterStatus>();
    SystemManager& next = SceneObject::Create("SystemManager").Add<SystemManager>();
    BuildHubHud(next);
    RunFrames(1);
    EXPECT_EQ(mine.Money, 700);
    next.MoneyAddPay(300, false);
    EXPECT_EQ(mine.Money, 1000);
    EXPECT_EQ(Preferences::GetInt("key_money", 0), 1000);
    // A clerk's takings are the clerk's: the shared purse stays as it was.
    SceneObject& clerk = SceneObject::Create("Clerk");
    CharacterStatus& theirs = clerk.Add<CharacterStatus>();
    next.MoneyAddPay(50, false, clerk);
    // The clerk's record began with 500 of its own, and the 50 are added to that.
    EXPECT_EQ(theirs.Money, 550);
    EXPECT_EQ(Preferences::GetInt("key_money", 0), 1000);
    next.AddMoney_AD();
    EXPECT_EQ(mine.Money, 2000);
    EXPECT_EQ(next.Money(), 2000);
}

TEST_F(Hub, TheProbeMakesTheCharacterInFrontThePartnerAndLetsItGoWhenItLeaves) {
    Destroy(hub->Object());
    RunFrames(1);
    CharacterStatus& mine = player.Add<CharacterStatus>();
    SceneObject& friendly = SceneObject::Create("Classmate", {0, 0, 1});
    friendly.SetLayer(GameLayers::kPlayer);
    friendly.Add<Collider>(BoxShape{{0.5f, 1.6f, 0.5f}});
    friendly.Add<Health>();
    SystemManager& next = SceneObject::Create("SystemManager").Add<SystemManager>();
    BuildHubHud(next);
    RunFrames(31);
    EXPECT_EQ(mine.GiveChara.Get(), &friendly);
    // Away out of reach: the partner is held a moment, then let go, and talking then opens nothing.
    friendly.transform.SetPosition({0, 0, 10});
    // Two full rounds of the slots: the probe has to miss the classmate and the short hold has to
    // run out.
    RunFrames(62);
    EXPECT_FALSE(mine.GiveChara);
    // Time is stopped first, so the check at the end proves that ShowTalk starts it again even
    // when there is nobody to talk to. Otherwise the game would stay frozen with no panel to
    // close.
    Clock::SetTimeScale(0);
    next.ShowTalk();
    EXPECT_FALSE(next.isWaitingSentaku);
    EXPECT_EQ(Clock::TimeScale(), 1);
}

TEST_F(Hub, TheMoneyVideosRewardGoesToTheHubOfTheTownThatIsThereWhenItComes) {
    const auto watch = [] { return GameEntry::Ad().ShowRewardedVideoAd({std::string{SystemManager::kRewardMoney}}); };
    const int before = hub->Money();
    EXPECT_TRUE(watch());
    EXPECT_EQ(hub->Money(), before + 1000);
    // The town is left: the handler the first hub registered stays, and finds no hub, then the next one.
    Destroy(hub->Object());
    RunFrames(1);
    // No hub exists at this moment, so this reward goes nowhere.
    watch();
    SystemManager& next = SceneObject::Create("SystemManager").Add<SystemManager>();
    BuildHubHud(next);
    RunFrames(1);
    watch();
    // Three videos but 2000 in all: the first paid the old hub, the second nobody and the third
    // this one. The handler therefore has to look up the current hub when the reward comes, and it
    // must not pay twice when a second hub has started.
    EXPECT_EQ(next.Money(), before + 2000);
}

TEST_F(Hub, ALowMemoryWarningReachesTheHubThereIsAndNoneThatIsGone) {
    LowMemoryWarning().Emit();
    EXPECT_TRUE(hub->isLowMemory);
    Destroy(hub->Object());
    RunFrames(1);
    EXPECT_FALSE(SystemManager::Instance);
    // There is nothing left to compare; the point is that the call returns, although the hub that
    // listened has been destroyed.
    LowMemoryWarning().Emit();
}

}  // namespace
}  // namespace kiramo
