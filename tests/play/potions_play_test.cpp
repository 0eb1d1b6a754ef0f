#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "characters/character_status.h"
#include "conversation/item_sub.h"
#include "conversation/items/item_manager.h"
#include "core/hub/system_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/animation/animation_player.h"
#include "platform/scene/find.h"
#include "play/playthrough.h"

// The store's two medicines drunk by the town's people, wherever they are and whatever they are doing.
namespace kiramo {
namespace {

class Potions : public testing::Test {
protected:
    Potions() {
        play.NewGame();
        play.Wait(9);  // Until every class is in.
    }

    struct Drinker {
        Ref<CharacterStatus> status;
        Ref<SceneObject> bottle;
        int likingBefore = 0;
    };

    /// Everyone about but the player (or only the one of `only`), each with nothing but a bottle of the catalogue's
    /// `medicine`, thirsty enough to drink it on their next turn.
    std::vector<Drinker> HandOut(std::string_view medicine, int only = -1) {
        const Ref<ItemSub> kind = ItemManager::Instance->ByObjectName(medicine);
        std::vector<Drinker> drinkers;
        for (const Ref<CharacterStatus>& status : FindAll<CharacterStatus>()) {
            if (status->Object().tag == "Player" || !status->Object().Get<CharacterAI>() || status->ID < 1) continue;
            if (only >= 0 && status->ID != only) continue;
            status->items->clear();
            status->AddItem(*kind);
            status->Hungry = 50;
            drinkers.push_back({status, status->items->front()->Object(), LikingOfPlayer(*status)});
        }
        return drinkers;
    }
    int LikingOfPlayer(const CharacterStatus& status) const {
        return (*status.Likability)[static_cast<std::size_t>(SystemManager::Instance->m_CharacterStatus->ID)];
    }

    Playthrough play;
};

TEST_F(Potions, EveryoneWhoDrinksTheFriendshipPotionLikesThePlayerSeventyMoreSeatedBusyOrOutOfSight) {
    // Lunch at the desks, and the end of the day: seated eaters, and students on their way off to clubs and home,
    // near the player and far from it.
    for (const auto& [hour, minute] : {std::pair{12, 40}, std::pair{15, 30}}) {
        SCOPED_TRACE(testing::Message() << hour << ":" << minute);
        play.SetClock(hour, minute);
        play.Wait(2);
        std::vector<Drinker> drinkers = HandOut("Item_FriendshipPotion");
        ASSERT_GT(drinkers.size(), 40u);
        // Every brain has its turn within three seconds; the drink takes three more.
        play.Wait(7);
        int drunk = 0;
        for (const Drinker& drinker : drinkers) {
            if (!drinker.status || !drinker.status->items->empty()) continue;
            ++drunk;
            SCOPED_TRACE(drinker.status->Object().name);
            EXPECT_GE(LikingOfPlayer(*drinker.status) - drinker.likingBefore, 70);
            EXPECT_FALSE(drinker.bottle) << "the empty bottle is thrown away, not left in the hand";
        }
        EXPECT_GT(drunk, 40);
    }
}

TEST_F(Potions, TheConfusionMedicineSoldAtTheStoreMakesTheDrinkerStaggerAndBabble) {
    ASSERT_TRUE(ItemManager::Instance->ByObjectName("Item_ConfusionMedicine"));
    play.SetClock(10, 30);
    play.Wait(2);
    // Those about in the school; then a girl of 1-1 at her desk, for her words to be seen.
    std::vector<Drinker> drinkers = HandOut("Item_ConfusionMedicine");
    play.Wait(7);
    int dizzy = 0;
    for (const Drinker& drinker : drinkers) {
        if (!drinker.status || !drinker.status->items->empty()) continue;
        const Ref<AnimationPlayer> motion = drinker.status->Object().Get<AnimationPlayer>();
        const std::string_view base = motion->StateName(AnimationLayer::Base);
        const std::string_view upper = motion->StateName(AnimationLayer::UpperBody);
        dizzy += base == "walk_poison" || upper == "walk_poison" || upper == "HakutyouAttack_loop";
    }
    EXPECT_GT(dizzy, 10);

    play.Face(2);
    HandOut("Item_ConfusionMedicine", 2);
    const std::vector<std::string> babble = {"Kwepoapipushujiko▽!?", "×◎Pugehiko!?", "Puehi?! Puawepippi!!",
                                             "Fujiko!?"};
    bool babbled = false;
    play.Watch([&] {
        for (const std::string& text : play.Texts()) babbled |= std::ranges::find(babble, text) != babble.end();
    });
    play.Wait(7);
    play.Watch({});
    EXPECT_TRUE(babbled) << "she babbles";
}

}  // namespace
}  // namespace kiramo
