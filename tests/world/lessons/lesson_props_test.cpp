/*
 * Tests lesson props through the managers that own them. In the home-economics part the manager
 * revives its fish, kills them at the lesson's end and puts them back on their dishes, and a
 * trophy depends on whether they died by blows or by the lesson. The other parts wipe blackboards,
 * let differently named bodies walk into trophy spots and hand out a copy of a ball. Trophy
 * results are read back from the trophy manager, so that object has to exist before anything can
 * be earned.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/creatures/creatures.h"
#include "content/text_tables.h"
#include "core/hub/system_manager.h"
#include "core/text/localize.h"
#include "core/trophies/trophy_manager.h"
#include "platform/character/character_mover.h"
#include "platform/character/health.h"
#include "platform/physics/collider.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"
#include "support/fixtures.h"
#include "vehicles/jet_pack/fly.h"
#include "world/events/ankou_ai.h"
#include "world/lessons/kateika_manager.h"
#include "world/lessons/pe_lesson_holders.h"
#include "world/lessons/school_itagaki_manager.h"
#include "world/lessons/taiiku_run_trophy_trigger.h"

// The lesson props on a bare stage: the home-economics room's anglerfish, revived, fought and laid back on their
// dishes; the blackboards wiped; the basketball class's ball handed out.
namespace kiramo {
namespace {

// Three dishes, 1.5 apart, each with a fish as its child. The manager's list follows the same
// order, so fish n belongs on "Dish n".
class HomeEconomics : public EngineTest {
protected:
    HomeEconomics() {
        SceneObject::Create("SystemManager").Add<SystemManager>();
        trophies = SceneObject::Create("TrophyManager").Add<TrophyManager>();
        SceneObject& floor = SceneObject::Create("Floor", {0, -0.5f, 0});
        floor.Add<Collider>(BoxShape{{20, 1, 20}});
        SceneObject& room = SceneObject::Create("KateikaManager");
        room.Add<Collider>(BoxShape{{10, 3, 10}}).SetTrigger(true);
        manager = room.Add<KateikaManager>();
        for (int n = 0; n < 3; ++n) {
            SceneObject& dish = SceneObject::Create("Dish " + std::to_string(n), {n * 1.5f, 0, 0});
            dish.Add<Collider>(BoxShape{{0.3f, 0.02f, 0.3f}}, Vec3{0, 0.01f, 0});
            SceneObject& fish = Creatures::BuildAnglerfish("Ankou " + std::to_string(n));
            // Keeps the local pose, so the fish's place is then set relative to its dish and not
            // to the room.
            fish.SetParent(dish, Keep::LocalPose);
            fish.transform.SetLocalPosition(kOnDish);
            manager->Ankous.push_back(fish);
        }
        // The fish are in the list before these first frames, in which the manager and the fish
        // start up.
        RunFrames(2);
    }

    // Expects n to be inside the list and the fish to have a Health; neither is checked.
    Health& HealthOf(int n) { return *manager->Ankous[static_cast<std::size_t>(n)]->Get<Health>(); }
    /// Beaten as by a blow: the fish finds itself dead in its next steps.
    void Beat(int n) {
        HealthOf(n).Damage(1000, {}, {});
        RunFrames(2);
    }
    // Asks the trophy manager and not the manager's own flag, so a test can tell "cleared" from
    // "trophy given".
    bool Earned() const { return trophies->MissionCheck(Trophy::ID::Event_Ankou); }

    static constexpr Vec3 kOnDish{0, 0.012f, 0};
    Ref<TrophyManager> trophies;
    Ref<KateikaManager> manager;
};

TEST_F(HomeEconomics, TheTrophyComesWithTheLastFishBeatenAfterALessonBeganAndNotBefore) {
    // Begins a lesson: the fish are alive and their deaths count from here on.
    manager->AnkouLifeReset();
    RunFrames(2);
    // The first and the last down, the middle one still alive: not yet.
    Beat(0);
    // Taking the last in the list before the middle one shows that all the fish are looked at, not
    // just the final one.
    Beat(2);
    EXPECT_FALSE(manager->CheckClear(KateikaManager::EventName::Ankou)) << "the middle one still lives";
    EXPECT_FALSE(manager->AnkouClearFlag);
    EXPECT_FALSE(Earned());
    Beat(1);
    EXPECT_TRUE(manager->AnkouClearFlag);
    EXPECT_TRUE(Earned());
    // The same dead fish do not clear another event; CheckClear answers for the event it is asked
    // about.
    EXPECT_FALSE(manager->CheckClear(KateikaManager::EventName::Fugu)) << "another lesson's fish";
}

TEST_F(HomeEconomics, TheLessonsEndKillsTheFishItselfWhichCountsForNothingUntilTheNextLesson) {
    // The first lesson's fish swim off their dishes; the end of lesson lays them back, dead.
    SceneObject& loose = *manager->Ankous[1];
    // Off its dish and turned, so coming back needs the parent as well as the local place to be
    // restored.
    loose.SetParent({});
    loose.transform.SetPose({5, 0.5f, 5}, FromEuler(0, 70, 0));
    manager->AnkouCookSet();
    RunFrames(3);
    for (int n = 0; n < 3; ++n) EXPECT_LE(HealthOf(n).CurrentHealth(), 0) << n;
    // This flag marks the deaths as the lesson's own. While it is set they do not clear the event,
    // and the next AnkouLifeReset takes it down.
    EXPECT_TRUE(manager->AnkouInstantDeath);
    EXPECT_FALSE(manager->AnkouClearFlag);
    EXPECT_FALSE(Earned()) << "killed by the lesson, not by fighting";
    EXPECT_EQ(loose.Parent()->name, "Dish 1") << "back on its dish";
    EXPECT_NEAR(glm::distance(loose.transform.LocalPosition(), kOnDish), 0, 0.05f);

    // The next lesson brings them back to life, and they take blows again.
    manager->AnkouLifeReset();
    RunFrames(2);
    EXPECT_FALSE(manager->AnkouInstantDeath);
    for (int n = 0; n < 3; ++n) {
        // Both are needed for a fish that can be fought again: full health, and a brain that no
        // longer takes itself for dead.
        EXPECT_EQ(HealthOf(n).CurrentHealth(), HealthOf(n).maxHealth) << n;
        EXPECT_FALSE(manager->Ankous[static_cast<std::size_t>(n)]->Get<AnkouAI>()->isDie) << n;
    }
    for (int n = 0; n < 3; ++n) Beat(n);
    // The same fish that died uncounted a lesson ago now earn the trophy, so neither the old
    // deaths nor the flag linger.
    EXPECT_TRUE(Earned());
}

TEST_F(HomeEconomics, AFishThatPerchedOnAHeadComesBackToItsDishWaitingForANewTouch) {
    SceneObject& pupil = SceneObject::Create("Pupil", {0, 0.2f, 0});
    // Tagged like the town's people, as the one whose head the fish settles on.
    pupil.tag = "Character 1";
    AnkouAI& brain = *manager->Ankous[0]->Get<AnkouAI>();
    brain.Target = pupil;
    brain.EatHeadCheck(false);
    ASSERT_EQ(brain.isMode, AnkouAI::Mode::EatHead);
    // While it sits on a head its touch sphere is off. The asserts make sure the reset below has
    // something to undo.
    ASSERT_FALSE(brain.m_SphereCollider->IsEnabled());

    manager->AnkouLifeReset();
    RunFrames(2);
    EXPECT_EQ(manager->Ankous[0]->Parent()->name, "Dish 0");
    EXPECT_FALSE(brain.Target) << "it forgets whom it sat on";
    EXPECT_EQ(brain.isMode, AnkouAI::Mode::None);
    EXPECT_TRUE(brain.m_SphereCollider->IsEnabled()) << "and feels a touch again";
    EXPECT_FALSE(brain.m_BoxCollider->IsTrigger()) << "and takes blows";
    // The three colliders change roles together: the sphere feels a touch, the solid box takes
    // blows, and the capsule is off while the fish waits.
    EXPECT_FALSE(brain.m_CapsuleCollider->IsEnabled());
}

TEST_F(HomeEconomics, AFishThatNeverWokeStopsTheLessonsEndThere) {
    // A fish that has not woken yet, second in the row.
    SceneObject& sleeper = Creatures::BuildAnglerfish("Sleeper");
    // Started is what the manager looks at, so clearing it makes this fish count as not yet awake.
    sleeper.Get<AnkouAI>()->Started = false;
    manager->Ankous.insert(manager->Ankous.begin() + 1, sleeper);
    // The fixture has already run the manager's first frame, so it is called again to take in the
    // longer list.
    manager->OnFirstFrame();
    manager->AnkouCookSet();
    RunFrames(2);
    EXPECT_LE(HealthOf(0).CurrentHealth(), 0);
    // The list is now fish 0, the sleeper, fish 1 and fish 2. The walk ends at the sleeper, so
    // indices 2 and 3 stay alive while index 0, before it, dies.
    EXPECT_GT(HealthOf(2).CurrentHealth(), 0) << "those after it keep their state";
    EXPECT_GT(HealthOf(3).CurrentHealth(), 0);
}

TEST_F(HomeEconomics, EachSetOfCutleryShowsAndHidesAsOne) {
    for (auto* list : {&manager->KnifeFork, &manager->Hashi, &manager->Spoon})
        for (int n = 0; n < 2; ++n) list->push_back(SceneObject::Create("Piece"));
    // One piece is hidden beforehand, so hiding meets a mixed set, and showing has to bring back
    // this piece too.
    manager->Hashi[1]->SetActive(false);
    manager->HashiVisible(false);
    EXPECT_FALSE(manager->Hashi[0]->IsActive());
    EXPECT_FALSE(manager->Hashi[1]->IsActive());
    EXPECT_TRUE(manager->KnifeFork[0]->IsActive()) << "the other sets are left alone";
    manager->HashiVisible(true);
    EXPECT_TRUE(manager->Hashi[0]->IsActive() && manager->Hashi[1]->IsActive());
    // The fish are hidden but stay in the list, which is why they can still be asked here.
    manager->AnkouDelete();
    for (const Ref<SceneObject>& fish : manager->Ankous) EXPECT_FALSE(fish->IsActive());
}

class LessonBoards : public EngineTest {};

TEST_F(LessonBoards, WipingABoardHidesItsShownPiecesOnly) {
    SchoolItagakiManager& boards = SceneObject::Create("SchoolItagakiManager").Add<SchoolItagakiManager>();
    // Builds a board whose pieces sit two levels down, as the chalk under each line. The first
    // `shown` pieces are active and the rest hidden: 2 and 1 give two visible out of three. The
    // return type is written out so that the object itself comes back and not a copy.
    const auto board = [](const char* name, int shown, int hidden) -> SceneObject& {
        SceneObject& group = SceneObject::Create(name);
        for (int n = 0; n < shown + hidden; ++n) {
            SceneObject& line = group.AddChild("Line").AddChild("Chalk");
            line.Add<Model>();
            line.SetActive(n < shown);
        }
        return group;
    };
    boards.Itagaki_Kokugo = board("Kokugo", 2, 1);
    boards.Itagaki_Eigo = board("Eigo", 3, 0);
    boards.Itagaki_Sugaku = board("Sugaku", 0, 2);
    const auto shownOn = [](const Ref<SceneObject>& group) {
        int shown = 0;
        // Active pieces are counted under the whole board, at whatever depth they sit.
        for (const Ref<Model>& piece : group->GetAllInChildren<Model>()) shown += piece->Object().IsActive() ? 1 : 0;
        return shown;
    };
    boards.ResetKokugo();
    EXPECT_EQ(shownOn(boards.Itagaki_Kokugo), 0);
    EXPECT_EQ(shownOn(boards.Itagaki_Eigo), 3) << "the other boards keep their writing";
    boards.ResetAll();
    EXPECT_EQ(shownOn(boards.Itagaki_Eigo), 0);
    // Wiping hides pieces without removing them: both hidden ones are still found when inactive
    // objects are included.
    EXPECT_EQ(boards.Itagaki_Sugaku->GetAllInChildren<Model>(Search::IncludeInactive).size(), 2u);
}

class PeSpots : public EngineTest {
protected:
    PeSpots() {
        // The text tables are loaded before the trophy manager is made.
        LoadTextTables(SceneObject::Create("Localize").Add<Localize>());
        SceneObject::Create("SystemManager").Add<SystemManager>();
        trophies = SceneObject::Create("TrophyManager").Add<TrophyManager>();
        SceneObject& ground = SceneObject::Create("Ground", {0, -0.5f, 0});
        ground.Add<Collider>(BoxShape{{40, 1, 40}});
    }
    /// A lesson's spot over the ground at x 10, and a body of that name walked into it; whether it earned `trophy`.
    bool EarnsThere(const std::string& name, Trophy::ID spot, Trophy::ID trophy, bool flying = false) {
        SceneObject& box = SceneObject::Create("Spot", {10, 1, 0});
        // The volume covers x 8 to 12, so the body waits outside at 0 and enters when it is moved
        // to 10.
        box.Add<Collider>(BoxShape{{4, 3, 4}}).SetTrigger(true);
        box.Add<TaiikuRunTrophyTrigger>().m_trophy = spot;
        SceneObject& body = SceneObject::Create(name, {0, 0, 0});
        body.tag = "Player";
        CharacterMover& mover = body.Add<CharacterMover>();
        Fly& fly = body.Add<Fly>();
        RunFrames(2);
        // Flight begins before the move, so the body is already flying when it meets the spot.
        if (flying) mover.TryStartAbility(fly);
        mover.SetPosition({10, 0, 0});
        RunFrames(3);
        const bool earned = trophies->MissionCheck(trophy);
        // The answer is read first; then both objects go, with a frame for their removal, so the
        // next case does not meet an old spot or body.
        Destroy(body);
        Destroy(box);
        RunFrames(1);
        return earned;
    }
    Ref<TrophyManager> trophies;
};

TEST_F(PeSpots, EachSpotCountsOnlyTheBodyDressedForItsLesson) {
    using ID = Trophy::ID;
    // The first three bodies wear another lesson's clothes and earn nothing. The other four suit
    // their spot, two of them the same marathon, so a spot can accept more than one body.
    const struct {
        const char* body;
        ID spot;
        bool earns;
    } cases[] = {
        {"MobGirl_Hakutyou(Player(Clone)", ID::Jugyou_Taiiku_Marathon, false},
        {"mirekaItokoBody(Clone)", ID::Jugyou_Taiiku_Swim, false},
        {"Jaji_otoko(Player(Clone)", ID::Jugyou_Taiiku_Ballet, false},
        {"Jaji_otoko(Player(Clone)", ID::Jugyou_Taiiku_Marathon, true},
        {"MobGirlGymCloth(Player(Clone)", ID::Jugyou_Taiiku_Marathon, true},
        {"MobMan_Hakutyou2(Player(Clone)", ID::Jugyou_Taiiku_Ballet, true},
        {"Girl_SwimSchool(Player(Clone)", ID::Jugyou_Taiiku_Swim, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        // Cleared before each case, since a trophy once earned stays earned: the second marathon
        // body would otherwise pass on the first one's result.
        for (Trophy& trophy : trophies->trophys) trophy.Clear = false;
        EXPECT_EQ(EarnsThere(c.body, c.spot, c.spot), c.earns);
    }
    // The last case above earned the swimming trophy, so it is cleared again before the flight is
    // expected to earn nothing.
    for (Trophy& trophy : trophies->trophys) trophy.Clear = false;
    EXPECT_FALSE(EarnsThere("swim_otoko(Player(Clone)", ID::Jugyou_Taiiku_Swim, ID::Jugyou_Taiiku_Swim, true))
        << "flown in with the jet pack";
    // The same body and spot without the flight, which shows that the refusal before came from
    // flying and not from the name.
    EXPECT_TRUE(EarnsThere("swim_otoko(Player(Clone)", ID::Jugyou_Taiiku_Swim, ID::Jugyou_Taiiku_Swim));
    EXPECT_FALSE(EarnsThere("Jaji_otoko(Player(Clone)", ID::Event_Ankou, ID::Event_Ankou)) << "no lesson's trophy";
}

class PeHolders : public EngineTest {};

TEST_F(PeHolders, TheBasketballClassHandsOutACopyOfItsBall) {
    BasketManager& basket = SceneObject::Create("BasketManager").Add<BasketManager>();
    SceneObject& ball = SceneObject::Create("BasketBall", {3, 0.12f, 0});
    basket.BasketBall = ball;
    SceneObject& hand = SceneObject::Create("Hand", {1, 1, 1});
    // Makes the copy a child of the given transform; the original is only the pattern and keeps
    // its own place.
    basket.Add(hand.transform);
    ASSERT_EQ(hand.ChildCount(), 1);
    // Searched for and not compared, so a suffix on the copy's name does not matter.
    EXPECT_NE(hand.Child(0).name.find("BasketBall"), std::string::npos);
    EXPECT_TRUE(ball.IsActive()) << "the ball itself stays where it is";
    EXPECT_EQ(BasketManager::Instance.Get(), &basket);
}

}  // namespace
}  // namespace kiramo
