/*
 * Checks the random player in two ways: by letting it play briefly from chosen seeds, and by
 * bringing about the states that its watch must tell apart. Play throws PlayError by itself when a
 * run goes wrong, so the short runs need few expectations. The last two tests skip Play and call
 * CanGoOn and Watchman directly.
 */
#include "play/random_play.h"

#include <set>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/hub/system_manager.h"
#include "platform/character/health.h"
#include "platform/scene/scene_object.h"
#include "play/playthrough.h"

// The short form of the long random runs: a few seeds for a few seconds each, from the school at night, the fair and
// a car. kiramo-random-play runs the long one.
namespace kiramo {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

TEST(RandomPlay, ShortRunsFromTheSchoolTheFairAndACarStayInTheWorldWithAWayOn) {
    for (const std::uint64_t seed : {4, 15, 20}) {
        Playthrough play;
        const RandomPlay::Outcome outcome = RandomPlay::Play(play, seed, 20);
        // Frames are counted at 30 a second, so 20 seconds must give at least 600.
        EXPECT_GE(outcome.frames, 20 * 30) << "seed " << seed;
        if (seed == 20) {
            EXPECT_GT(outcome.framesInACar, 0) << "the run from the car began at its wheel";
        }
    }
}

TEST(RandomPlay, EverySeedOfTheLongRunsHasAStartOfItsOwn) {
    std::set<std::string> starts;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) starts.insert(RandomPlay::Describe(RandomPlay::StartFor(seed)));
    EXPECT_EQ(starts.size(), 20u);
    // Starts repeat after twenty: (21 - 1) modulo 20 is entry 0, the same as seed 1.
    EXPECT_EQ(RandomPlay::Describe(RandomPlay::StartFor(21)), RandomPlay::Describe(RandomPlay::StartFor(1)));
}

TEST(RandomPlay, AScreenWithNothingToMoveByAndNoWayOutIsStuck) {
    Playthrough play;
    play.NewGame();
    EXPECT_TRUE(RandomPlay::CanGoOn()) << "the move stick";
    SystemManager& hub = *SystemManager::Instance;
    hub.ShowTpadCanvas(false);
    play.RunFrames(1);
    EXPECT_FALSE(RandomPlay::CanGoOn()) << "no controls and no panel";
    hub.ShowGameSetting();
    play.RunFrames(1);
    EXPECT_TRUE(RandomPlay::CanGoOn()) << "the menu's Back";
    play.Tap("Back");

    hub.m_Character->Get<Health>()->Kill();
    play.Wait(4);
    EXPECT_THAT(play.Controls(), Not(Contains("MoveStick")));
    EXPECT_TRUE(RandomPlay::CanGoOn()) << "the knock-out's Get up";
    play.Tap("GetUp");
    play.Wait(1);
    EXPECT_THAT(play.Controls(), Contains("MoveStick"));
}

TEST(RandomPlay, APlayerBelowTheWorldOrFallingOnAndOnEndsTheRun) {
    Playthrough play;
    play.NewGame();
    RandomPlay::Outcome outcome;
    play.Watch(RandomPlay::Watchman(outcome));
    EXPECT_THAT(
        [&] {
            // Ten metres under the sea's bed is below anywhere one can stand, and the throw is
            // expected from within Place itself.
            play.Place({80, RandomPlay::LowestGround() - 10, 17.5f}, 0);
        },
        testing::ThrowsMessage<PlayError>(HasSubstr("fell out of the world")));

    play.Watch(RandomPlay::Watchman(outcome));
    play.Place({0, 800, -400}, 0);  // High over the sea.
    EXPECT_THAT([&] { play.Wait(10); }, testing::ThrowsMessage<PlayError>(HasSubstr("has been falling for")));
    // The watchman refers to outcome, which is declared after play and so destroyed before it; an
    // empty watch lets go of it first.
    play.Watch({});
}

}  // namespace
}  // namespace kiramo
