/*
 * Plays the game through the harness and checks the JSON state after each step. One test expects
 * loading to fail while nothing has been saved. The other is a single long run in which each step
 * builds on the last: start-up without a town, a new game, the clock and facing short cuts, then a
 * save, a restart and a load.
 */
#include "play/town_play.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/hub/system_manager.h"
#include "platform/scene/scenes.h"
#include "play/playthrough.h"

// The harness's short cuts into the game's own town, and what its state says of it.
namespace kiramo {
namespace {

nlohmann::json StateOf(const Playthrough& play) {
    return nlohmann::json::parse(play.State());
}

// Returns a reference into `state`, so the caller must keep that object alive and not pass a
// temporary. The first entry with the ID wins.
const nlohmann::json& CharacterWithID(const nlohmann::json& state, int id) {
    for (const nlohmann::json& character : state["characters"])
        if (character["id"] == id) return character;
    throw std::runtime_error("no such character");
}

TEST(TownPlay, ASavedGameIsNotOfferedBeforeThereIsOne) {
    Playthrough play;
    EXPECT_THROW(play.LoadGame(), PlayError);
}

TEST(TownPlay, NewGameTheShortCutsAndTheStateAndThenTheSavedGameAgain) {
    Playthrough play;
    nlohmann::json state = StateOf(play);
    EXPECT_TRUE(state["day"].is_null()) << "no town yet";
    EXPECT_THAT(state["characters"], testing::IsEmpty());

    play.NewGame();
    // An assertion that stops the test, since everything below reads values that are null without
    // a town.
    ASSERT_EQ(Scenes::CurrentName(), "townmain");
    state = StateOf(play);
    EXPECT_EQ(state["day"], 0);
    EXPECT_EQ(state["money"], 5000);
    EXPECT_EQ(state["player"]["id"], 8);
    EXPECT_EQ(CharacterWithID(state, 144)["name"], "Mugi the Butler Cat");

    const float before = StateOf(play)["clock"];
    play.Tap("TimePlus");
    // The accepted advance is 60.5 game seconds, give or take one.
    EXPECT_NEAR(StateOf(play)["clock"].get<float>() - before, 59 + 1.5f, 1) << "a minute on, and the tap's frames";

    play.SetClock(18, 30);
    EXPECT_NEAR(StateOf(play)["clock"].get<float>(), 18.5f * 3600, 1);

    play.Face(48);
    state = StateOf(play);
    // Both positions come from one snapshot, so neither can have moved on between two readings.
    // Only x and z are compared, leaving height out.
    const std::vector<float> boy = CharacterWithID(state, 48)["pos"], girl = state["player"]["pos"];
    EXPECT_NEAR(std::hypot(boy[0] - girl[0], boy[2] - girl[2]), 1, 0.05f) << "a step in front of him";

    // 5000 and 700 make 5700, a sum a fresh game would not show, so the last check proves that the
    // saved game was loaded.
    SystemManager::Instance->MoneyAddPay(700, false);
    play.Tap("Save");
    play.Wait(1);
    play.Restart();
    play.LoadGame();
    ASSERT_EQ(Scenes::CurrentName(), "townmain");
    EXPECT_EQ(StateOf(play)["money"], 5700);
}

}  // namespace
}  // namespace kiramo
