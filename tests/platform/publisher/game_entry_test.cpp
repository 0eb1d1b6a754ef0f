/*
 * Checks how the publisher's services answer a game: a rewarded video calls the handler registered
 * for its key before the call returns, and the panels, pages and interstitials report that nothing
 * is shown. Handlers belong to one receiver, which has to outlast a change of scene.
 */
#include "platform/publisher/game_entry.h"

#include "platform/scene/scenes.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

using Publisher = EngineTest;

TEST_F(Publisher, AVideoGrantsAtOnceThroughTheFirstHandlerForItsKeyWhicheverSceneItCameFrom) {
    NativeMsgReceiver& receiver = *GameEntry::Ad().NativeMsgReceiver();
    std::vector<std::string> granted;
    EXPECT_TRUE(receiver.AddEvent("key_RespawnM001", [&](const std::string& key) { granted.push_back(key); }));
    // A key that has a handler refuses a second one, and the first stays in place.
    EXPECT_FALSE(receiver.AddEvent("key_RespawnM001", [&](const std::string&) { granted.push_back("second"); }));
    EXPECT_FALSE(receiver.AddEvent("", [&](const std::string&) { granted.push_back("empty"); }));

    Scenes::Register("next", [] {});
    Scenes::Load("next");
    // Lets the scene change happen between adding the handler and showing the video.
    RunFrames(2);
    EXPECT_TRUE(GameEntry::Ad().ShowRewardedVideoAd({"key_RespawnM001"}));
    EXPECT_THAT(granted, testing::ElementsAre("key_RespawnM001")) << "inside the call, by the first handler";

    EXPECT_TRUE(GameEntry::Ad().ShowRewardedVideoAd({"key_AddMoney_AD001"}));
    EXPECT_FALSE(GameEntry::Ad().ShowRewardedVideoAd({}));
    EXPECT_EQ(granted.size(), 1u) << "a reply without a handler is dropped";
    // The same receiver still answers, so the reference taken at the start holds good after the
    // new scene.
    EXPECT_EQ(GameEntry::Ad().NativeMsgReceiver().Get(), &receiver);
}

TEST_F(Publisher, ThePanelsAndPagesShowNothing) {
    GameEntry::Antiaddiction().ShowLoadingPanel(false);
    GameEntry::Antiaddiction().CanvasLogEnable(false);
    EXPECT_FALSE(GameEntry::Antiaddiction().LoadingPanelShown());
    EXPECT_FALSE(GameEntry::Antiaddiction().LogCanvasEnabled());
    EXPECT_FALSE(GameEntry::Ad().PrivacyPolicy({}));
    EXPECT_FALSE(GameEntry::Ad().ContactCustomerService({}));
    EXPECT_FALSE(GameEntry::Ad().ShowInterstitialAd({}));
}

}  // namespace
}  // namespace kiramo
