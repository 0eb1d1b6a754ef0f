/*
 * Sets the hub's clock and player position by hand, asks an event manager to check them, and runs
 * simulated time while the people or creatures come in. Times are seconds since midnight, so 72000
 * is 20:00. What came out is read from the manager's lists, and notices from the hub's queue. A
 * trophy is granted by a poll tied to frame slots, so a kill must be followed by a pass through
 * the slots before the trophy is looked for. The riding club is driven by its hours alone, through
 * CheckHours.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "conversation/chat_event.h"
#include "core/game_layers.h"
#include "core/hub/system_manager.h"
#include "core/trophies/trophy_manager.h"
#include "npc/character_ai_sub_trigger.h"
#include "platform/character/health.h"
#include "platform/character/rideable_object.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "support/fixtures.h"
#include "world/events/beach_party.h"
#include "world/events/event_convention.h"
#include "world/events/riding_club.h"
#include "world/events/ufo_manager.h"
#include "world/events/waterway_skeletons.h"

// The rules of the beach party, the UFO's night, the waterway's skeletons and the riding club's horses, on a bare
// stage with a hub, its trophies and small stand-ins for the people.
namespace kiramo {
namespace {

constexpr const char* kPersonPath = "Test/person";
constexpr const char* kHorsePath = "Test/horse";

class EveningEventsTest : public EngineTest {
protected:
    EveningEventsTest()
        : hub(SceneObject::Create("SystemManager").Add<SystemManager>()),
          trophies(SceneObject::Create("TrophyManager").Add<TrophyManager>()) {
        hub->CharacterEnemy = SceneObject::Create("CharacterEnemy");
        // A notice on screen already, so that the events' notices wait in the queue, where they can be read.
        hub->m_CanvasEventNotice = SceneObject::Create("CanvasEventNotice");
        // The templates carry just what the tests use: a Health that can be killed and polled, a
        // ChatEvent that takes a greeting, and for horses the riding flag.
        Templates::Register(kPersonPath, [](SceneObject& person) {
            person.Add<Health>().maxHealth = 10;
            person.Add<ChatEvent>();
        });
        Templates::Register(kHorsePath, [](SceneObject& horse) { horse.Add<RideableObject>(); });
    }
    /// Runs a check at `time` with the player at `at`, as the dispatcher does, then a cycle of frame slots.
    template <class Manager>
    void Check(Manager& manager, float time, const Vec3& at = {}) {
        hub->GameTime = time;
        hub->Mx = at.x;
        hub->My = at.y;
        hub->Mz = at.z;
        manager.CharacterBeginCheck();
        // People come in over time, not at once: the party of twelve is still incomplete after 0.4
        // seconds but whole after this wait. Shortening it would let a test count a half-filled
        // list.
        RunSeconds(1.2f);
    }
    /// Each frame slot once, so that a clear poll's slots come round.
    void EverySlot() {
        for (int slot = 0; slot <= 30; ++slot) {
            *SystemManager::FrameCnt = slot;
            RunFrames(1);
        }
    }
    bool Posted(std::string_view notice) const {
        for (const std::string& text : hub->EventNoticeTxt)
            if (text.starts_with(notice)) return true;
        return false;
    }
    Ref<SystemManager> hub;
    Ref<TrophyManager> trophies;
};

TEST(EventPlaces, EachTestsItsOwnBoxStrictly) {
    // Most misses change one coordinate of a hit, which shows that each axis is tested: {177, 0.3,
    // -260} fails by x alone, and {291, 1.4, 60} by height alone.
    const struct {
        bool (*test)(float, float, float);
        Vec3 at;
        bool in;
    } cases[] = {
        {BeachBBQManager::OnBeach, {30, 0.3f, -260}, true},
        {BeachBBQManager::OnBeach, {30, 0.3f, -200}, false},
        {BeachBBQManager::OnBeach, {177, 0.3f, -260}, false},
        {BeachBBQManager::OnBeach, {30, -1, -357}, false},
        {SuiroGaikotuManager::InWaterway, {291, 0.1f, 60}, true},
        {SuiroGaikotuManager::InWaterway, {291, 1.4f, 60}, false},
        {SuiroGaikotuManager::InWaterway, {270, 0.1f, 60}, false},
        {SuiroGaikotuManager::InWaterway, {291, 0.1f, 95}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.test(c.at.x, c.at.y, c.at.z), c.in) << c.at.x << ", " << c.at.y << ", " << c.at.z;
}

TEST_F(EveningEventsTest, TheUfoIsOutFromJustAfterEightTillThreeAndItsTrophyFallsWithIt) {
    UFOManager& manager = SceneObject::Create("UFOManager").Add<UFOManager>();
    SceneObject& ufo = SceneObject::Create("UFO", {0, 30, 0});
    ufo.SetParent(hub->CharacterEnemy);
    ufo.Add<Health>().maxHealth = 1200;
    ufo.SetActive(false);
    manager.UFOObj = ufo;
    // With a single point the random choice has one outcome, so the exact position can be checked
    // below.
    manager.UFO_RandomPoint = {SceneObject::Create("Point", {100, 20, -50}).transform};

    // The hours run over midnight, from after 72000 until before 10800, so a plain test between a
    // lower and an upper bound would never hold. The checks stand one second to either side of
    // each edge.
    Check(manager, 72000);
    EXPECT_FALSE(manager.Showed) << "not yet at 20:00 itself";
    Check(manager, 72001);
    ASSERT_TRUE(manager.Showed);
    EXPECT_TRUE(ufo.IsActive());
    EXPECT_EQ(ufo.transform.Position(), Vec3(100, 20, -50)) << "at its point";
    EXPECT_TRUE(Posted(UFOManager::kNotice));
    Check(manager, 10799);
    EXPECT_TRUE(manager.Showed) << "still out at 02:59";

    // The poll does three things when it finds the UFO down: it grants the trophy, sets GameClear
    // and switches the manager off, so that it stops polling.
    ufo.Get<Health>()->Kill();
    EverySlot();
    EXPECT_TRUE(trophies->MissionCheck(Trophy::ID::Event_UFO));
    EXPECT_TRUE(manager.GameClear);
    EXPECT_FALSE(manager.IsEnabled());

    // The check is called directly, so it still puts the UFO away at 03:00 although the manager is
    // disabled. The health list is emptied with it, leaving the poll nothing from the past night.
    Check(manager, 10800);
    EXPECT_FALSE(manager.Showed);
    EXPECT_FALSE(ufo.IsActive());
    EXPECT_TRUE(manager.m_Health.empty());

    // The next night the wreck comes back with its trophy earned: no notice, and its poll stays off.
    hub->EventNoticeTxt.clear();
    Check(manager, 80000);
    EXPECT_TRUE(manager.Showed);
    EXPECT_FALSE(Posted(UFOManager::kNotice));
    EXPECT_FALSE(manager.IsEnabled());
}

TEST_F(EveningEventsTest, WithTheEnemiesOffTheUfoAndTheSkeletonsStayAwayAndTryAgainLater) {
    UFOManager& ufoManager = SceneObject::Create("UFOManager").Add<UFOManager>();
    SceneObject& ufo = SceneObject::Create("UFO");
    ufo.SetParent(hub->CharacterEnemy);
    ufo.Add<Health>().maxHealth = 1200;
    ufoManager.UFOObj = ufo;
    ufoManager.UFO_RandomPoint = {SceneObject::Create("Point", {5, 20, 5}).transform};
    SuiroGaikotuManager& skeletons = SceneObject::Create("SuiroGaikotuManager").Add<SuiroGaikotuManager>();
    skeletons.HoneoName = {kPersonPath, kPersonPath};
    const Vec3 inCanal{291, 0.1f, 60};

    // The holder of the enemies is switched off, while the hour and the place are right for both
    // events. Nothing else can then be the reason that they stay away.
    hub->CharacterEnemy->SetActive(false);
    Check(ufoManager, 80000);
    Check(skeletons, 80000, inCanal);
    EXPECT_FALSE(ufoManager.Showed);
    EXPECT_FALSE(skeletons.Showed);
    EXPECT_TRUE(skeletons.HoneoObj.empty());
    EXPECT_FALSE(Posted(UFOManager::kNotice));

    // A refused check must leave Showed false. Were it set, this second check with the same time
    // and place would take the event as already out and bring nobody.
    hub->CharacterEnemy->SetActive(true);
    Check(ufoManager, 80000);
    Check(skeletons, 80000, inCanal);
    EXPECT_TRUE(ufoManager.Showed);
    EXPECT_TRUE(skeletons.Showed);
}

TEST_F(EveningEventsTest, TheWaterwaySkeletonsComeOnceAndBothDownEarnTheirTrophy) {
    SuiroGaikotuManager& manager = SceneObject::Create("SuiroGaikotuManager").Add<SuiroGaikotuManager>();
    // The same template named twice gives two skeletons.
    manager.HoneoName = {kPersonPath, kPersonPath};
    manager.ParentTrm = hub->CharacterEnemy->AddChild("Parent").transform;
    manager.HoneoPoints = {SceneObject::Create("Home 1", {280, 0, 50}).transform,
                           SceneObject::Create("Home 2", {300, 0, 80}).transform};

    // At 01:00, with x and z inside the waterway, the height of 2.3 alone keeps them away.
    Check(manager, 3600, {291, 2.3f, 60});
    EXPECT_FALSE(manager.Showed) << "up on the walk";
    Check(manager, 3600, {291, 0.1f, 60});
    ASSERT_EQ(manager.HoneoObj.size(), 2u);
    ASSERT_EQ(manager.m_EnemyHealth.size(), 2u);
    EXPECT_EQ(manager.HoneoObj[0]->Parent(), manager.ParentTrm->Object());
    Check(manager, 3600, {291, 0.1f, 60});
    EXPECT_EQ(manager.HoneoObj.size(), 2u) << "once";

    // A full pass of slots after the first kill shows that the trophy is withheld because one
    // still lives, not because the poll has yet to run.
    manager.m_EnemyHealth[0]->Kill();
    EverySlot();
    EXPECT_FALSE(trophies->MissionCheck(Trophy::ID::SuiroGaikotu));
    manager.m_EnemyHealth[1]->Kill();
    EverySlot();
    EXPECT_TRUE(trophies->MissionCheck(Trophy::ID::SuiroGaikotu));
    EXPECT_TRUE(manager.HoneoGoldClear);
    EXPECT_FALSE(manager.IsEnabled());

    // The hide puts each back home and hidden, and keeps them for another show.
    manager.CharacterHide();
    EXPECT_FALSE(manager.Showed);
    EXPECT_TRUE(manager.m_EnemyHealth.empty());
    EXPECT_EQ(manager.HoneoObj.size(), 2u);
}

TEST_F(EveningEventsTest, TheClubsHorsesComeOutInItsHoursAndOnlyRiddenOnesOutlastThem) {
    RidingClubManager& club = SceneObject::Create("RidingClubManager").Add<RidingClubManager>();
    club.HorseFilePath = kHorsePath;
    for (int i = 0; i < 3; ++i)
        club.Point_Horse.push_back(SceneObject::Create("Point", {static_cast<float>(i) * 3, 0, 0}).transform);

    // One second before 15:00, with four seconds of waiting, so that a horse wrongly called out
    // would have time to appear. Unlike the UFO's start, the club's includes its first second:
    // 54000 itself opens it.
    club.CheckHours(53999);
    RunSeconds(4);
    EXPECT_TRUE(club.HorseS.empty()) << "before 15:00";
    club.CheckHours(54000);
    // The first horse comes without a full second's wait, and the others follow a second apart:
    // one by 0.5 seconds, three by 3.5.
    RunSeconds(0.5f);
    EXPECT_EQ(club.HorseS.size(), 1u) << "one a second";
    RunSeconds(3);
    ASSERT_EQ(club.HorseS.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(club.HorseS[i]->Parent(), club.Point_Horse[i]->Object());
    club.CheckHours(60000);
    RunSeconds(2);
    EXPECT_EQ(club.HorseS.size(), 3u) << "only one lot in the hours";

    // With the first and third ridden, the second is the one answer left. Once it is ridden too,
    // the search gives an empty reference, which a caller has to test before use.
    club.HorseS[0]->Get<RideableObject>()->isRiding = true;
    club.HorseS[2]->Get<RideableObject>()->isRiding = true;
    EXPECT_EQ(club.SearchHorse().Get(), club.HorseS[1]->Get<RideableObject>().Get());
    club.HorseS[1]->Get<RideableObject>()->isRiding = true;
    EXPECT_FALSE(club.SearchHorse()) << "every horse ridden";

    club.HorseS[1]->Get<RideableObject>()->isRiding = false;
    // This reference is kept to watch the horse's end: it turns false once the object is
    // destroyed, which the list could not show, as the horse is taken out of it.
    const Ref<SceneObject> free = club.HorseS[1];
    club.CheckHours(64800);
    RunFrames(1);
    EXPECT_FALSE(free);
    EXPECT_EQ(club.HorseS.size(), 2u) << "the ridden ones stay out";
    // Showed stays true while ridden horses remain, so a later check still has them to clear. At
    // 70000 nobody rides, and the last two go.
    EXPECT_TRUE(club.Showed);
    for (const Ref<SceneObject>& horse : club.HorseS) horse->Get<RideableObject>()->isRiding = false;
    club.CheckHours(70000);
    EXPECT_TRUE(club.HorseS.empty());
    EXPECT_FALSE(club.Showed);
}

// Adds a beach party with twelve places and one parasol set, its people coming from a single
// template that serves all three paths.
class BeachPartyTest : public EveningEventsTest {
protected:
    BeachPartyTest() : party(SceneObject::Create("BeachBBQManager").Add<BeachBBQManager>()) {
        party->ManTankFilePath = party->ManLightFilePath = party->WomanFilePath = kPersonPath;
        for (int k = 0; k < 12; ++k)
            party->HumanTrm.push_back(
                SceneObject::Create("Point", {static_cast<float>(k), 0.2f, -260}, FromEuler(0, 30, 0)).transform);
        SceneObject& parasol = SceneObject::Create("ParasolSet", {-10, 0.2f, -258});
        parasol.SetActive(false);
        party->ParasolSet.push_back(parasol);
        // The home position and rotation go into lists parallel to ParasolSet, so an index must
        // mean the same set in all three. A show puts the set back from them.
        party->ParasolSetPos.push_back(parasol.transform.Position());
        party->ParasolSetRotate.push_back(parasol.transform.Rotation());
    }
    Ref<BeachBBQManager> party;
};

TEST_F(BeachPartyTest, TwelvePeopleCopiedFromThreeTemplatesGreetByTheirRowAndTheLastOneDownEarnsTheTrophy) {
    Check(*party, 63000, {30, 0.3f, -255});
    EXPECT_FALSE(party->Showed) << "not yet at 17:30 itself";
    // The hour is right but z is -200, outside the beach's box. The notice depends on the hour
    // alone, the people on the player's place as well.
    Check(*party, 63500, {30, 0.3f, -200});
    EXPECT_TRUE(Posted(BeachBBQManager::kNotice)) << "wherever the player is";
    EXPECT_FALSE(party->Showed) << "off the sand";

    party->ParasolSet[0]->transform.SetPosition({0, 5, 0});
    Check(*party, 63600, {30, 0.3f, -255});
    ASSERT_TRUE(party->Showed);
    ASSERT_EQ(party->Human.size(), 12u);
    EXPECT_TRUE(party->ParasolSet[0]->IsActive());
    EXPECT_EQ(party->ParasolSet[0]->transform.Position(), Vec3(-10, 0.2f, -258)) << "back where it stood";
    // People stand in rows of three, and k / 3 gives the row: person 7 is in row 2 and says the
    // third entry. The empty first entry keeps the index in step, as the first row's greeting is
    // not compared.
    const std::string greetings[] = {"", "嘿嘿，好开心啊！", "阿嘻嘻!", "哎呀呀"};
    for (std::size_t k = 0; k < 12; ++k) {
        SceneObject& person = *party->Human[k];
        EXPECT_TRUE(person.IsActive());
        EXPECT_EQ(person.transform.Position(), party->HumanTrm[k]->Position());
        EXPECT_EQ(person.tag, "Character 1") << "friendly fire is on";
        if (k >= 3) {
            EXPECT_EQ(person.Get<ChatEvent>()->str_Aisatu, greetings[k / 3]) << k;
        }
    }
    EXPECT_EQ(party->m_EnemyHealth.size(), 12u);

    // Person 0 is left for last, so a poll that judged by the later entries alone would grant the
    // trophy too soon.
    for (std::size_t k = 1; k < 12; ++k) party->m_EnemyHealth[k]->Kill();
    EverySlot();
    EXPECT_FALSE(trophies->MissionCheck(Trophy::ID::Event_PartyPeople));
    party->m_EnemyHealth[0]->Kill();
    EverySlot();
    EXPECT_TRUE(trophies->MissionCheck(Trophy::ID::Event_PartyPeople));
    EXPECT_TRUE(party->Clear);

    // After 21:00 the people go, the parasol stays; the next evening posts no second notice.
    const Ref<SceneObject> first = party->Human[0];
    Check(*party, 75601);
    EXPECT_FALSE(party->Showed);
    EXPECT_FALSE(first);
    EXPECT_TRUE(party->Human.empty());
    EXPECT_TRUE(party->ParasolSet[0]->IsActive());
    hub->EventNoticeTxt.clear();
    Check(*party, 64000, {30, 0.3f, -255});
    EXPECT_FALSE(Posted(BeachBBQManager::kNotice));
    EXPECT_TRUE(party->Showed);
}

TEST_F(BeachPartyTest, AHideWhileThePartyIsComingInLeavesNobodyBehind) {
    // The hub is set directly because Check would run 1.2 seconds and let everyone arrive before
    // the hide.
    hub->GameTime = 63600;
    hub->Mz = -255;
    party->CharacterBeginCheck();
    RunSeconds(0.4f);
    ASSERT_TRUE(party->Showed);
    ASSERT_FALSE(party->Human.empty());
    // Both bounds matter: with nobody out yet, or with all twelve, the hide would not fall in the
    // middle of the coming in.
    ASSERT_LT(party->Human.size(), 12u) << "still coming in";
    party->CharacterHide();
    // This is longer than the whole coming in takes, so if it went on after the hide, people would
    // turn up in the list.
    RunSeconds(2);
    EXPECT_FALSE(party->Showed);
    EXPECT_TRUE(party->Human.empty());
    EXPECT_TRUE(party->m_EnemyHealth.empty());
}

TEST_F(EveningEventsTest, FriendlyFireTagsAPersonWholeButLeavesItsSensingRingsOnTheirOwnLayer) {
    SceneObject& person = SceneObject::Create("Party guest");
    SceneObject& mesh = person.AddChild("Mesh");
    SceneObject& ring = person.AddChild("SubTriggerMiddle");
    ring.Add<CharacterAI_SubTrigger>();
    // The ring has its layer before the call, so the last check shows that it was passed over
    // while the mesh beside it was changed.
    ring.SetLayer(GameLayers::kSensingRing);
    EventConvention::TagByFriendlyFire(person);
    EXPECT_EQ(person.tag, "Character 1");
    EXPECT_EQ(person.Layer(), GameLayers::kPlayer);
    EXPECT_EQ(mesh.Layer(), GameLayers::kPlayer);
    EXPECT_EQ(ring.Layer(), GameLayers::kSensingRing) << "else the ring would meet everything a body meets";
}

}  // namespace
}  // namespace kiramo
