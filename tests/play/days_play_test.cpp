#include <array>
#include <string>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "characters/character_status.h"
#include "characters/controller/sit.h"
#include "characters/student_manager/student_manager.h"
#include "core/hub/system_manager.h"
#include "npc/character_ai/character_ai.h"
#include "npc/character_ai_time.h"
#include "platform/navigation/navigation.h"
#include "platform/scene/scene_object.h"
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

TEST(DaysPlay, WithThePlayerInTheRoomTheClassGetsUpFromItsDesksAndLeavesForTheTrack) {
    Playthrough play;
    play.NewGame();
    play.SetClock(8, 20);
    // At the back of classroom 3-1, which sits in homeroom until 08:30 and then walks to its lesson on the track.
    play.Place({66, 8.15f, 92}, -90);
    play.Wait(40);
    int seated = 0;
    for (int id = 65; id <= 80; ++id)
        if (const Ref<CharacterAI> brain = Brain(id); brain && brain->Object().IsActive() && brain->m_SittingSeat)
            ++seated;
    ASSERT_GT(seated, 6) << "the class sits in its homeroom";
    play.Wait(50);  // Past 08:30, and as long again as the break.
    for (int id = 65; id <= 80; ++id) {
        const Ref<CharacterAI> brain = Brain(id);
        if (!brain || !brain->Object().IsActive()) continue;
        const Vec3 at = brain->GetTransform().Position();
        EXPECT_FALSE(at.y > 7 && at.x > 50 && at.x < 68 && at.z < 97.6f)
            << id << " " << brain->AItitle << " is still in the room at " << at.x << ", " << at.z;
    }
}

TEST(DaysPlay, AfterSchoolTheLibraryClubWalksThereAndSitsAtItsTables) {
    Playthrough play;
    play.NewGame();
    play.SetClock(14, 50);
    play.Wait(130);  // The last lesson ends at 15:00; the walk upstairs and along the building takes some minutes.
    int members = 0, seated = 0;
    for (int id = 1; id <= StudentManager::kStudentCount; ++id) {
        const Ref<CharacterAI> brain = Brain(id);
        if (!brain || !brain->Object().IsActive()) continue;
        const Ref<CharacterStatus> status = brain->Object().Get<CharacterStatus>();
        if (!status || status->JoinedClub != CharacterStatus::Club::Book) continue;
        ++members;
        const Ref<Sit> sit = brain->Object().Get<Sit>();
        const Vec3 at = brain->GetTransform().Position();
        if (sit && sit->IsActive() && at.x > 125 && at.y > 3.5f && at.y < 5) ++seated;
    }
    ASSERT_GT(members, 4);
    EXPECT_GE(seated * 4, members * 3) << seated << " of " << members << " at the library's tables";
}

TEST(DaysPlay, AfterSchoolTheSideGatesAreShutToWalkersUntilTheEvening) {
    Playthrough play;
    play.NewGame();
    // Across the car gate, and across the ramp gate on the east side.
    const std::pair<Vec3, Vec3> kGates[] = {{{122, 0, 19}, {122, 0, 11}}, {{226, 0, 107.75f}, {236, 0, 107.75f}}};
    const auto walk = [](const std::pair<Vec3, Vec3>& gate) {
        const auto from = Navigation::NearestPoint(gate.first, 2), to = Navigation::NearestPoint(gate.second, 2);
        if (!from || !to) return -1.0f;
        const WalkPath path = Navigation::FindPath(*from, *to);
        return path.status == PathStatus::Complete ? path.Length() : -1.0f;
    };
    for (const auto& gate : kGates) {
        const float through = walk(gate);
        ASSERT_GT(through, 0);
        EXPECT_LT(through, 15) << "straight through the gate in the morning";
    }
    const std::array<Ref<SceneObject>, 2>& barriers = SystemManager::Instance->NavMeshObstacleAfterSchool;
    ASSERT_TRUE(barriers[0] && barriers[1]);
    EXPECT_FALSE(barriers[0]->IsActiveSelf());
    play.SetClock(14, 59);
    play.Wait(6);
    ASSERT_TRUE(barriers[0]->IsActiveSelf() && barriers[1]->IsActiveSelf());
    play.Wait(0.5f);
    for (const auto& gate : kGates) EXPECT_GT(walk(gate), 40) << "round by the main gate";
    play.SetClock(21, 0);
    play.Wait(3);
    EXPECT_FALSE(barriers[0]->IsActiveSelf());
    play.Wait(0.5f);
    for (const auto& gate : kGates) EXPECT_LT(walk(gate), 15) << "open again in the evening";
}

}  // namespace
}  // namespace kiramo
