#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "characters/character_status.h"
#include "content/town/town.h"
#include "conversation/status_manager.h"
#include "core/hub/system_manager.h"
#include "core/trophies/trophy_manager.h"
#include "platform/render/camera.h"
#include "platform/scene/clock.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_object.h"
#include "play/playthrough.h"
#include "support/town_people.h"
#include "support/town_steps.h"
#include "world/minigames/mochi_collection.h"
#include "world/props/chara_move.h"

// Old Roku's lost mochi-chans as a player hunts them: asked for in his den, each found about the town by walking
// into it with the counter at the top of the screen going up, and the reward once he is told they are all found,
// when they come back to hop round him.
namespace kiramo {
namespace {

using testing::Contains;

class MochiQuestPlay : public testing::Test {
protected:
    MochiQuestPlay() : play({.draw = std::getenv("KIRAMO_SHOTS") != nullptr}) {
        play.NewGame();
        play.Wait(10);  // Roku goes from where he stands to his chair.
    }
    SystemManager& hub() const { return *SystemManager::Instance; }
    CharacterStatus& me() const { return *hub().m_CharacterStatus; }
    SceneObject& Player() const { return *hub().m_Character; }
    static SceneObject& Roku() { return TownSteps::Roku(); }
    static MochiManager& Mochis() { return *MochiManager::Instance; }
    static bool Earned(Trophy::ID trophy) { return TrophyManager::Instance()->MissionCheck(trophy); }
    bool Shown(const std::string& text) const { return std::ranges::count(play.Texts(), text) > 0; }
    void Shot(const std::string& name) { ShotIfAsked(play, name); }

    void WalkUpAndTalk() { ASSERT_TRUE(TownSteps::WalkUpToRokuAndTalk(play)); }
    void WalkInto(const Ref<SceneObject>& mochi, float seconds) { TownSteps::WalkInto(play, mochi, seconds); }
    Playthrough play;
};

TEST_F(MochiQuestPlay, TenFoundAboutTheTownCountUpAndRokuPaysForThemAndHasThemHopRoundHim) {
    WalkUpAndTalk();
    play.Tap("SerihuOK");
    play.Stick({0, -1}, 0.6f);
    WalkUpAndTalk();
    play.Tap("OK");
    play.Wait(1);
    ASSERT_EQ(Mochis().Sobjs.size(), 10u) << "out about the town";
    EXPECT_THAT(play.Texts(), Contains("Mochi-chan"));
    EXPECT_THAT(play.Texts(), Contains("/10"));
    Shot("mochi-1-asked");

    const int money = hub().Money();
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const Ref<SceneObject> mochi = Mochis().Sobjs[static_cast<std::size_t>(i)];
        ASSERT_TRUE(mochi && mochi->IsActive());
        // A few steps off, facing it: the player walks the rest.
        const Vec3 at = mochi->transform.Position();
        const Transform& point = *Mochis().SpawnPoints[static_cast<std::size_t>(i)];
        // Off to one side of it, so that the camera over her shoulder sees it.
        const Vec3 from = at + point.Forward() * 2.5f + point.Right() * 1.2f + Vec3{0, 0.2f, 0};
        play.Place(from, glm::degrees(std::atan2(at.x - from.x, at.z - from.z)));
        play.Wait(0.6f);
        if (std::getenv("KIRAMO_SHOTS")) {
            // A look down at it over her shoulder, for the picture, and back.
            play.Look({-60, 40});
            play.Wait(0.3f);
            Shot(fmt::format("mochi-2-found-{}", i));
            play.Look({60, -40});
        }
        WalkInto(mochi, 8);
        EXPECT_FALSE(mochi && mochi->IsActive()) << "walked into it";
        EXPECT_EQ(Mochis().CollectedMochi, i + 1);
        EXPECT_THAT(play.Texts(), Contains(std::to_string(i + 1)));
    }
    Shot("mochi-3-all-found");
    play.Stick({0, -1}, 0.6f);
    EXPECT_FALSE(Earned(Trophy::ID::MochiCollect)) << "not until Roku is told";

    WalkUpAndTalk();
    play.Wait(1);
    EXPECT_TRUE(Earned(Trophy::ID::MochiCollect));
    EXPECT_EQ(hub().Money(), money + ChatLongSetting::kReward);
    EXPECT_TRUE(Shown("Thank you. This is for you."));
    EXPECT_FALSE(TrophyManager::Instance()->MochiCollectRunning);
    ASSERT_EQ(Mochis().Sobjs.size(), 10u);
    for (const Ref<SceneObject>& mochi : Mochis().Sobjs) {
        ASSERT_TRUE(mochi);
        EXPECT_LT(glm::distance(mochi->transform.Position(), Roku().transform.Position()), 3.0f) << "round him";
    }
    // Seen from beside the two of them, while the mochi-chans hop about: clear of both heads, and with her head
    // not in the way of his.
    float nearest = 1e9f, hidden = 1e9f;
    for (int frame = 0; frame < 30; ++frame) {
        play.RunFrames(1);
        const Camera& eye = *Camera::Main();
        const Vec3 lens = eye.GetTransform().Position(), mine = HeadOf(Player()), his = HeadOf(Roku());
        EXPECT_TRUE(InView(eye, mine) && InView(eye, his)) << "frame " << frame;
        nearest = std::min({nearest, glm::distance(lens, mine), glm::distance(lens, his)});
        const Vec3 sight = glm::normalize(his - lens);
        const float along = std::clamp(glm::dot(mine - lens, sight), 0.0f, glm::distance(lens, his));
        hidden = std::min(hidden, glm::distance(mine, lens + sight * along));
    }
    EXPECT_GT(nearest, 1) << "the view is well off both heads";
    EXPECT_GT(hidden, 0.3f) << "her head is not between the view and his";
    EXPECT_THAT(play.Texts(), testing::Not(Contains("/10"))) << "the counter goes";
    Shot("mochi-4-round-roku");
    // Time runs on, and the player walks away from him.
    play.Wait(6);
    EXPECT_EQ(Clock::TimeScale(), 1);
    const Vec3 before = Player().transform.Position();
    play.Stick({0, -1}, 0.6f);
    EXPECT_GT(glm::distance(before, Player().transform.Position()), 0.3f);
}

}  // namespace
}  // namespace kiramo
