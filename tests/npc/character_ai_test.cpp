/*
 * Sets the brain's fields by hand, calls one of its methods and reads the fields back, mostly
 * without running a frame, because the changes happen within the call. ChangeMoveMode does a
 * mode's entry work, such as ending the route or clearing the seat. Modes and actions can also
 * wait in nextMoveMode and nextActionMode, from where CheckComplite starts them. With nothing
 * queued and the route finished, CheckComplite closes the running timetable entry and takes the
 * next.
 */
#include <gtest/gtest.h>

#include "characters/character_status.h"
#include "npc/brain_fixture.h"

// The brain's mode changes and hand-overs.
namespace kiramo {
namespace {

using Brain = BrainTest;

TEST_F(Brain, GotoKeepsTheRouteWhileChaseAndRunawayEndIt) {
    brain->Patrol = true;
    brain->SitFlag = true;
    brain->ChangeMoveMode(MoveMode::Goto);
    EXPECT_TRUE(brain->Patrol);
    EXPECT_FALSE(brain->SitFlag);
    brain->isActionMode = ActionMode::Sit;
    brain->ChangeMoveMode(MoveMode::Chase);
    EXPECT_FALSE(brain->Patrol);
    EXPECT_EQ(brain->isActionMode, ActionMode::None);
    // Chase has just cleared it, so without setting it again the check after Runaway would prove
    // nothing.
    brain->Patrol = true;
    brain->nextMoveMode = MoveMode::Goto;
    brain->ChangeMoveMode(MoveMode::Runaway);
    EXPECT_FALSE(brain->Patrol);
    EXPECT_EQ(brain->nextMoveMode, MoveMode::None);
}

// With nothing queued, the current action stays: Talk1 is still there after the first change. A
// queued SitNote replaces it and empties the queue. Unlike Goto, entering Action keeps SitFlag.
TEST_F(Brain, ActionTakesTheQueuedActionAndLeavesTheSeatAlone) {
    brain->SitFlag = true;
    brain->isActionMode = ActionMode::Talk1;
    brain->ChangeMoveMode(MoveMode::Action);
    EXPECT_EQ(brain->isActionMode, ActionMode::Talk1);
    EXPECT_TRUE(brain->SitFlag);
    brain->nextActionMode = ActionMode::SitNote;
    brain->ChangeMoveMode(MoveMode::Action);
    EXPECT_EQ(brain->isActionMode, ActionMode::SitNote);
    EXPECT_EQ(brain->nextActionMode, ActionMode::None);
    EXPECT_TRUE(brain->SitFlag);
}

TEST_F(Brain, ReturnQueuesThePathAndGoesNowhereWithoutATarget) {
    PathAgent& agent = body->Add<PathAgent>();
    brain->m_NavMeshAgent = agent;
    brain->ChangeMoveMode(MoveMode::Return);
    EXPECT_EQ(brain->nextMoveMode, MoveMode::PathMotion);
    EXPECT_FALSE(brain->Agent_Target);
    RunFrames(1);

    // A guard returns to the place it guards.
    brain->DefendPoint = Point("Gate", {4, 0, 0});
    // The same call as before, but now DefendPoint is set and becomes the target.
    brain->ChangeMoveMode(MoveMode::Return);
    EXPECT_EQ(brain->Agent_Target, brain->DefendPoint);
}

// Guarding needs both Agent_Target and DefendHuman. The target is a transform, while
// DefendCharacter holds the object it belongs to, whose CharacterStatus counts its guards. Runaway
// has to undo both sides: the count goes from 1 back to 0 and the brain drops DefendHuman.
TEST_F(Brain, DefendListsTheGuardWithTheGuardedAndRunningAwayLetsGo) {
    SceneObject& friendBody = SceneObject::Create("Friend", {2, 0, 0});
    CharacterStatus& guarded = friendBody.Add<CharacterStatus>();
    brain->ChangeMoveMode(MoveMode::Defend);  // Nobody to guard: only the common work.
    EXPECT_EQ(guarded.GetDefenderCharaNum(), 0);

    brain->Agent_Target = friendBody.transform;
    brain->DefendHuman = true;
    // A recognisable value: running away copies it back into isPurposeMode, which is checked at
    // the end.
    brain->PurposeModeOriginal = CharacterAI::PurposeMode::Teacher;
    brain->isDefendCharaSit = true;
    brain->ChangeMoveMode(MoveMode::Defend);
    EXPECT_EQ(brain->DefendCharacter, Ref<SceneObject>(friendBody));
    EXPECT_EQ(guarded.GetDefenderCharaNum(), 1);
    EXPECT_FALSE(brain->isDefendCharaSit);

    brain->ChangeMoveMode(MoveMode::Runaway);
    EXPECT_EQ(guarded.GetDefenderCharaNum(), 0);
    EXPECT_FALSE(brain->DefendHuman);
    EXPECT_EQ(brain->isPurposeMode, CharacterAI::PurposeMode::Teacher);
}

TEST_F(Brain, CheckCompliteStartsWhatIsQueuedOrTakesTheNextTask) {
    // Running away: nothing changes.
    brain->ChangeMoveMode(MoveMode::Runaway);
    brain->nextActionMode = ActionMode::Sit;
    EXPECT_FALSE(brain->CheckComplite());
    EXPECT_EQ(brain->nextActionMode, ActionMode::Sit);

    // A queued mode and a queued action: the action, after the mode's entry work.
    brain->ChangeMoveMode(MoveMode::Goto);
    brain->Patrol = true;
    brain->nextMoveMode = MoveMode::Chase;
    brain->nextActionMode = ActionMode::LookAt;
    // Both queues are emptied in one call. Chase is entered first and Action straight after it, so
    // the mode ends as Action and Chase shows only in the ended route.
    EXPECT_FALSE(brain->CheckComplite());
    EXPECT_EQ(brain->isMoveMode, MoveMode::Action);
    EXPECT_EQ(brain->isActionMode, ActionMode::LookAt);
    EXPECT_FALSE(brain->Patrol);  // Chase's entry work ran.
    EXPECT_EQ(brain->nextMoveMode, MoveMode::None);
    EXPECT_EQ(brain->nextActionMode, ActionMode::None);

    // An unfinished route only clears the counters.
    brain->Patrol = true;
    brain->ChatCnt = 3;
    EXPECT_FALSE(brain->CheckComplite());
    EXPECT_EQ(brain->ChatCnt, 0);
    EXPECT_EQ(brain->isMoveMode, MoveMode::Action);

    // Nothing left: the task is done and the next one taken.
    timetable->nextMove = {Entry("First", 8, 9), Entry("Second", 8, 9)};
    Clock(8.5f);
    // Makes First the running entry, so that CheckComplite has a task to complete.
    timetable->Next(false);
    // Turns the unfinished route of the step before into a finished one. This is the one case here
    // where CheckComplite returns true.
    brain->PatrolEnd = true;
    EXPECT_TRUE(brain->CheckComplite());
    EXPECT_TRUE(timetable->nextMove[0]->Complited);
    EXPECT_EQ(brain->AItitle, "Second");
}

// The starting mode is Chase because its entry work leaves a trace: the route ends, as on a normal
// change to Chase. The route index goes from 3 back to -1, which is no point's index.
TEST_F(Brain, ResetReentersTheStartingModeWithItsEntryWork) {
    brain->MoveModeOriginal = MoveMode::Chase;
    brain->Patrol = true;
    brain->isPatroled = 3;
    brain->PatrolEnd = brain->MoveComplite = brain->SitFlag = brain->RunawayEndFlag = true;
    brain->ResetAI();
    EXPECT_EQ(brain->isMoveMode, MoveMode::Chase);
    EXPECT_FALSE(brain->Patrol);
    EXPECT_EQ(brain->isPatroled, -1);
    EXPECT_FALSE(brain->PatrolEnd || brain->MoveComplite || brain->SitFlag || brain->RunawayEndFlag);
}

// Route and attackers are records that both brains point at after the copy, while the title is
// copied over. SitFlag and LoopControl are set on the source beforehand so that a wrongly copied
// value would show.
TEST_F(Brain, DeepCopySharesTheRouteAndAttackersButKeepsItsOwnTimetableAndSeat) {
    SceneObject& other = SceneObject::Create("Student_1_Gym");
    CharacterAI& copy = other.Add<CharacterAI>();
    brain->PatrolPoint = Record<std::vector<Ref<Transform>>>({Point("A", {1, 0, 0})});
    brain->AItitle = "Roam";
    brain->SitFlag = true;
    brain->LoopControl = true;
    copy.DeepCopy(*brain);
    EXPECT_EQ(copy.AItitle, "Roam");
    EXPECT_TRUE(copy.PatrolPoint.Same(brain->PatrolPoint));
    EXPECT_TRUE(copy.m_Attacker.Same(brain->m_Attacker));
    EXPECT_FALSE(copy.SitFlag);
    EXPECT_FALSE(copy.LoopControl);
    EXPECT_FALSE(copy.m_CharacterAI_Time);
    (*brain->m_Attacker)[0] = body;
    // The write went through the source brain and is read through the copy, so a change to the
    // attackers in one reaches the other. The list must already have a first slot, as nothing is
    // added to it here.
    EXPECT_EQ((*copy.m_Attacker)[0], body);
}

TEST_F(Brain, SpeedBackUpAndTheDanceHandOver) {
    PathAgent& agent = body->Add<PathAgent>();
    brain->m_NavMeshAgent = agent;
    brain->SetSpeed(2);
    // The agent does not get the number as given: 2 arrives as 6.
    EXPECT_FLOAT_EQ(agent.speed, 6);

    brain->SitFlag = true;
    brain->isActionMode = ActionMode::SitNote;
    // The seat and the action are saved here, before the dance overwrites them. DanceEnd_AIActive
    // puts back what was saved, SitNote with SitFlag on, and switches the disabled brain on again.
    brain->BackUpAI();
    brain->SitFlag = false;
    brain->isActionMode = ActionMode::Dancing;
    brain->SetEnabled(false);
    brain->DanceEnd_AIActive();
    EXPECT_TRUE(brain->IsEnabled());
    EXPECT_TRUE(brain->SitFlag);
    EXPECT_EQ(brain->isActionMode, ActionMode::SitNote);
}

}  // namespace
}  // namespace kiramo
