/*
 * Enters the town from the title as a player would, then checks the trophy list and the money
 * button against the managers behind them. Trophies are earned directly through TrophyManager, and
 * the list's rows are then compared with its trophies by index. Opening the list stops time and
 * changes the drag threshold, and closing it must put both back.
 */
#include <algorithm>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/hub/system_manager.h"
#include "core/trophies/canvas_trophy_manager.h"
#include "core/trophies/trophy_manager.h"
#include "platform/scene/clock.h"
#include "platform/scene/find.h"
#include "platform/scene/scenes.h"
#include "platform/ui/label.h"
#include "platform/ui/pointers.h"
#include "play/playthrough.h"

// The trophy list and the money video, as a player in the town reaches them.
namespace kiramo {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// Includes the Agree screen, so it works once per playthrough, from the very start.
void IntoTown(Playthrough& play) {
    play.Tap("Agree");
    play.Wait(4);
    play.Tap("NewGame");
    play.TapIfShown("LookPad");
    play.Tap("Start");
    play.Wait(8);
    ASSERT_EQ(Scenes::CurrentName(), "townmain");
}

TEST(TrophyList, ListsEveryTrophyWithWhatIsEarnedAndGivesThePlayBackWithTimeRunningOnceClosed) {
    Playthrough play;
    IntoTown(play);
    TrophyManager& trophies = *TrophyManager::Instance();
    trophies.MissionClear(Trophy::ID::Jugyou_Kokugo);
    // A few frames let the notice appear before its text is read.
    play.RunFrames(3);
    EXPECT_THAT(play.Texts(), Contains("Trophy [ Japanese Lesson ] Complete!"));
    trophies.MissionClear(Trophy::ID::Event_UFO);  // A secret one, named once earned.

    play.Tap("Trophy");
    EXPECT_EQ(Clock::TimeScale(), 0);
    // A finger must travel 25 before it drags while the list is open; the usual 5 is checked again
    // once it is closed.
    EXPECT_EQ(Ui::DragThreshold(), 25);
    EXPECT_THAT(play.Controls(), Not(Contains("Fire"))) << "the touch controls stay under the list";
    EXPECT_THAT(play.Texts(), Contains("2 / 46"));
    std::vector<std::string> names;
    // Inactive objects are included, so that hidden rows keep their place and the index of a name
    // matches its trophy.
    for (const auto& name :
         CanvasTrophyManager::Instance->Object().GetAllInChildren<TrophyMissionNameGetScript>(Search::IncludeInactive))
        names.push_back(name->text->text);
    ASSERT_EQ(names.size(), 46u);
    EXPECT_EQ(names[1], "Japanese Lesson");
    // A secret trophy too, but earned above, so its real name shows, while the unearned one at 42
    // does not.
    EXPECT_EQ(names[24], "UFO Repelled");
    EXPECT_EQ(names[42], CanvasTrophyManager::kSecretName) << "an unearned secret keeps its name";

    // Every row is there, and marked as the trophies stand.
    const std::vector<Ref<TrophyMissionClearGetScript>> marks =
        CanvasTrophyManager::Instance->Object().GetAllInChildren<TrophyMissionClearGetScript>(Search::IncludeInactive);
    ASSERT_EQ(marks.size(), 46u);
    for (std::size_t i = 0; i < marks.size(); ++i) {
        EXPECT_TRUE(marks[i]->Object().Parent()->IsActive()) << "row " << i + 1;
        // The mark is shown exactly when the trophy is cleared; the row itself is shown either
        // way.
        EXPECT_EQ(marks[i]->Object().IsActive(), trophies.trophys[i].Clear) << "row " << i + 1;
    }
    EXPECT_EQ(std::ranges::count_if(marks, [](const auto& mark) { return mark->Object().IsActive(); }), 2);

    // A trophy left off the list takes its row with it, earned or not.
    trophies.trophys[1].Skip = true;
    // The skipped trophy is the earned lesson, so both numbers fall by one, from 2 / 46 to 1 / 45.
    // The row is hidden and not removed, which is why marks[1] can still be asked about it.
    CanvasTrophyManager::Instance->Refresh();
    EXPECT_FALSE(marks[1]->Object().Parent()->IsActive());
    EXPECT_THAT(play.Texts(), Contains("1 / 45"));

    play.Tap("Close");
    EXPECT_FALSE(CanvasTrophyManager::Instance->Object().IsActive());
    EXPECT_EQ(Clock::TimeScale(), 1);
    EXPECT_EQ(Ui::DragThreshold(), 5);
    EXPECT_THAT(play.Controls(), Contains("Fire"));
    const float before = SystemManager::Instance->GameTime;
    play.Wait(1);
    EXPECT_GT(SystemManager::Instance->GameTime, before) << "the clock runs again";
}

TEST(MoneyVideo, TheButtonBesideTheMoneyAddsAThousandAtOnce) {
    Playthrough play;
    IntoTown(play);
    const int before = SystemManager::Instance->Money();
    play.Tap("ADMoney");
    // The sum itself changes at once; only the text on the HUD comes later.
    EXPECT_EQ(SystemManager::Instance->Money(), before + 1000);
    play.Wait(1.1f);  // The HUD's money is rebuilt once a cycle of the frame slots.
    const std::vector<std::string> texts = play.Texts();
    EXPECT_TRUE(std::ranges::any_of(texts, [&](const std::string& text) {
        // The sign and the space before the number are part of the match, so 11000 cannot pass for
        // 1000.
        return text.ends_with(" ￥ " + std::to_string(before + 1000));
    })) << "the HUD does not show the new money";
}

}  // namespace
}  // namespace kiramo
