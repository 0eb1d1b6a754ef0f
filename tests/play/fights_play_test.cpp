#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/character_status.h"
#include "characters/controller/character_health.h"
#include "characters/ragdoll/ragdoll_generater.h"
#include "core/hub/system_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/character/abilities/aim_ability.h"
#include "platform/character/character_mover.h"
#include "platform/character/health.h"
#include "platform/character/inventory.h"
#include "platform/scene/find.h"
#include "play/playthrough.h"
#include "support/town_people.h"

// A fight in the town by the player's own punches: a hot-headed neighbour who keeps a slingshot about him takes it out
// and shoots back, and the player's apologies end it. With KIRAMO_SHOTS set to a folder, each step is also written
// there as a picture to look at.
namespace kiramo {
namespace {
using MoveMode = CharacterAI::MoveMode;

/// The grumpy neighbour at the door across from the girl's garden as the town opens.
constexpr int kNeighbour = 101;

class FightsPlay : public testing::Test {
protected:
    FightsPlay() : play({.draw = std::getenv("KIRAMO_SHOTS") != nullptr}) { play.NewGame(); }

    SceneObject& Player() const { return *SystemManager::Instance->m_Character; }
    static bool Contains(const std::vector<std::string>& names, const std::string& name) {
        return std::ranges::find(names, name) != names.end();
    }
    static bool Fighting(const SceneObject& body) {
        const MoveMode mode = body.Get<CharacterAI>()->isMoveMode;
        return mode == MoveMode::Attack || mode == MoveMode::Chase;
    }

    Playthrough play;
};

TEST_F(FightsPlay, AHotHeadedNeighbourHitTakesOutHisSlingshotAndShootsBackUntilThePlayerApologises) {
    SceneObject& him = ActiveBodyOf(kNeighbour);
    Inventory& carried = *him.Get<Inventory>();
    ASSERT_TRUE(carried.Has("SlingShot")) << "he keeps one about him";
    EXPECT_EQ(carried.Primary(), nullptr) << "but does not go about with it in his hand";
    // Out on the pavement beside the player, clear of his garden's hedge.
    him.Get<CharacterMover>()->SetPosition(Player().transform.Position() + Vec3{5, 0, 0});
    play.Wait(0.5f);

    play.Face(kNeighbour);
    play.Stick({0, 0.5f}, 0.3f);
    play.Wait(0.2f);
    play.Tap("Fire");
    play.Wait(0.6f);
    ShotIfAsked(play, "fight-1-hit");
    ASSERT_LT(him.Get<Health>()->CurrentHealth(), him.Get<Health>()->maxHealth) << "the punch landed";

    // Up again, he goes for the player with it.
    const Health& mine = *Player().Get<Health>();
    for (int i = 0; i < 40 && mine.CurrentHealth() >= mine.maxHealth; ++i) play.Wait(0.25f);
    ShotIfAsked(play, "fight-2-shot-at");
    EXPECT_TRUE(Fighting(him)) << "he fights back rather than running";
    ASSERT_NE(carried.Primary(), nullptr);
    EXPECT_EQ(carried.Primary()->name, "SlingShot");
    EXPECT_LT(mine.CurrentHealth(), mine.maxHealth) << "and his shots hit";
    EXPECT_GT(mine.CurrentHealth(), 0) << "a slingshot stings, and no more";

    // Sorry, and sorry again, until he lets it go. He moves about as he fights: the talk menu opens when he is
    // caught before the player.
    int apologies = 0;
    for (int i = 0; i < 16 && Fighting(him); ++i) {
        play.Face(kNeighbour);
        play.Wait(0.2f);
        if (!Contains(play.Controls(), "Talk")) continue;
        play.Tap("Talk");
        if (!Contains(play.Controls(), "TalkApologize")) continue;
        play.Tap("TalkApologize");
        ++apologies;
        play.Wait(0.5f);
    }
    EXPECT_GE(apologies, 1);
    ShotIfAsked(play, "fight-3-apologised");
    EXPECT_FALSE(Fighting(him)) << "apologies end the fight";
    EXPECT_EQ(carried.Primary(), nullptr) << "and the slingshot is put away";
    const float health = mine.CurrentHealth();
    play.Wait(3);
    EXPECT_GE(mine.CurrentHealth(), health) << "nobody shoots any more";

    // Knocked out, he forgets whom he was aiming at.
    ASSERT_TRUE(him.Get<AimAbility>()->target);
    him.Get<Health>()->Kill();
    play.Wait(0.2f);
    EXPECT_FALSE(him.Get<AimAbility>()->target);
}

}  // namespace
}  // namespace kiramo
