#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "characters/student_manager/student_manager.h"
#include "npc/character_ai/character_ai.h"
#include "npc/character_ai_time.h"
#include "play/playthrough.h"

// The school day as the town plays it: the classes come in on their walks, and a jump of the clock finds each
// student at the task of the hour.
namespace kiramo {
namespace {

/// The classes come in 1.5 s apart, a student every 0.1 s.
constexpr float kClassesIn = 10;

Ref<CharacterAI> Brain(int id) {
    const Ref<SceneObject> student = StudentManager::Instance->StudentOfID(id);
    return student ? student->Get<CharacterAI>() : Ref<CharacterAI>{};
}

TEST(DaysPlay, StudentsWalkToSchoolAndAJumpOfTheClockPutsThemAtTheLessonOfTheHour) {
    Playthrough play;
    play.NewGame();
    play.Wait(kClassesIn);
    const Ref<CharacterAI> boy = Brain(33), girl = Brain(1);  // Classmates of the boy (2-1) and the girl (1-1).
    ASSERT_TRUE(boy && girl);
    EXPECT_EQ(boy->AItitle, "GotoSchool");
    EXPECT_EQ(girl->AItitle, "GotoSchool");
    EXPECT_GT(boy->m_CharacterAI_Time->GetNextMoveCnt(), 10);

    play.SetClock(8, 45);
    play.Wait(20);
    // The girl's class has Japanese in its classroom downstairs; the boy's home economics upstairs.
    EXPECT_THAT(girl->AItitle,
                testing::AnyOf(testing::StartsWith("Goto_Classroom"), testing::StartsWith("Sit_Classroom")));
    const Vec3 girlAt = girl->GetTransform().Position();
    EXPECT_TRUE(girlAt.x > 50 && girlAt.x < 68 && girlAt.z > 88 && girlAt.z < 98.5f && girlAt.y < 1)
        << girlAt.x << ", " << girlAt.y << ", " << girlAt.z;
    EXPECT_THAT(boy->AItitle, testing::AnyOf(testing::StartsWith("Goto_Kateika"), testing::StartsWith("Sit_Kateika")));
    const Vec3 boyAt = boy->GetTransform().Position();
    EXPECT_TRUE(boyAt.x > 19 && boyAt.x < 36 && boyAt.z > 88 && boyAt.z < 98.5f && boyAt.y > 3.5f)
        << boyAt.x << ", " << boyAt.y << ", " << boyAt.z;
}

}  // namespace
}  // namespace kiramo
