#include <set>
#include <string>

#include <gtest/gtest.h>

#include "core/hub/system_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_object.h"
#include "play/playthrough.h"

// A week of the town by the game menu's time skip: every stop of every day, a few seconds of life at each, with no
// fault anywhere. The week lived at the clock's own pace is the long form (docs/playing.md).
namespace kiramo {
namespace {

/// Of game time at each stop of the skip: enough for the brains to take up their next task.
constexpr float kSecondsAtEachStop = 2;
constexpr int kDays = 7;
/// The skip stops 23 times a day; a few more taps are allowed for.
constexpr int kMostSkips = kDays * 26;

TEST(Week, SevenDaysPassByTheTimeSkipWithNoFault) {
    Playthrough play;
    play.NewGame();
    SystemManager& hub = *SystemManager::Instance;
    const int firstDay = hub.day, firstWeekday = hub.week;
    int skips = 0;
    while (hub.day < firstDay + kDays && skips < kMostSkips) {
        play.Tap("Setting");
        play.Tap("SkipTime");
        play.Tap("Back");
        play.Wait(kSecondsAtEachStop);  // a fault here ends the run
        ++skips;
    }
    EXPECT_EQ(hub.day, firstDay + kDays);
    EXPECT_EQ(hub.week, firstWeekday) << "a week later, the same weekday";
}

/// The names of the bodies switched on that have a brain of their own.
std::set<std::string> Awake() {
    std::set<std::string> names;
    for (const Ref<CharacterAI>& brain : FindAll<CharacterAI>())
        if (!brain->isPlayerChara) names.insert(brain->Object().name);
    return names;
}

TEST(Week, EveryoneWhoWentToBedIsUpAgainTheNextMorning) {
    Playthrough play;
    play.NewGame();
    SystemManager& hub = *SystemManager::Instance;
    const int firstDay = hub.day;
    play.Wait(10);  // The roster lets them in a few at a time.
    const std::set<std::string> morning = Awake();
    ASSERT_GT(morning.size(), 60u);

    play.SetClock(22, 0);
    play.Wait(40);  // Home and to bed.
    play.SetClock(23, 59);
    play.Wait(10);
    ASSERT_EQ(hub.day, firstDay + 1);
    // Up at seven, some of them before their first task of the day opens (class 1-1 sets off at 07:20, the staff
    // at 07:30); then into the morning at the clock's own pace.
    play.SetClock(6, 58);
    play.Wait(150);
    const std::set<std::string> nextMorning = Awake();
    for (const std::string& name : morning) EXPECT_TRUE(nextMorning.contains(name)) << name << " is still in bed";
}

}  // namespace
}  // namespace kiramo
