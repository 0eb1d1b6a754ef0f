/*
 * Checks when the jet asks for an ad: the first flight starts a ten-minute count of play time,
 * after which ShowAd turns true and the icon appears until the reward is sent.
 */
#include "core/flow/jet_ad.h"

#include "platform/scene/clock.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

class JetADTest : public EngineTest {
protected:
    JetADTest() {
        gate = SceneObject::Create("JetAD").Add<JetAD>();
        icon = SceneObject::Create("AdIcon");
        gate->c_adIcon = *icon;
        RunFrames(1);
    }

    Ref<JetAD> gate;
    Ref<SceneObject> icon;
};

TEST_F(JetADTest, TheFirstFlightIsFreeAndTenMinutesOfPlayLaterTheNextWaitsForAReward) {
    EXPECT_FALSE(icon->IsActiveSelf());
    EXPECT_EQ(JetAD::Ins(), gate);

    gate->OnOpenJet();
    EXPECT_FALSE(gate->ShowAd());
    EXPECT_FALSE(icon->IsActiveSelf());
    RunSeconds(300);
    gate->OnOpenJet();  // A second flight within the ten minutes is free too.
    EXPECT_FALSE(gate->ShowAd());

    // 300 + 301 = 601 s since the first flight. The second flight at 300 s did not start the count
    // again, or only 301 s would have passed.
    RunSeconds(301);
    EXPECT_TRUE(gate->ShowAd());
    EXPECT_TRUE(icon->IsActiveSelf());

    // The reward's flight opens the pack, then the reward is sent: the count starts again.
    gate->OnOpenJet();
    EXPECT_TRUE(gate->b_needWatchAd);
    gate->AdRewradSend();
    EXPECT_FALSE(gate->ShowAd());
    EXPECT_FALSE(icon->IsActiveSelf());
    RunSeconds(590);
    EXPECT_FALSE(gate->ShowAd());
    // 590 + 11 = 601 s, counted from AdRewradSend.
    RunSeconds(11);
    EXPECT_TRUE(gate->ShowAd());
}

TEST_F(JetADTest, NothingCountsBeforeTheFirstFlightOrWhileTimeIsPaused) {
    RunSeconds(700);
    EXPECT_FALSE(gate->ShowAd());
    EXPECT_EQ(gate->m_timer, 0);

    gate->OnOpenJet();
    Clock::SetTimeScale(0);
    // With the scale at 0 these 700 s pass without adding to m_timer.
    RunSeconds(700);
    EXPECT_EQ(gate->m_timer, 0);
    EXPECT_FALSE(gate->ShowAd());
    Clock::SetTimeScale(1);
}

}  // namespace
}  // namespace kiramo
