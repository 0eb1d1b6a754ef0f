#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "characters/character_status.h"
#include "conversation/chat_event.h"
#include "conversation/shops/shopping.h"
#include "core/hub/system_manager.h"
#include "core/trophies/trophy_manager.h"
#include "platform/character/health.h"
#include "platform/scene/scene_object.h"
#include "play/playthrough.h"
#include "world/events/moth.h"
#include "world/events/moth_swarm.h"

// The moth swarm as the town plays it: it comes while the player is in the convenience store in the afternoon, the
// moths fall when they are hit, clearing it earns the trophy and the clerk's thanks, and it goes only once the player
// is back in the store after hours.
namespace kiramo {
namespace {

using testing::Contains;

const Vec3 kInStore{-12, 0.2f, -19};
const Vec3 kAcrossTheRoad{-12, 0.1f, 12};

GaAI_GotoPoints& Swarm() {
    return *GaAI_GotoPoints::Instance;
}

class MothSwarm : public testing::Test {
protected:
    void SetUp() override {
        play.NewGame();
        play.Wait(0.5f);
    }
    /// The player in the store at 15:31, until every moth is in.
    void ComeOut() {
        play.SetClock(15, 31);
        play.Place(kInStore, 180);
        play.Wait(12);
    }
    int Liking() const {
        return (*Swarm().Clerk->Get<CharacterStatus>()->Likability)[SystemManager::Instance->m_CharacterStatus->ID];
    }
    Playthrough play;
};

TEST_F(MothSwarm, ElevenMothsComeToTheStoreAndFallWhenTheyAreHit) {
    ComeOut();
    GaAI_GotoPoints& swarm = Swarm();
    ASSERT_TRUE(swarm.Showed);
    EXPECT_THAT(play.Texts(), Contains("A swarm of moths at the convenience store!\n15:30-17:00"));
    EXPECT_EQ(swarm.GaS.size(), 10u);
    EXPECT_EQ(swarm.m_Health.size(), 11u) << "the store's own moth and its ten copies";
    EXPECT_EQ(swarm.Clerk->Get<ChatEvent>()->str_Aisatu, "ガがいっぱいで大変！");
    EXPECT_FALSE(swarm.mShopDestroyTrigger.at(0)->IsEnabled()) << "the store takes no blows meanwhile";

    SceneObject& moth = *swarm.GaS[3];
    const float before = moth.transform.Position().y;
    moth.Get<Health>()->Damage(100, moth.transform.Position(), {});
    play.Wait(2);
    EXPECT_TRUE(moth.Get<GaAI_Conveni>()->isDie);
    EXPECT_LT(moth.transform.Position().y, before - 0.5f) << "it falls";
}

TEST_F(MothSwarm, ClearingItEarnsTheTrophyAndTheClerksThanksOnce) {
    ComeOut();
    GaAI_GotoPoints& swarm = Swarm();
    const int liking = Liking();
    for (std::size_t n = 1; n < swarm.m_Health.size(); ++n) swarm.m_Health[n]->Kill();
    play.Wait(1.5f);
    EXPECT_FALSE(TrophyManager::Instance()->MissionCheck(Trophy::ID::Event_Ga)) << "the store's own moth still flies";

    swarm.m_Health[0]->Kill();
    play.Wait(1.5f);
    EXPECT_TRUE(TrophyManager::Instance()->MissionCheck(Trophy::ID::Event_Ga));
    EXPECT_THAT(play.Texts(), Contains("Oh! Thank you so, so much!"));
    EXPECT_EQ(Liking(), liking + GaAI_GotoPoints::kThanksLike);
    EXPECT_TRUE(swarm.mShopDestroyTrigger.at(0)->IsEnabled());
    play.Wait(3);
    EXPECT_EQ(swarm.Clerk->Get<ChatEvent>()->str_Aisatu, swarm.AisatuBU) << "greeting as before";

    // Gone only once the player is in the store after hours; the next day's swarm thanks no more.
    play.Place(kAcrossTheRoad, 0);
    play.SetClock(17, 5);
    play.Wait(1);
    EXPECT_TRUE(swarm.Showed);
    play.Place(kInStore, 180);
    play.Wait(1);
    EXPECT_FALSE(swarm.Showed);
    EXPECT_TRUE(swarm.GaS.empty());

    play.SetClock(15, 40);
    play.Wait(12);
    ASSERT_TRUE(swarm.Showed);
    for (const Ref<Health>& health : swarm.m_Health) health->Kill();
    play.Wait(1.5f);
    EXPECT_EQ(Liking(), liking + GaAI_GotoPoints::kThanksLike);
}

}  // namespace
}  // namespace kiramo
