#include <gtest/gtest.h>

#include "core/hub/system_manager.h"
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

}  // namespace
}  // namespace kiramo
