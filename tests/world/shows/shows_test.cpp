/*
 * Drives two kinds of event trigger, a bear show with its exit doors and a dance floor, by placing
 * bodies inside trigger boxes and letting time run. The fixture supplies what they share: the hub,
 * which holds light, spotlight, music and notices, the trophies, and one kinematic player who
 * starts 50 m off. Walk moves that player and the hub's record of him together. A show then runs
 * on its own timetable, so the seconds between checks add up through a test, and a trigger has to
 * be left before it can be entered anew.
 */
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "characters/character_status.h"
#include "characters/controller/character_health.h"
#include "core/hub/system_manager.h"
#include "core/trophies/trophy_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/character/character_mover.h"
#include "platform/character/health.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/events.h"
#include "platform/scene/scene_object.h"
#include "support/fixtures.h"
#include "world/shows/dance_trigger.h"
#include "world/shows/teddy_show.h"

// The bear show and the dance floor, on a bare stage with the hub, its trophies, a player's body and small bears.
namespace kiramo {
namespace {

class ShowsTest : public EngineTest {
protected:
    ShowsTest()
        : hub(SceneObject::Create("SystemManager").Add<SystemManager>()),
          trophies(SceneObject::Create("TrophyManager").Add<TrophyManager>()) {
        hub->m_CanvasEventNotice = SceneObject::Create("CanvasEventNotice");
        hub->SpotLightShow = SceneObject::Create("SpotLightShow");
        // Dark to begin with, so a test that finds it lit knows the show, or the test itself, has
        // lit it.
        hub->SpotLightShow->SetActive(false);
        player = SceneObject::Create("Player", {0, 0, -50});
        player->tag = "Player";
        player->Add<Collider>(CapsuleShape{0.3f, 1.6f}, Vec3{0, 0.8f, 0});
        player->Add<PhysicsBody>().SetKinematic(true);
    }
    /// The player's body goes to `at`, and the hub sees it there.
    void Walk(const Vec3& at) {
        // Body and cPos go together: the body sets off triggers, while distance checks read the
        // hub. Moving one without the other would have him in two places. Two frames then let the
        // entry or exit be noticed.
        player->transform.SetPosition(at);
        hub->cPos = at;
        RunFrames(2);
    }
    /// A trigger box at the origin, 4 m across, carrying `T`.
    template <class T>
    T& Trigger(const char* name, const Vec3& at = {}) {
        // Raised by 1, half the box's height, so that it stands on the ground at `at` and a body
        // walking at y 0 is inside it.
        SceneObject& box = SceneObject::Create(name, at + Vec3{0, 1, 0});
        box.Add<Collider>(BoxShape{{4, 2, 4}}).SetTrigger(true);
        return box.Add<T>();
    }
    /// A hidden stage bear at `at`: a record for its name, and a health that a blow empties.
    Ref<SceneObject> Bear(const char* name, const Vec3& at) {
        SceneObject& bear = SceneObject::Create(name, at);
        bear.Add<Health>().maxHealth = 10;
        bear.Add<CharacterStatus>().Name = "Bear ";
        bear.Add<Event_TeddyDieNotice>();
        bear.SetActive(false);
        return bear;
    }
    Event_TeddyShowBegin& Show() {
        Event_TeddyShowBegin& show = Trigger<Event_TeddyShowBegin>("House");
        // Both begin points lie at x 5, outside the trigger, which reaches only to x 2, so the
        // bears do not appear inside it.
        show.BeginPointR = SceneObject::Create("R", {5, 1, -3}).transform;
        show.BeginPointL = SceneObject::Create("L", {5, 1, 3}).transform;
        show.TeddyB = Bear("Teddy R", {5, 1, -3});
        show.TeddyP = Bear("Teddy L", {5, 1, 3});
        return show;
    }
    static std::vector<std::string> Names(const std::vector<Ref<SceneObject>>& bears) {
        std::vector<std::string> names;
        for (const Ref<SceneObject>& bear : bears) names.push_back(bear->Get<CharacterStatus>()->Name);
        return names;
    }
    static void KnockOut(const std::vector<Ref<SceneObject>>& bears, std::size_t from) {
        for (std::size_t i = from; i < bears.size(); ++i) bears[i]->Get<Health>()->Kill();
    }
    bool Earned() const { return trophies->MissionCheck(Trophy::ID::Event_TeddyShowClear); }

    Ref<SystemManager> hub;
    Ref<TrophyManager> trophies;
    Ref<SceneObject> player;
};

TEST_F(ShowsTest, WalkingInDimsTheHouseAndBringsThePairsOnNumberedUnderTheSpotlight) {
    Event_TeddyShowBegin& show = Show();
    Walk({0, 0, 0});
    EXPECT_TRUE(show.isShowBegin);
    EXPECT_TRUE(hub->LightChanged);
    EXPECT_EQ(hub->LightChangeColor, (Color{0.2f, 0.2f, 0.2f, 1}));
    // Counted from walking in, pairs come at about 2, 3.5, 5 and 6.5 s. The checks fall near 1.9 s
    // for none, 2.1 s for one pair, 4.1 s for two and 7.3 s for four, and a last look near 10.3 s
    // finds no fifth.
    RunSeconds(1.9f);
    EXPECT_TRUE(show.TeddyBs.empty()) << "the first pair comes 2 s after";
    RunSeconds(0.2f);
    ASSERT_EQ(show.TeddyBs.size(), 1u);
    ASSERT_EQ(show.TeddyPs.size(), 1u);
    EXPECT_FALSE(show.TeddyB->IsActive()) << "the originals stay hidden";
    EXPECT_TRUE(show.TeddyBs[0]->IsActive());
    EXPECT_EQ(show.TeddyPs[0]->transform.Position(), Vec3(5, 1, 3));
    EXPECT_TRUE(show.m_EnemyHealth.empty()) << "the first pair does not count";
    RunSeconds(0.8f);
    EXPECT_TRUE(hub->SpotLightShow->IsActive());
    RunSeconds(1.2f);
    EXPECT_EQ(show.TeddyBs.size(), 2u) << "the next pair about 1.5 s after the first";
    EXPECT_FALSE(show.TeddyShowed);
    RunSeconds(3.2f);
    EXPECT_TRUE(show.TeddyShowed);
    // The two sides are numbered one apart: the pair after the opening one is 1 on the right and 2
    // on the left, the last is 3 and 4. The opening pair keeps the bare name with its trailing
    // space. Three numbered pairs make the six healths counted below.
    EXPECT_EQ(Names(show.TeddyBs), (std::vector<std::string>{"Bear ", "Bear 1", "Bear 2", "Bear 3"}));
    EXPECT_EQ(Names(show.TeddyPs), (std::vector<std::string>{"Bear ", "Bear 2", "Bear 3", "Bear 4"}));
    EXPECT_EQ(show.m_EnemyHealth.size(), 6u);
    RunSeconds(3);
    EXPECT_EQ(show.TeddyBs.size(), 4u) << "no more than three pairs follow";
}

TEST_F(ShowsTest, OnlyTheSixLaterBearsCountAndTheShowClearsOnceThePlayerIsFarAndStartsAgain) {
    Event_TeddyShowBegin& show = Show();
    Walk({0, 0, 0});
    RunSeconds(4);
    ASSERT_FALSE(show.TeddyShowed);
    // He leaves after two pairs, at about 4 s. The show still runs to its fourth pair near 6.5 s
    // and is cleared then, which is why 3.2 s more are run before looking again.
    Walk({0, 0, -40});
    RunSeconds(0.2f);
    EXPECT_EQ(show.TeddyBs.size(), 2u) << "walking away while pairs are still coming clears nothing";
    RunSeconds(3);
    EXPECT_FALSE(show.TeddyShowed) << "cleared as the last pair came, the player being more than 26.5 m off";
    EXPECT_TRUE(show.TeddyBs.empty());
    EXPECT_TRUE(show.m_EnemyHealth.empty());
    EXPECT_FALSE(show.isShowBegin);

    Walk({0, 0, 0});
    RunSeconds(7);
    ASSERT_TRUE(show.TeddyShowed);
    // Index 0 on both sides is the opening pair, which has no place in m_EnemyHealth. The calls
    // below start from index 1, so they knock out the three counted bears of one side and then the
    // three of the other.
    KnockOut({show.TeddyBs[0], show.TeddyPs[0]}, 0);
    RunFrames(2);
    EXPECT_FALSE(Earned()) << "the first pair alone";
    KnockOut(show.TeddyBs, 1);
    RunFrames(2);
    EXPECT_FALSE(Earned()) << "three of six";
    KnockOut(show.TeddyPs, 1);
    RunFrames(2);
    EXPECT_TRUE(Earned());
    EXPECT_TRUE(show.Clear);
}

TEST_F(ShowsTest, TheDoorsDimTheHallAfterDarkAndGiveTheLightAndTheFairgroundMusicBack) {
    hub->skyboxID = 4;
    Trigger<Event_TeddyShowExitLightReset>("Doors", {20, 0, 0});
    Walk({20, 0, 0});
    EXPECT_TRUE(hub->LightChanged);
    EXPECT_EQ(hub->LightChangeColor, (Color{0.7f, 0.7f, 0.7f, 1}));
    hub->SpotLightShow->SetActive(true);
    // He has to step out before the same doors can be entered again. This second crossing finds
    // the light already changed and the spotlight lit, and gives both back.
    Walk({0, 0, -50});
    Walk({20, 0, 0});
    EXPECT_FALSE(hub->LightChanged);
    EXPECT_EQ(hub->LightChangeColor, hub->GetLightTimeColor());
    EXPECT_FALSE(hub->SpotLightShow->IsActive());
    EXPECT_EQ(hub->Sound_BGM_MainID, SystemManager::BGM_MainID::Yuenchi);
}

TEST_F(ShowsTest, AShowLeftByAWarpPutsOutItsSpotlightWithoutDimmingTheTown) {
    hub->skyboxID = 5;
    Event_TeddyShowBegin& show = Show();
    Trigger<Event_TeddyShowExitLightReset>("Doors", {20, 0, 0});
    Walk({0, 0, 0});
    RunSeconds(7);
    ASSERT_TRUE(show.TeddyShowed);
    ASSERT_TRUE(hub->SpotLightShow->IsActive());
    hub->LightChanged = false;  // As a warp leaves it, with the light of the time asked for.
    // He is put 200 m off without passing through the doors at x 20, so the show's clearing has to
    // put out the spotlight without a crossing.
    Walk({0, 0, -200});
    EXPECT_FALSE(show.TeddyShowed);
    EXPECT_FALSE(hub->SpotLightShow->IsActive());
    EXPECT_FALSE(hub->LightChanged) << "no hall light out in the town";
}

/// Someone of the town walking: a body, a brain and a record.
SceneObject& Walker(const char* name, const Vec3& at) {
    SceneObject& body = SceneObject::Create(name, at);
    body.Add<Collider>(CapsuleShape{0.3f, 1.6f}, Vec3{0, 0.8f, 0});
    body.Add<PhysicsBody>().SetKinematic(true);
    body.Add<CharacterMover>();
    body.Add<CharacterStatus>();
    body.Add<CharacterAI>();
    return body;
}

TEST_F(ShowsTest, TheDanceFloorTakesOverWhoeverStepsOnAndPlaysItsSongOnceUntilADancerIsDone) {
    DanceTrigger& floor = Trigger<DanceTrigger>("Floor", {10, 0, 0});
    ASSERT_EQ(DanceTrigger::Instance.Get(), &floor);
    SceneObject& first = Walker("First", {10, 0, 0});
    RunFrames(2);
    const Ref<CharacterAI> brain = first.Get<CharacterAI>();
    EXPECT_FALSE(brain->IsEnabled());
    EXPECT_EQ(brain->DanceTriggerID, floor.Id());
    EXPECT_TRUE(floor.Started);
    ASSERT_EQ(hub->EventNoticeTxt.size(), 1u);
    EXPECT_EQ(hub->EventNoticeTxt[0], fmt::format("{}\n{}", DanceTrigger::kSongTitle, DanceTrigger::kSongCredit));

    Walker("Second", {10, 0, 0.5f});
    RunFrames(2);
    EXPECT_EQ(hub->EventNoticeTxt.size(), 1u) << "the song is not started again";

    // A player coming onto it is left to play.
    SceneObject& played = Walker("Played", {10, 0, 0});
    // The tag is set before a frame has run, so the floor already sees a player when it first
    // notices this body.
    played.tag = "Player";
    RunFrames(2);
    EXPECT_TRUE(played.Get<CharacterAI>()->IsEnabled());
    EXPECT_NE(played.Get<CharacterAI>()->DanceTriggerID, floor.Id());

    // The brain is back on as soon as the event is raised, with no frame between. The floor itself
    // goes during the next frame, so `floor` may be read before that frame but not after it, and
    // the last check asks Instance instead.
    Raise(first, CharacterAI::kDanceEndEvent);
    EXPECT_TRUE(brain->IsEnabled());
    EXPECT_FALSE(floor.Started);
    RunFrames(1);
    EXPECT_FALSE(DanceTrigger::Instance) << "the floor goes with the first dance done";
}

TEST_F(ShowsTest, AFloorStillCarriedDoesNotAnswerForThePutDownOne) {
    DanceTrigger& down = Trigger<DanceTrigger>("Put down");
    SceneObject& carried = SceneObject::Create("Carried");
    // A collider switched off is what marks this floor as carried. It is added after the other one
    // and still does not take over Instance.
    carried.Add<Collider>(BoxShape{{1, 1, 1}}).SetEnabled(false);
    carried.Add<DanceTrigger>();
    EXPECT_EQ(DanceTrigger::Instance.Get(), &down);
    // Nothing is playing: the hub's pause and resume and an end find nothing to stop.
    hub->ShowTpadCanvas(false);
    hub->ShowTpadCanvas(true);
    down.DanceEnd();
    RunFrames(1);
    EXPECT_TRUE(DanceTrigger::Instance) << "an end before any song leaves the floor down";
}

}  // namespace
}  // namespace kiramo
