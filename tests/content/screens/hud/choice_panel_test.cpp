/*
 * Opens the question panel through the hub, touches an answer or the close button, and reads the
 * result back from the hub. While the panel is up the time scale is 0, and each way of closing it
 * has to set it back to 1.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "core/hub/system_manager.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"
#include "play/playthrough.h"

// The town's question panel, as the player sees and touches it.
namespace kiramo {
namespace {

TEST(ChoicePanel, ShowsTheQuestionWithOneButtonAnAnswerAndTheTouchedAnswerIsStoredOnce) {
    Playthrough play;
    play.NewGame();
    const Ref<SystemManager> hub = SystemManager::Instance;
    ASSERT_TRUE(hub);
    hub->ShowSentakusi("Which set?", {"Tokujou", "Jou", "Nami"});
    play.RunFrames(1);
    const std::vector<std::string> shown = play.Texts();
    const auto has = [&](const std::string& text) { return std::ranges::find(shown, text) != shown.end(); };
    EXPECT_TRUE(has("Which set?"));
    EXPECT_TRUE(has("Nami"));
    // Three answers were given, so the fourth button has none to show.
    EXPECT_FALSE(hub->m_CanvasCommand->FindDescendant("Choice4")->IsActive()) << "a button without an answer is hidden";
    EXPECT_EQ(Clock::TimeScale(), 0);
    play.Tap("Jou");
    // Answers are numbered from 1, so the second of three gives 2. That leaves 0 for closing
    // without an answer, as the last case shows.
    EXPECT_EQ(hub->ChoiceSentakusi, 2);
    EXPECT_FALSE(hub->isWaitingSentaku);
    EXPECT_FALSE(hub->m_CanvasCommand->IsActive());
    EXPECT_EQ(Clock::TimeScale(), 1);

    hub->ShowSentakusi("", {"OK"});
    play.RunFrames(1);
    EXPECT_FALSE(hub->m_CanvasCommand->FindDescendant("Title Bar")->IsActive()) << "no title bar for an empty title";
    play.Tap("OK");
    EXPECT_EQ(hub->ChoiceSentakusi, 1);

    // Without a title bar the close still shows, and answers nothing.
    hub->ShowSentakusi("", {"OK"});
    // Frames still run while the time scale is 0, so the panel can be drawn and touched.
    play.RunFrames(1);
    play.Tap("Close");
    EXPECT_EQ(hub->ChoiceSentakusi, 0);
    EXPECT_FALSE(hub->isWaitingSentaku);
    EXPECT_EQ(Clock::TimeScale(), 1);
}

}  // namespace
}  // namespace kiramo
