#include <algorithm>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "characters/character_status.h"
#include "content/town/town.h"
#include "core/hub/system_manager.h"
#include "platform/animation/animation_player.h"
#include "platform/audio/sound_source.h"
#include "platform/character/abilities/generic_animation.h"
#include "platform/character/character_mover.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_object.h"
#include "play/playthrough.h"
#include "town/town_walk.h"

// The shrine's offering box in the town: walking up to it by the stick, offering by "Action", the prayer and the
// barrier it gives once in a stay.
namespace kiramo {
namespace {

using testing::Contains;
using testing::Not;

constexpr const char* kHint = "Action:\nMake an offering (￥100)";
constexpr const char* kBarrierNotice = "Shrine Barrier (Hardly Hurt)";

class ShrineOffering : public testing::Test {
protected:
    ShrineOffering() {
        play.Wait(0.2f);
        pray = FindFirst<TownSpots>()->spots.At("Shrine/Pray").position;
    }

    SystemManager& hub() const { return *SystemManager::Instance; }
    SceneObject& player() const { return *hub().m_Character; }
    CharacterStatus& status() const { return *player().Get<CharacterStatus>(); }
    bool Praying() const {
        const Ref<AnimationPlayer> animation = player().Get<AnimationPlayer>();
        return player().Get<CharacterMover>()->IsAbilityActive<GenericAnimation>() &&
               animation->StateName(AnimationLayer::Base) == SystemManager::kSaisenAnime;
    }

    /// Puts the player a few steps east of the box, facing it, and walks it forward until the box offers or a
    /// few seconds have gone.
    void WalkUpToTheBox() {
        play.Place(pray + Vec3{5, 0, 0}, -90);
        play.Wait(0.3f);
        for (int step = 0; step < 30 && !hub().Action_SaisenON; ++step) play.Stick({0, 0.5f}, 0.2f);
        play.Wait(0.2f);
    }

    /// Walks the player back east, out of the space before the box.
    void WalkAway() {
        play.Stick({0, -1}, 1.5f);
        play.Wait(0.3f);
    }

    void SetMoney(int money) { hub().MoneyAddPay(money - hub().Money(), false, hub().m_Character); }

    Playthrough play{{.registerContent = RegisterTownWalk}};
    Vec3 pray{};
};

TEST_F(ShrineOffering, WalkingUpAndPressingActionPaysAHundredAndThePrayerGivesTheBarrierOnce) {
    const int money = hub().Money();
    ASSERT_GE(money, 200);
    WalkUpToTheBox();
    ASSERT_TRUE(hub().Action_SaisenON) << "the stick never brought the player before the box";
    play.Wait(0.1f);
    EXPECT_THAT(play.Texts(), Contains(kHint));
    EXPECT_EQ(status().TimeCharmBarrier, 0);

    // The prayer's two claps are heard.
    int claps = 0;
    bool clapping = false;
    play.Watch([&] {
        const bool now = std::ranges::any_of(FindAll<SoundSource>(), [](const Ref<SoundSource>& source) {
            return source->IsPlaying() && source->sound && source->sound->name == "ShrineClap";
        });
        claps += now && !clapping;
        clapping = now;
    });
    play.Tap("Action");
    EXPECT_EQ(hub().Money(), money - 100);
    EXPECT_EQ(status().Money, money - 100);
    EXPECT_FALSE(hub().Action_SaisenON);
    EXPECT_THAT(play.Texts(), Not(Contains(kHint)));
    EXPECT_TRUE(Praying());
    // The prayer faces west, over the box and into the hall behind it.
    const Vec3 facing = player().transform.Forward();
    EXPECT_LT(facing.x, -0.99f);
    const Vec3 box = FindByName("Offering box")->transform.Position();
    EXPECT_LT(box.x, player().transform.Position().x);
    EXPECT_LT(std::abs(box.z - player().transform.Position().z), 1.1f) << "the box is straight ahead";

    // The stick does not walk a praying body off, and "Action" again offers nothing more.
    const Vec3 at = player().transform.Position();
    play.Stick({0, 1}, 0.5f);
    EXPECT_LT(glm::distance(player().transform.Position(), at), 0.1f);
    play.Tap("Action");
    EXPECT_EQ(hub().Money(), money - 100);

    // Near the prayer's end the barrier starts, with its notice.
    play.Wait(5.6f);
    const int expected = static_cast<int>(hub().GameTime) + CharacterStatus::kCharmSeconds;
    EXPECT_TRUE(hub().SaisenNG);
    EXPECT_TRUE(status().TimeCharmON);
    EXPECT_NEAR(status().TimeCharmBarrier, expected, 20);
    EXPECT_THAT(play.Texts(), Contains(kBarrierNotice));
    play.Wait(1.5f);
    EXPECT_FALSE(Praying()) << "the prayer ends by itself";
    play.Watch({});
    EXPECT_EQ(claps, 2);
    const int barrier = status().TimeCharmBarrier;

    // A second offering in the same stay takes the money and gives the prayer, but no second barrier.
    WalkAway();
    WalkUpToTheBox();
    ASSERT_TRUE(hub().Action_SaisenON);
    play.Tap("Action");
    EXPECT_EQ(hub().Money(), money - 200);
    EXPECT_TRUE(Praying());
    play.Wait(8);
    EXPECT_FALSE(Praying());
    EXPECT_EQ(status().TimeCharmBarrier, barrier);
    EXPECT_THAT(play.Texts(), Not(Contains(kBarrierNotice)));
    EXPECT_TRUE(hub().EventNoticeTxt.empty());
}

TEST_F(ShrineOffering, LeavingTheBoxTakesTheHintAwayAndNothingIsOfferedWithoutAHundred) {
    WalkUpToTheBox();
    ASSERT_TRUE(hub().Action_SaisenON);
    EXPECT_THAT(play.Texts(), Contains(kHint));
    WalkAway();
    EXPECT_FALSE(hub().Action_SaisenON);
    EXPECT_THAT(play.Texts(), Not(Contains(kHint)));
    // Away from the box, "Action" offers nothing.
    const int money = hub().Money();
    play.Tap("Action");
    EXPECT_EQ(hub().Money(), money);

    for (const int purse : {99, 0}) {
        SCOPED_TRACE(purse);
        SetMoney(purse);
        WalkUpToTheBox();
        EXPECT_FALSE(hub().Action_SaisenON);
        EXPECT_THAT(play.Texts(), Not(Contains(kHint)));
        play.Tap("Action");
        EXPECT_EQ(hub().Money(), purse);
        EXPECT_FALSE(Praying());
        WalkAway();
    }

    // Exactly a hundred is one offering, down to nothing.
    SetMoney(100);
    WalkUpToTheBox();
    ASSERT_TRUE(hub().Action_SaisenON);
    play.Tap("Action");
    EXPECT_EQ(hub().Money(), 0);
    EXPECT_TRUE(Praying());
}

}  // namespace
}  // namespace kiramo
