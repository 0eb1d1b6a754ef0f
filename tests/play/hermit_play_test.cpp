#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "characters/character_status.h"
#include "characters/controller/generic_anime.h"
#include "characters/controller/seats.h"
#include "characters/controller/sit.h"
#include "content/town/town.h"
#include "conversation/chat_event.h"
#include "conversation/status_manager.h"
#include "core/hub/system_manager.h"
#include "core/text/localize.h"
#include "core/trophies/trophy_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/scene/clock.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_object.h"
#include "play/playthrough.h"
#include "support/town_steps.h"

// Old Roku in his den under the waterway's deck: found by walking up to him and talking, he tells who he is, then asks
// for his lost mochi-chans, then talks as anyone does; and he keeps to his chair, typing, through a day and a night
// and across a save.
namespace kiramo {
namespace {

using testing::Contains;
using testing::Not;

/// Game seconds per second while the clock is hurried through a day: an hour in three seconds.
constexpr float kHurriedClock = 1200;
/// Liking enough for a wave back.
constexpr int kFriendly = 30;

class HermitPlay : public testing::Test {
protected:
    HermitPlay() {
        play.NewGame();
        play.Wait(10);  // He steps from where he stands to his chair and sits down, at the pace of one far away.
    }

    SystemManager& hub() const { return *SystemManager::Instance; }
    CharacterStatus& me() const { return *hub().m_CharacterStatus; }
    static SceneObject& Roku() { return TownSteps::Roku(); }
    static Spot SpotNamed(const std::string& name) { return FindFirst<TownSpots>()->spots.At(name); }
    bool Shown(const std::string& text) const { return std::ranges::count(play.Texts(), text) > 0; }
    static bool Earned(Trophy::ID trophy) { return TrophyManager::Instance()->MissionCheck(trophy); }

    /// In his chair, the chair at the computer, with the typing on his arms.
    static std::string AtTheComputer() {
        SceneObject& roku = Roku();
        const Ref<Sit> sit = roku.Get<Sit>();
        const Ref<GenericAnime> hands = roku.Get<GenericAnime>();
        const Ref<SitObject> chair = sit ? sit->m_SitObject : Ref<SitObject>{};
        if (!sit || !sit->IsActive()) return "not seated";
        if (!chair || chair->Object().name != "Waterway/Den/Seat") return "on another seat";
        if (glm::distance(roku.transform.Position(), CharacterAI::SeatedPlace(*chair)) > 0.2f) return "off the chair";
        if (!hands || !hands->IsActive() || hands->upperBodyState != "pc01") return "not typing";
        return "";
    }

    void WalkUpAndTalk() {
        ASSERT_TRUE(TownSteps::WalkUpToRokuAndTalk(play)) << "walking up, the player never faced him";
    }
    void ExpectFreeToMove() {
        EXPECT_FALSE(hub().isWaitingSentaku);
        EXPECT_EQ(Clock::TimeScale(), 1);
        EXPECT_THAT(play.Controls(), Contains("MoveStick"));
        EXPECT_THAT(play.Controls(), Not(Contains("TalkHello")));
        const Vec3 before = hub().m_Character->transform.Position();
        play.Stick({0, -1}, 0.6f);
        EXPECT_GT(glm::distance(before, hub().m_Character->transform.Position()), 0.3f) << "the player could not walk";
    }

    Playthrough play;
};

TEST_F(HermitPlay, FoundHeSaysWhoHeIsThenAsksForHisMochiThenTalksAsAnyoneDoesAndGoesBackToTyping) {
    ASSERT_EQ(AtTheComputer(), "");

    WalkUpAndTalk();
    EXPECT_TRUE(Shown("Sennin Roku"));
    EXPECT_TRUE(Shown("You found me! I'm Sennin Roku. Not many people come down here."));
    EXPECT_TRUE(Earned(Trophy::ID::FindSenninRoku));
    EXPECT_THAT(play.Controls(), Not(Contains("TalkHello"))) << "his own talk, not the talk menu";
    play.Tap("SerihuOK");
    EXPECT_FALSE(Shown("You found me! I'm Sennin Roku. Not many people come down here."));
    ExpectFreeToMove();

    WalkUpAndTalk();
    EXPECT_TRUE(Shown("I've lost my mochi-chans..."));
    EXPECT_FALSE(TrophyManager::Instance()->MochiCollectRunning);
    play.Tap("OK");
    play.Wait(0.3f);
    EXPECT_TRUE(TrophyManager::Instance()->MochiCollectRunning);
    EXPECT_EQ(Roku().Get<ChatEvent>()->str_Aisatu, "Talk to me when you got them all.");
    EXPECT_TRUE(Shown("Talk to me when you've got them all.")) << "he says it";
    EXPECT_TRUE(Shown(Localize::Instance()->FindKey("MochiCollect"))) << "the event notice";
    ExpectFreeToMove();

    // The quest running and none found: the talk menu, as with anyone. A friend's greeting has him wave back, then
    // type on.
    (*Roku().Get<CharacterStatus>()->Likability)[static_cast<std::size_t>(me().ID)] = kFriendly;
    WalkUpAndTalk();
    ASSERT_THAT(play.Controls(), Contains("TalkHello"));
    play.Tap("TalkHello");
    play.Wait(0.5f);
    EXPECT_EQ(Roku().Get<GenericAnime>()->upperBodyState, "greet_02") << "he waves back";
    play.Wait(6);
    EXPECT_EQ(AtTheComputer(), "");
    ExpectFreeToMove();
}

TEST_F(HermitPlay, HeStaysAtHisComputerTypingThroughADayAndANightAndAfterASave) {
    ASSERT_EQ(AtTheComputer(), "");
    const Vec3 chair = Roku().transform.Position();
    // The player stands by, within sight of him, the whole time.
    const Spot visitor = SpotNamed("Waterway/Den/Visitor");
    play.Place(visitor.position - visitor.Forward() * 1.5f, visitor.yaw);
    hub().GameTimeSpeed = kHurriedClock;
    const int firstDay = hub().day;
    std::vector<std::string> away;
    int looks = 0;
    while (hub().day == firstDay || hub().GameTime < 9 * 3600) {
        play.Wait(0.5f);
        ++looks;
        if (const std::string why = AtTheComputer(); !why.empty())
            away.push_back(fmt::format("day {} {:.0f} s: {}", hub().day, hub().GameTime, why));
    }
    EXPECT_GT(looks, 140) << "looked at him about every ten minutes of the clock";
    EXPECT_THAT(away, testing::IsEmpty());
    const Vec3 now = Roku().transform.Position();
    EXPECT_LT(glm::distance(Vec2{now.x, now.z}, Vec2{chair.x, chair.z}), 0.05f) << "the chair has not moved either";

    play.Tap("Save");
    play.Wait(1);
    play.Restart();
    play.LoadGame();
    play.Wait(10);
    EXPECT_EQ(AtTheComputer(), "");
}

}  // namespace
}  // namespace kiramo
