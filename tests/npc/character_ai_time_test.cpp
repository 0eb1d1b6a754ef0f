/*
 * Each test fills the timetable's nextMove array, sets the clock and calls Next, then reads the
 * outcome from NowState, from the flags on the entries, and from the brain and body the fixture
 * shares. The argument of Next says whether the clock jumped, which changes both which entry gives
 * way and where the body is put. NowState carries over from call to call, so a test that wants a
 * fresh choice in mid-run sets it back to -1 first. Times are decimal hours: 8.5 is half past
 * eight.
 */
#include <gtest/gtest.h>

#include "npc/brain_fixture.h"

// The timetable: which task is current at what time, and where a body is put when the clock jumps.
namespace kiramo {
namespace {

using Timetable = BrainTest;

TEST_F(Timetable, TheFirstOpenUncompletedEntrySelectedAndHandedToTheBrain) {
    // At 8.5 the first window has closed and the other two are both open, so the lower index, 1,
    // has to win.
    timetable->nextMove = {Entry("Morning", 7, 8), Entry("Lesson", 8, 9, MoveMode::Goto), Entry("Also", 8, 9)};
    timetable->nextMove[1]->nextActionMode = ActionMode::Sit;
    timetable->nextMove[1]->Speed = 1.2f;
    Clock(8.5f);
    EXPECT_TRUE(timetable->Next(false));
    EXPECT_EQ(timetable->NowState, 1);
    EXPECT_EQ(brain->AItitle, "Lesson");
    EXPECT_EQ(brain->isMoveMode, MoveMode::Goto);
    EXPECT_EQ(brain->nextActionMode, ActionMode::Sit);
    EXPECT_FLOAT_EQ(brain->Speed, 1.2f);
    EXPECT_TRUE(timetable->nextMove[1]->Run_______________________);

    // Completing it moves on to the other open one.
    timetable->SetComplete();
    EXPECT_TRUE(timetable->Next(false));
    EXPECT_EQ(timetable->NowState, 2);
    // The flag belongs to the current entry alone, so moving on to index 2 must also clear it on
    // index 1.
    EXPECT_FALSE(timetable->nextMove[1]->Run_______________________);
}

/// How a current entry holds on against the clock, with and without a jump.
struct HoldCase {
    const char* name;
    // Holds the entry up to and including its end: at 9 it stays, at 9.01 it gives way. A jump
    // breaks the hold even at 8.75, inside the window, and marks the entry Skip so that it is not
    // chosen again.
    bool compliteNext;
    // Holds the entry past its own window, here until 11.5, two and a half hours after it closed.
    // Only the jump moves it on, and Skip then stays false.
    bool dontSkip;
    float clock;  ///< The current entry runs from 8 to 9; another is open from 8 to 12.
    bool jump;    ///< Next(true).
    int expectedState;
    bool expectedSkip;  ///< Of the first entry afterwards.
};

class Holds : public BrainTest, public testing::WithParamInterface<HoldCase> {};

TEST_P(Holds, TheCurrentEntryStaysOrGives) {
    const HoldCase& c = GetParam();
    timetable->nextMove = {Entry("Current", 8, 9), Entry("Other", 8, 12)};
    timetable->nextMove[0]->CompliteNext = c.compliteNext;
    timetable->nextMove[0]->DontSkip = c.dontSkip;
    Clock(8.5f);
    // Both entries are open at 8.5 and index 0 wins, which makes it the current one. The hold
    // itself is tested by the second call, under the clock of the case.
    timetable->Next(false);
    ASSERT_EQ(timetable->NowState, 0);
    Clock(c.clock);
    timetable->Next(c.jump);
    EXPECT_EQ(timetable->NowState, c.expectedState) << c.name;
    EXPECT_EQ(timetable->nextMove[0]->Skip, c.expectedSkip) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Timetable, Holds,
    testing::Values(HoldCase{"open, no hold", false, false, 8.75f, false, 0, false},
                    HoldCase{"closed, no hold", false, false, 9.5f, false, 1, false},
                    HoldCase{"held at its very end", true, false, 9, false, 0, false},
                    HoldCase{"held, but past its end", true, false, 9.01f, false, 1, false},
                    HoldCase{"held, the clock jumps", true, false, 8.75f, true, 1, true},
                    HoldCase{"not to be skipped, long closed", false, true, 11.5f, false, 0, false},
                    HoldCase{"not to be skipped, the clock jumps", false, true, 11.5f, true, 1, false}),
    [](const testing::TestParamInfo<HoldCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, and they must
        // differ within the suite. "closed, no hold" becomes "closed__no_hold", so two names that
        // differ only in punctuation would collide.
        std::string name = info.param.name;
        // The cast below matters because std::isalnum is undefined for a negative char.
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

TEST_F(Timetable, NothingOpenLeavesTheCurrentEntryAndAnEmptyWindowNeverOpens) {
    timetable->nextMove = {Entry("Day", 8, 9), Entry("Never", 10, 10), Entry("Late", 23, 24)};
    Clock(8.5f);
    timetable->Next(false);
    // The first window closed at 9 and the one from 10 to 10 holds no time at all, so nothing can
    // take over and index 0 stays current.
    Clock(10);
    EXPECT_FALSE(timetable->Next(false));
    EXPECT_EQ(timetable->NowState, 0);
    // Midnight: 24:00 closes the last window, and windows do not wrap into the morning.
    Clock(23.999f);
    EXPECT_TRUE(timetable->Next(false));
    EXPECT_EQ(timetable->NowState, 2);
    Clock(24);
    EXPECT_FALSE(timetable->Next(false));
    Clock(0);
    EXPECT_FALSE(timetable->Next(false));
    EXPECT_EQ(timetable->NowState, 2);
}

TEST_F(Timetable, AnEntryWithoutAWindowNeverOpens) {
    NextMove bare;
    bare.title = "Bare";
    timetable->nextMove = {Record<NextMove>(bare)};
    Clock(12);
    // Even a jump finds nothing to select here, and NowState keeps the -1 that stands for no
    // current entry.
    EXPECT_FALSE(timetable->Next(true));
    EXPECT_EQ(timetable->NowState, -1);
}

TEST_F(Timetable, SkipEntriesAreNeverSelectedAndNameTheRoomAfterTheirFirstCharacter) {
    // At first only index 0 is skipped, so "_Ongaku" is an ordinary open entry and gets selected.
    // Once it is skipped too, the choice falls to "Lesson" and the skipped title, less its first
    // character, names the room.
    timetable->nextMove = {Entry("Ongaku", 8, 9), Entry("_Ongaku", 8, 9), Entry("Lesson", 8, 9)};
    timetable->nextMove[0]->Skip = true;
    Clock(8.5f);
    timetable->Next(false);
    EXPECT_EQ(brain->isRoom, CharacterAI::Room::None);  // A title that only begins with the room names none.
    timetable->nextMove[1]->Skip = true;
    // Without this, index 1 would still count as the current entry when Next is called again.
    timetable->NowState = -1;
    timetable->Next(false);
    EXPECT_EQ(timetable->NowState, 2);
    EXPECT_EQ(brain->isRoom, CharacterAI::Room::Ongaku);
}

TEST_F(Timetable, TheFirstSelectionOfAnInstallAnswersFalseAndResetStartsTheDayOver) {
    timetable->nextMove = {Entry("A", 8, 9), Entry("B", 8, 9)};
    Clock(8.5f);
    // False does not mean that nothing was chosen: index 0 is current right after. A caller that
    // needs the selection must read NowState, not the answer.
    EXPECT_FALSE(timetable->Next(true));
    EXPECT_EQ(timetable->NowState, 0);
    timetable->SetComplete();
    timetable->nextMove[1]->Skip = true;
    timetable->ResetState();
    EXPECT_EQ(timetable->NowState, -1);
    EXPECT_FALSE(timetable->nextMove[0]->Complited);
    EXPECT_FALSE(timetable->nextMove[1]->Skip);
}

TEST_F(Timetable, ABrokenTimetableDoesNothing) {
    Clock(8.5f);
    EXPECT_FALSE(timetable->Next(true));  // Empty.
    timetable->SetComplete();
    timetable->nextMove = {Entry("A", 8, 9)};
    // An index beyond the array is neither followed nor repaired: Next answers false and leaves
    // the 5 in place.
    timetable->NowState = 5;
    EXPECT_FALSE(timetable->Next(true));
    EXPECT_EQ(timetable->NowState, 5);
}

TEST_F(Timetable, ACompletionWithNothingCurrentMarksTheLastCompletedEntry) {
    timetable->nextMove = {Entry("A", 8, 9), Entry("B", 8, 9), Entry("C", 8, 9)};
    // With NowState at -1 the answer comes from the completed flags: 0 when there are none,
    // otherwise the last completed index, here 1. SetComplete then adopts that index, so C stays
    // open.
    EXPECT_EQ(timetable->GetNowState(), 0);
    timetable->nextMove[1]->Complited = true;
    EXPECT_EQ(timetable->GetNowState(), 1);
    timetable->SetComplete();
    EXPECT_EQ(timetable->NowState, 1);
    EXPECT_FALSE(timetable->nextMove[2]->Complited);
}

TEST_F(Timetable, CompletionIsCopiedAsFarAsBothArraysGo) {
    timetable->nextMove = {Entry("A", 8, 9), Entry("B", 8, 9)};
    CharacterAI_Time::Entries longer = {Entry("A", 8, 9), Entry("B", 8, 9), Entry("C", 8, 9)};
    for (auto& entry : longer) entry->Complited = true;
    timetable->CopyCompleted(longer);
    EXPECT_TRUE(timetable->nextMove[0]->Complited);
    EXPECT_TRUE(timetable->nextMove[1]->Complited);
    // The flag is overwritten, not merged, so a false in the source clears a true here. Index 1
    // lies beyond the shorter array and keeps what it had.
    timetable->CopyCompleted({Entry("A", 8, 9)});
    EXPECT_FALSE(timetable->nextMove[0]->Complited);
    EXPECT_TRUE(timetable->nextMove[1]->Complited);
}

TEST_F(Timetable, AStartPointMovesTheBodyOnlyWhenItIsMoreThanAMetreAway) {
    timetable->nextMove = {Entry("Near", 8, 9), Entry("Far", 9, 10)};
    // About 0.71 from the origin where the body stands, so within the metre. The other point is 5
    // away, and no jump is needed for that move.
    timetable->nextMove[0]->StartPoint = Point("NearPoint", {0.5f, 0, 0.5f});
    timetable->nextMove[1]->StartPoint = Point("FarPoint", {5, 0, 0});
    Clock(8.5f);
    timetable->Next(false);
    EXPECT_THAT(body->transform.Position(), IsNear(Vec3{0}));
    Clock(9.5f);
    timetable->Next(false);
    EXPECT_THAT(body->transform.Position(), IsNear(Vec3{5, 0, 0}));
}

TEST_F(Timetable, AClockJumpPutsTheBodyWhereTheDayWouldHaveBroughtIt) {
    const Ref<Transform> first = Point("RouteStart", {3, 0, 0});
    const Ref<Transform> last = Point("RouteEnd", {6, 0, 4});
    timetable->nextMove = {Entry("Walk", 8, 9, MoveMode::Goto), Entry("Wait", 9, 10), Entry("Roam", 10, 11)};
    timetable->nextMove[0]->Patrol = true;
    timetable->nextMove[0]->PatrolPoint = Record<std::vector<Ref<Transform>>>({first, last});
    timetable->nextMove[2]->Patrol = true;
    timetable->nextMove[2]->PatrolPoint = Record<std::vector<Ref<Transform>>>({last, first});

    // An idle task after a walk: the walk's end.
    Clock(9.5f);
    // The walk was never current. The jump looks back from "Wait" to the entry before it and takes
    // the last point of its route, (6, 0, 4).
    timetable->Next(true);
    EXPECT_THAT(body->transform.Position(), IsNear(last->Position()));
    // A route of its own: its first point.
    Clock(10.5f);
    // This route runs the other way round, so its first point is the very place where the walk
    // ended.
    timetable->Next(true);
    EXPECT_THAT(body->transform.Position(), IsNear(last->Position()));
    EXPECT_TRUE(brain->PatrolPoint.Same(timetable->nextMove[2]->PatrolPoint));

    // An idle task with nothing before it stays where it is, and so does one after a seated task.
    timetable->nextMove = {Entry("Sit_Classroom", 8, 9), Entry("Walk", 8, 9), Entry("Wait", 9, 10)};
    // The seated entry gets a route ending at (3, 0, 0) so that a wrong look back would show: the
    // body would leave (1, 0, 1).
    timetable->nextMove[0]->Patrol = true;
    timetable->nextMove[0]->PatrolPoint = Record<std::vector<Ref<Transform>>>({first});
    timetable->nextMove[1]->title = "Sit_Desk";
    timetable->NowState = -1;
    body->transform.SetPosition({1, 0, 1});
    Clock(9.5f);
    timetable->Next(true);
    EXPECT_THAT(body->transform.Position(), IsNear(Vec3{1, 0, 1}));
}

}  // namespace
}  // namespace kiramo
