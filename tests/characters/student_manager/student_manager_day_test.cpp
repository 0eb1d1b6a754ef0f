/*
 * Drives the roster's timetables through a small scene. The hub supplies week, day and GameTime,
 * the roster picks a set of blocks by them, and the students' CharacterAI_Time receives the
 * entries. Class lists and set tables are filled first, then the hub's clock is set, then the
 * roster is called and the engine runs for half a second before students are looked at. The plain
 * lookups need no running.
 */
#include <string>

#include <gtest/gtest.h>

#include "characters/character_status.h"
#include "characters/controller/character_health.h"
#include "characters/controller/character_respawner.h"
#include "characters/student_manager/goto_school_ai_set.h"
#include "characters/student_manager/student_manager.h"
#include "core/hub/system_manager.h"
#include "npc/character_ai/character_ai.h"
#include "npc/character_ai_set.h"
#include "npc/character_ai_time.h"
#include "platform/character/character_mover.h"
#include "support/fixtures.h"

// The timetables that the roster hands out and installs, and getting up again.
namespace kiramo {
namespace {

using Times = CharacterAI_Time::Times;
using Club = CharacterStatus::Club;

class RosterDay : public EngineTest {
protected:
    RosterDay() {
        hub = SceneObject::Create("SystemManager").Add<SystemManager>();
        roster = SceneObject::Create("StudentManager").Add<StudentManager>();
        // The lists are sized in advance with empty references because Student writes to a seat by
        // index, which would be out of range in an empty vector. Seats a test leaves unfilled stay
        // empty, and the roster has to pass over them.
        for (int c = 0; c < StudentManager::kClassCount; ++c)
            roster->ClassStudents(c).assign(StudentManager::kStudentsPerClass, {});
    }

    static Times At(int h, int m = 0) { return {h, m, 0}; }
    /// A set of one block from `begin` to `end` holding entries of these titles.
    Ref<CharacterAI_Set> Set(const std::string& name, Times begin, Times end,
                             std::initializer_list<std::string> titles) {
        SceneObject& object = SceneObject::Create(name);
        // The entries sit on a scene object of their own, and the set's one block refers to them.
        // They get no times here, so the windows read later through Begin and End were put in by
        // the code under test.
        CharacterAI_Time& holder = SceneObject::Create(name + " entries").Add<CharacterAI_Time>();
        for (const std::string& title : titles) {
            CharacterAI_Time::NextMove entry;
            entry.title = title;
            entry.MoveMode = CharacterAI::MoveMode::Idle;
            holder.nextMove.push_back(Record<CharacterAI_Time::NextMove>(entry));
        }
        CharacterAI_Set& set = object.Add<CharacterAI_Set>();
        set.AItime = {{.BeginTimeE = Record<Times>(begin), .EndTimeE = Record<Times>(end), .AItime = holder}};
        return set;
    }
    static std::vector<std::string> Titles(const CharacterAI_Time::Entries& entries) {
        std::vector<std::string> titles;
        for (const auto& entry : entries) titles.push_back(entry->title);
        return titles;
    }
    /// A student switched off in its class's list, with a brain, a timetable and a way to get up again.
    SceneObject& Student(int id, bool walks = true) {
        SceneObject& student = SceneObject::Create(fmt::format("Student{:02}", id));
        student.Add<CharacterMover>();
        student.Add<CharacterHealth>();
        student.Add<CharacterRespawner>();
        CharacterStatus& status = student.Add<CharacterStatus>();
        status.ID = id;
        status.ClassRoom = StudentManager::GetClassroomFromID(id);
        student.Add<CharacterAI>();
        student.Add<CharacterAI_Time>();
        if (walks) student.Add<GotoSchoolAIset>().GotoSchoolAI = walk;
        student.SetActive(false);
        // IDs count from 1 with 16 to a class: 90 gives class index 89 / 16 = 5 and seat 89 % 16 =
        // 9. The ID has to lie in 1 to 96, as neither index is checked here.
        roster->ClassStudents((id - 1) / 16)[static_cast<std::size_t>((id - 1) % 16)] = student;
        return student;
    }
    static float Begin(const Record<CharacterAI_Time::NextMove>& entry) { return entry->BeginTimes->Getfloat(); }
    static float End(const Record<CharacterAI_Time::NextMove>& entry) { return entry->EndTimes->Getfloat(); }

    Ref<SystemManager> hub;
    Ref<StudentManager> roster;
    // Built by the member initialiser, before the constructor body runs; this works because Set
    // uses nothing of the fixture.
    Ref<CharacterAI_Set> walk = Set("Walk from home", At(7), At(7, 30), {"Walk to the gate", "Walk in"});
};

TEST_F(RosterDay, EachWeekdayGivesItsClassItsOwnDayAndOthersNone) {
    const char* days[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday"};
    // The list stops at index 5, so the lookup for week 6 goes past its end and has to give no
    // entries.
    for (const char* day : days) roster->AISet1_2.push_back(Set(day, At(8, 10), At(8, 40), {day}));
    for (int week = 0; week < 6; ++week) {
        hub->week = week;
        EXPECT_EQ(Titles(roster->GetAI_School(17)), std::vector<std::string>{days[week]});
        EXPECT_EQ(Titles(roster->GetAI_School(32)), std::vector<std::string>{days[week]});
        EXPECT_TRUE(roster->GetAI_School(16).empty()) << "1-1 has no sets";
    }
    hub->week = 6;
    EXPECT_TRUE(roster->GetAI_School(17).empty()) << "Saturday's set is missing";
    hub->week = 1;
    for (const int id : {0, 97, 120, -1}) EXPECT_TRUE(roster->GetAI_School(id).empty()) << id;

    roster->AISet_Club_BaseBall = Set("Baseball", At(15), At(18), {"Catch"});
    roster->AISet_AfterSchool_GotoHome = Set("Home", At(15), At(24), {"Home"});
    EXPECT_EQ(Titles(roster->GetAI_Club(Club::BaseBall)), std::vector<std::string>{"Catch"});
    // Soccer is answered with the go-home set, while Swim asks for a set of its own that was not
    // assigned. A missing club set is therefore not replaced by the way home.
    EXPECT_EQ(Titles(roster->GetAI_Club(Club::Soccer)), std::vector<std::string>{"Home"});
    EXPECT_TRUE(roster->GetAI_Club(Club::Swim).empty()) << "the swimmers' set is missing";
}

TEST_F(RosterDay, TheClassComesInBehindItsWalkToSchoolWhichSetsItsWakeUpTime) {
    hub->week = 1;
    roster->AISet1_1.assign(7, Set("Day1_1", At(8, 10), At(8, 40), {"Sit down", "Lesson"}));
    SceneObject& walker = Student(1);
    SceneObject& fairgoer = Student(2);
    SceneObject& stayer = Student(3, false);
    // Replaces index 0 alone; the hub still stands at week 1, so the install below takes the
    // lesson set.
    roster->AISet1_1[0] = Set("Yuenchi day", At(9), At(17), {"Rides"});
    roster->SetAI1_1();
    RunSeconds(0.5f);

    // One reference serves the whole test: later installs replace the entries in this same
    // component, and leftovers would show up among the titles.
    const CharacterAI_Time& time = *walker.Get<CharacterAI_Time>();
    EXPECT_TRUE(walker.IsActiveSelf());
    EXPECT_EQ(Titles(time.nextMove), (std::vector<std::string>{"Walk to the gate", "Walk in", "Sit down", "Lesson"}));
    EXPECT_EQ(Begin(time.nextMove[1]), 7 * 3600);
    // The walk's last entry ended at 7:30 in its own set and now runs to 8:40, which is 31200
    // seconds.
    EXPECT_EQ(End(time.nextMove[1]), 8 * 3600 + 40 * 60) << "the walk ends where the day's first block ends";
    EXPECT_EQ(walker.Get<CharacterAI>()->WakeupTime, 7 * 3600);
    EXPECT_EQ(Titles(stayer.Get<CharacterAI_Time>()->nextMove), (std::vector<std::string>{"Sit down", "Lesson"}));
    (void)fairgoer;

    // On a fairground day the day comes alone, and with no set at all the walk keeps its own windows.
    hub->week = 0;
    roster->SetAI(roster->Students1_1, roster->TodaysSet(0));
    RunSeconds(0.5f);
    EXPECT_EQ(Titles(time.nextMove), std::vector<std::string>{"Rides"});
    roster->SetAI(roster->Students1_1, nullptr);
    RunSeconds(0.5f);
    EXPECT_EQ(Titles(time.nextMove), (std::vector<std::string>{"Walk to the gate", "Walk in"}));
    // 7:30 is back, which shows that the earlier stretch to 8:40 was not written into the shared
    // walk set.
    EXPECT_EQ(End(time.nextMove[1]), 7 * 3600 + 30 * 60);
}

TEST_F(RosterDay, OneWhoDiesGetsUpAtItsTimeTheSameDayOrTheNext) {
    hub->week = 1;
    roster->AISet3_2.assign(7, Set("Day3_2", At(8, 10), At(8, 40), {"Sit down"}));
    SceneObject& late = Student(90);
    SceneObject& early = Student(91);
    for (SceneObject* student : {&late, &early}) {
        CharacterAI& brain = *student->Get<CharacterAI>();
        brain.WakeupTime = 7 * 3600 + 2 * 60;
        brain.WakeupPos = {4, 0, 5};
        student->SetActive(true);
        student->Get<CharacterHealth>()->Kill();
    }
    // AddWakeUpObj fixes the day when it is called, so GameTime is set before each call. At 8:00
    // the wake-up time 7:02 has passed and day 3 becomes 4; at 6:00 it is still to come and the
    // day stays 3.
    hub->day = 3;
    hub->GameTime = 8 * 3600;
    roster->AddWakeUpObj(late.Get<CharacterAI>());
    hub->GameTime = 6 * 3600;
    roster->AddWakeUpObj(early.Get<CharacterAI>());
    EXPECT_EQ(late.Get<CharacterAI>()->WakeupDay, 4);
    EXPECT_EQ(early.Get<CharacterAI>()->WakeupDay, 3);
    late.SetActive(false);
    early.SetActive(false);

    // One minute past the wake-up time for both, so the day alone keeps the late one down.
    hub->GameTime = 7 * 3600 + 3 * 60;
    RunSeconds(0.5f);
    EXPECT_FALSE(late.IsActiveSelf()) << "not before tomorrow";
    EXPECT_TRUE(early.IsActiveSelf());
    EXPECT_TRUE(early.Get<CharacterHealth>()->IsAlive());
    EXPECT_EQ(early.transform.Position().x, 4);
    EXPECT_EQ(early.transform.Position().z, 5);
    const CharacterAI_Time& time = *early.Get<CharacterAI_Time>();
    ASSERT_EQ(Titles(time.nextMove), (std::vector<std::string>{"Walk to the gate", "Walk in", "Sit down"}));
    EXPECT_EQ(Begin(time.nextMove[1]), 6 * 3600) << "3-2 sets off at six";
    // Here the walk ends at the first block's beginning, 8:10, whereas an install for the whole
    // class stretches it to that block's end, 8:40.
    EXPECT_EQ(End(time.nextMove[1]), 8 * 3600 + 10 * 60) << "until the day's first block begins";
    EXPECT_EQ(roster->WakeUp.size(), 1u);

    hub->day = 4;
    RunSeconds(0.5f);
    EXPECT_TRUE(late.IsActiveSelf());
    EXPECT_TRUE(roster->WakeUp.empty());

    // Without a way to get up again, nobody is queued; one destroyed while it waits leaves the queue.
    SceneObject& lost = Student(92);
    Destroy(Ref<Component>(lost.Get<CharacterRespawner>()));
    RunFrames(1);
    roster->AddWakeUpObj(lost.Get<CharacterAI>());
    EXPECT_TRUE(roster->WakeUp.empty());
    // The queue now refers to a student who is destroyed before the next run, so the entry has to
    // be dropped and not woken.
    roster->AddWakeUpObj(late.Get<CharacterAI>());
    Destroy(Ref<SceneObject>(late));
    RunSeconds(0.5f);
    EXPECT_TRUE(roster->WakeUp.empty());
}

TEST_F(RosterDay, ShowingMoreStudentsLeavesOneWhoWentHomeAtHomeButCountsHer) {
    for (int id = 1; id <= 16; ++id) Student(id).SetActive(true);
    SceneObject& gone = *roster->Students1_1[3];  // Index 3 is hidden from Few on.
    roster->SetNumberOfStudents(StudentManager::HowMany::Few, true);
    EXPECT_FALSE(gone.IsActiveSelf());
    // Set after Few has switched her off; but for this flag, Max would show her again.
    gone.Get<CharacterAI>()->isSleepDiss = true;
    const int shown = roster->SetNumberOfStudents(StudentManager::HowMany::Max, true);
    EXPECT_FALSE(gone.IsActiveSelf());
    // 15 is the Max count of class 1-1, the other classes' seats being empty. It includes the one
    // who stays off, so 14 are really active.
    EXPECT_EQ(shown, 15);
    EXPECT_TRUE(roster->Students1_1[1]->IsActiveSelf());
}

}  // namespace
}  // namespace kiramo
