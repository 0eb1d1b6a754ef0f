/*
 * Checks which of the 96 students the roster shows at its five levels, how they arrive over time,
 * and who is removed or no longer simulated. The fixture builds a town of switched-off students,
 * so activity seen later comes from the roster. The level tests run a frame first and then set
 * levels by hand; those about memory depend on what is set or sent before the roster's first
 * frames.
 */
#include "characters/student_manager/student_manager.h"

#include "characters/character_status.h"
#include "characters/is_rendered.h"
#include "core/hub/system_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/physics/physics_body.h"
#include "platform/storage/save_store.h"
#include "platform/ui/label.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

using HowMany = StudentManager::HowMany;

/// A roster of 96 switched-off students with their IDs, as the town has it before the classes are set up.
class Roster : public EngineTest {
protected:
    // The hub is made first, and on request, for the tests that send a memory warning.
    // NumberOfStudents keeps its default, which a later test shows to be the level of 65.
    StudentManager& MakeRoster(bool withHub = false) {
        if (withHub) hub = &SceneObject::Create("SystemManager").Add<SystemManager>();
        SceneObject& object = SceneObject::Create("StudentManager");
        StudentManager& roster = object.Add<StudentManager>();
        for (int c = 0; c < StudentManager::kClassCount; ++c)
            for (int k = 0; k < StudentManager::kStudentsPerClass; ++k) {
                // Class index 3 and seat 12 give 3 * 16 + 12 + 1 = 61.
                const int id = c * StudentManager::kStudentsPerClass + k + 1;
                SceneObject& student = SceneObject::Create(fmt::format("Student{:02}", id));
                student.Add<CharacterStatus>().ID = id;
                student.SetActive(false);
                roster.ClassStudents(c).push_back(student);
            }
        roster.textNumberOfStudents = SceneObject::Create("Count").Add<Label>();
        return roster;
    }
    static int Active(const StudentManager& roster, int classIndex) {
        int on = 0;
        for (const Ref<SceneObject>& student : roster.ClassStudents(classIndex))
            if (student && student->IsActiveSelf()) ++on;
        return on;
    }
    static int ActiveInTown(const StudentManager& roster) {
        int on = 0;
        for (int c = 0; c < StudentManager::kClassCount; ++c) on += Active(roster, c);
        return on;
    }
    SystemManager* hub = nullptr;
};

TEST(RosterLookups, ClassesAndSeatsFollowTheIDs) {
    struct Case {
        int id, classNumber;
    };
    // The cases sit on both sides of class borders: with 16 to a class, (16 - 1) / 16 = 0 is still
    // 1-1 and (17 - 1) / 16 = 1 is already 1-2. IDs outside 1 to 96 give -1.
    for (const Case& c : {Case{1, 11},
                          {16, 11},
                          {17, 12},
                          {48, 21},
                          {49, 22},
                          {80, 31},
                          {81, 32},
                          {96, 32},
                          {0, -1},
                          {97, -1},
                          {-5, -1},
                          {120, -1}})
        EXPECT_EQ(StudentManager::GetClassroomFromID(c.id), c.classNumber) << c.id;
    EXPECT_EQ(StudentManager::GetClassroomStringFromClassNum(22), "2-2");
    EXPECT_EQ(StudentManager::GetClassroomStringFromClassNum(13), "");
}

TEST_F(Roster, EachLevelShowsItsCountAndTheCountsPerClassHold) {
    StudentManager& roster = MakeRoster();
    RunFrames(1);
    const int expected[] = {76, 65, 55, 43, 28};
    for (int level = 0; level < StudentManager::kLevels; ++level)
        EXPECT_EQ(roster.SetNumberOfStudents(static_cast<HowMany>(level), false), expected[level]) << level;
    // Per class, at the most and the fewest.
    const int atMax[] = {15, 12, 13, 13, 11, 12};
    // The rows add up to the totals above, 15 + 12 + 13 + 13 + 11 + 12 = 76 and 9 + 3 + 5 + 4 + 4
    // + 3 = 28, so a changed visibility row touches both checks.
    const int atFewest[] = {9, 3, 5, 4, 4, 3};
    roster.SetNumberOfStudents(HowMany::Max, true);
    for (int c = 0; c < StudentManager::kClassCount; ++c) EXPECT_EQ(Active(roster, c), atMax[c]) << c;
    roster.SetNumberOfStudents(HowMany::VeryLittle, true);
    for (int c = 0; c < StudentManager::kClassCount; ++c) EXPECT_EQ(Active(roster, c), atFewest[c]) << c;
}

TEST_F(Roster, SingleStudentsComeAndGoByTheirRows) {
    StudentManager& roster = MakeRoster();
    RunFrames(1);
    for (int level = 0; level < StudentManager::kLevels; ++level) {
        // The first argument is a seat index, not an ID: index 14 of class 1-1 is student 15, and
        // index 8 of 2-2 is 48 + 8 + 1 = 57.
        EXPECT_FALSE(roster.ShouldVisibleStudent(14, 11, level)) << "student 15 is never shown";
        EXPECT_EQ(roster.ShouldVisibleStudent(1, 11, level), level <= 2) << "student 2 at level " << level;
        EXPECT_TRUE(roster.ShouldVisibleStudent(8, 22, level)) << "student 57 is always shown";
        EXPECT_EQ(roster.ShouldVisibleStudent(14, 22, level), level < 1) << "student 63 at level " << level;
    }
    // Level -1 hides nobody, not even student 15, though an empty seat still counts as nobody.
    EXPECT_TRUE(roster.ShouldVisibleStudent(14, 11, -1));
    EXPECT_TRUE(roster.ShouldVisibleStudent(0, 13, 4)) << "an unknown class shows everyone";
    roster.Students1_1[3] = {};
    EXPECT_FALSE(roster.ShouldVisibleStudent(3, 11, -1)) << "an empty entry is nobody";
}

TEST_F(Roster, ThePlusAndMinusButtonsStopAtTheEndsAndSayTheCount) {
    StudentManager& roster = MakeRoster();
    RunFrames(1);
    roster.NumberOfStudents = HowMany::Few;
    roster.StudentsMinus();
    EXPECT_EQ(roster.NumberOfStudents, HowMany::VeryLittle);
    roster.StudentsMinus();
    EXPECT_EQ(roster.NumberOfStudents, HowMany::VeryLittle);
    EXPECT_EQ(roster.textNumberOfStudents->text, "(28)");
    EXPECT_EQ(ActiveInTown(roster), 28);
    // Four steps lead from VeryLittle to Max; the two extra presses must have no effect.
    for (int i = 0; i < 6; ++i) roster.StudentsPlus();
    EXPECT_EQ(roster.NumberOfStudents, HowMany::Max);
    EXPECT_EQ(roster.textNumberOfStudents->text, "Max(76)");
    EXPECT_EQ(ActiveInTown(roster), 76);
    // Set directly, without the buttons, so the label changes to 55 while the 76 stay switched on.
    roster.NumberOfStudents = HowMany::Normal;
    roster.RefreshNumberOfStudents();
    EXPECT_EQ(roster.textNumberOfStudents->text, "(55)");
    EXPECT_EQ(ActiveInTown(roster), 76) << "a refresh only counts";
}

TEST_F(Roster, ClassOneOneComesAtOnceAndTheOthersOneAfterAnother) {
    StudentManager& roster = MakeRoster();
    roster.NumberOfStudents = HowMany::Max;
    RunFrames(1);
    EXPECT_EQ(Active(roster, 0), 1) << "the first student at once, the others 0.1 s apart";
    // Class 1-2 has nobody after about 1.45 s and somebody 0.1 s later, so its start lies near 1.5
    // s. The margin is narrow: a change to the delays or the frame step can break these checks.
    RunSeconds(1.45f);
    EXPECT_GT(Active(roster, 0), 10);
    EXPECT_EQ(Active(roster, 1), 0);
    RunSeconds(0.1f);
    EXPECT_GT(Active(roster, 1), 0);
    EXPECT_EQ(Active(roster, 5), 0);
    // About 9 s in all, enough for the six classes to arrive in full; the memory warning tests run
    // equally long.
    RunSeconds(7.5f);
    const int atMax[] = {15, 12, 13, 13, 11, 12};
    for (int c = 0; c < StudentManager::kClassCount; ++c) EXPECT_EQ(Active(roster, c), atMax[c]) << c;
}

TEST_F(Roster, ALowMemoryWarningBeforeTheStartKeepsEveryClassAway) {
    StudentManager& roster = MakeRoster(true);
    hub->OnLowMemory();
    RunSeconds(9);
    EXPECT_EQ(ActiveInTown(roster), 0);
}

TEST_F(Roster, ALowMemoryWarningLaterChangesNothing) {
    StudentManager& roster = MakeRoster(true);
    RunFrames(2);
    hub->OnLowMemory();
    RunSeconds(9);
    // 65 is the count of the default level: the arrival goes on as if no warning had come.
    EXPECT_EQ(ActiveInTown(roster), 65);
}

TEST_F(Roster, MemorySavingRemovesTheListedStudentsUpToEachRowsFirstGap) {
    // Saved before the roster exists, because the removal is done within its first two frames.
    SaveStore::Save("MemorySave", true);
    StudentManager& roster = MakeRoster();
    RunFrames(2);
    // These are the counts of the fewest level except in 2-2, where IDs 61 and 63 stay on top of
    // its 4, which makes 6.
    const int kept[] = {9, 3, 5, 6, 4, 3};
    for (int c = 0; c < StudentManager::kClassCount; ++c) {
        int present = 0;
        for (const Ref<SceneObject>& student : roster.ClassStudents(c)) present += student ? 1 : 0;
        EXPECT_EQ(present, kept[c]) << c;
    }
    EXPECT_TRUE(roster.Students2_2[12]) << "ID 61 stands after a gap and stays";
    EXPECT_TRUE(roster.Students2_2[14]) << "ID 63 stands after a gap and stays";
    // Still being in the list does not mean being shown: student 63 appears at level 0 alone.
    EXPECT_FALSE(roster.ShouldVisibleStudent(14, 22, 1));
}

TEST_F(Roster, TheSkipSettingStopsOnlyThoseOffScreen) {
    StudentManager& roster = MakeRoster();
    /// A character with a body, a brain and, unless said, a visibility switch that knows whether it is seen.
    auto character = [](const std::string& name, bool seen, bool withSwitch = true) -> SceneObject& {
        SceneObject& body = SceneObject::Create(name);
        body.Add<PhysicsBody>();
        CharacterStatus& status = body.Add<CharacterStatus>();
        if (withSwitch) {
            IsRendered& view = body.Add<IsRendered>();
            view._isRendered = seen;
            // The status holds the link to the switch. Without it nothing tells whether the body
            // is seen, and the character is then left simulated.
            status.SetIsRendered(view);
        }
        body.Add<CharacterAI>();
        return body;
    };
    SceneObject& away = character("Student01", false);
    SceneObject& seen = character("Student02", true);
    SceneObject& unswitched = character("Student03", false, false);
    SceneObject& teacher = character("Sensei_Kokugo", false);
    // These take the first four seats; the remaining students of the town have neither body nor
    // brain, so SetAISkip has to pass them over.
    roster.ClassStudents(0)[0] = away;
    roster.ClassStudents(0)[1] = seen;
    roster.ClassStudents(0)[2] = unswitched;
    roster.ClassStudents(0)[3] = {};
    roster.Teacher_Kokugo = teacher;  // Among the Teachers from the first frame on.
    RunFrames(1);
    // Done after the frame and right before SetAISkip, so a kinematic body below was made so by
    // that call.
    for (SceneObject* body : {&away, &seen, &unswitched, &teacher}) body->Get<PhysicsBody>()->SetKinematic(false);

    roster.SetAISkip();
    EXPECT_TRUE(away.Get<PhysicsBody>()->IsKinematic()) << "off screen: no longer simulated";
    EXPECT_TRUE(teacher.Get<PhysicsBody>()->IsKinematic());
    EXPECT_FALSE(seen.Get<PhysicsBody>()->IsKinematic()) << "on screen: untouched";
    EXPECT_FALSE(unswitched.Get<PhysicsBody>()->IsKinematic()) << "without a switch: untouched";
}

}  // namespace
}  // namespace kiramo
