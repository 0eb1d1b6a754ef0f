#include "npc/character_ai_set.h"

#include <gtest/gtest.h>

#include "npc/brain_fixture.h"

// Joining a schedule set's blocks into one day.
namespace kiramo {
namespace {

class ScheduleSet : public BrainTest {
protected:
    /// A holder of entries, as a block points at one.
    Ref<CharacterAI_Time> Holder(const std::string& name, CharacterAI_Time::Entries entries) {
        SceneObject& holder = SceneObject::Create(name);
        CharacterAI_Time& holds = holder.Add<CharacterAI_Time>();
        holds.nextMove = std::move(entries);
        return holds;
    }
    CharacterAI_Set& Set(const std::string& name) { return SceneObject::Create(name).Add<CharacterAI_Set>(); }
};

TEST_F(ScheduleSet, BlocksGiveTheirWindowUnlessBothEndsAreOneRecord) {
    CharacterAI_Set& set = Set("ClassSet");
    const Record<Times> shared(At(12));
    set.AItime = {
        {.Skip = false,
         .BeginTimeE = Record<Times>(At(8)),
         .EndTimeE = Record<Times>(At(9)),
         .AItime = Holder("Morning", {Entry("Walk", 1, 2), Entry("Sit", 1, 2)})},
        {.Skip = true, .BeginTimeE = shared, .EndTimeE = shared, .AItime = Holder("Noon", {Entry("Own", 12, 13)})},
        {.AItime = nullptr},
        {.AItime = Holder("After the end", {Entry("Lost", 1, 2)})},
    };
    const CharacterAI_Time::Entries day = set.GetNextMove();
    ASSERT_EQ(day.size(), 3u);
    EXPECT_EQ(day[0]->BeginTimes->Getfloat(), 8 * 3600);
    EXPECT_TRUE(day[0]->BeginTimes.Same(day[1]->BeginTimes));
    // One record for both ends: the entry keeps its own window, and so it still opens.
    EXPECT_EQ(day[2]->BeginTimes->Getfloat(), 12 * 3600);
    EXPECT_EQ(day[2]->EndTimes->Getfloat(), 13 * 3600);
    EXPECT_TRUE(day[2]->Skip);
    EXPECT_TRUE(set.AItime[1].AItime->nextMove[0]->Skip);  // The source is marked too.

    // Fresh copies: nothing done or running, a route of their own holding the same points.
    set.AItime[0].AItime->nextMove[0]->Complited = true;
    set.AItime[0].AItime->nextMove[0]->PatrolPoint = Record<std::vector<Ref<Transform>>>({Point("P", {1, 0, 0})});
    const CharacterAI_Time::Entries again = set.GetNextMove();
    EXPECT_FALSE(again[0]->Complited);
    EXPECT_FALSE(again[0]->PatrolPoint.Same(set.AItime[0].AItime->nextMove[0]->PatrolPoint));
    EXPECT_EQ((*again[0]->PatrolPoint)[0], (*set.AItime[0].AItime->nextMove[0]->PatrolPoint)[0]);

    timetable->nextMove = day;
    Clock(12.5f);
    timetable->Next(true);
    EXPECT_EQ(timetable->NowState, -1);  // The only open entry is a skip entry.
}

TEST(ClassRooms, AreNamedAfterTheFirstCharacter) {
    EXPECT_EQ(CharacterAI_Set::GetClassRoomNum("Goto_2_1"), 21);
    EXPECT_EQ(CharacterAI_Set::GetClassRoomNum("Goto_1_2_and_3_1"), 12);
    EXPECT_EQ(CharacterAI_Set::GetClassRoomNum("3_2"), 0);
    EXPECT_EQ(CharacterAI_Set::GetClassRoomNum(""), 0);
}

TEST(Podiums, APlaceholderStandsForThePointOfItsListGradeAndClass) {
    using List = CharacterAI_Set::PodiumList;
    using Podium = CharacterAI_Set::Podium;
    EXPECT_EQ(CharacterAI_Set::PodiumFor("P_KyodanL", 21), (Podium{List::Left, 2, 1}));
    EXPECT_EQ(CharacterAI_Set::PodiumFor("P_KyodanC", 32), (Podium{List::Center, 3, 2}));
    EXPECT_EQ(CharacterAI_Set::PodiumFor("P_KyodanR", 11), (Podium{List::Right, 1, 1}));
    EXPECT_EQ(CharacterAI_Set::PodiumFor("P_Kyodan_Rotate", 12), (Podium{List::Rotate, 1, 2}));
    EXPECT_EQ(CharacterAI_Set::PodiumFor("P_KyodanRotate", 12), (Podium{List::Right, 1, 2}));  // R is looked for first.
    EXPECT_EQ(CharacterAI_Set::PodiumFor("P_Kyodan", 12), std::nullopt);
    EXPECT_EQ(CharacterAI_Set::PodiumFor("P_KyodanL", 13), std::nullopt);
    EXPECT_EQ(CharacterAI_Set::PodiumFor("P_KyodanL", 0), std::nullopt);
}

}  // namespace
}  // namespace kiramo
