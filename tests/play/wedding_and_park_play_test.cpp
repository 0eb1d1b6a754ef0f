/*
 * Brings on two evening events by setting the clock and placing the player, then checks the event
 * managers, the people they put out and the trophies. Every test starts from a new game;
 * WeddingComesOut and ParkComesOut set the hour first, then the place, then let the game run so
 * that the managers can react. The managers are reached through their Instance and own the lists
 * of people, which are emptied when an event ends, so tests check Showed or the list sizes before
 * they rely on those people. Moving the clock past nine is what brings an event to its end.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "characters/controller/seats.h"
#include "characters/controller/sit.h"
#include "characters/ragdoll/ragdoll_generater.h"
#include "conversation/chat_event.h"
#include "core/hub/system_manager.h"
#include "core/text/localize.h"
#include "core/trophies/trophy_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/character/health.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_object.h"
#include "play/playthrough.h"
#include "support/fixtures.h"
#include "support/town_people.h"
#include "support/town_steps.h"
#include "world/events/chapel_event_manager.h"
#include "world/events/sentai_manager.h"

// The chapel's wedding and the park's lost person as the town plays them: the notice, the people on their places,
// the trophy, the end of the evening, and whatever the player does to the clock, the place or the character meanwhile.
namespace kiramo {
namespace {

/// In the nave, before the altar, looking back at the pews and the door.
const Vec3 kBeforeTheAltar{280.6f, 9.05f, -198.5f};
/// On the chapel's lawn, before the bell in the garden.
const Vec3 kBeforeTheBell{298.5f, 8.7f, -176};
/// On the park's path south of the crossing, looking at the heroes and the villains.
const Vec3 kOnTheParkPath{-21, 0.1f, -137};
/// On the main road, outside both places.
const Vec3 kAway{150, 0.1f, 8};

bool Earned(Trophy::ID trophy) {
    return TrophyManager::Instance()->MissionCheck(trophy);
}

// Matches a part of any text on screen, so the hours alone, such as "18:00-21:00", find a notice
// whatever words surround them.
bool Shows(const Playthrough& play, const std::string& part) {
    for (const std::string& text : play.Texts())
        if (text.find(part) != std::string::npos) return true;
    return false;
}

/// Notices wait their turn behind others (the beach party's long one shares these hours): whether this one comes on
/// screen within `seconds`.
bool NoticeWithin(Playthrough& play, const std::string& part, float seconds) {
    // Looks before each wait and once more after the last one: 40 seconds make 80 waits and 81
    // looks. Where a test expects no notice, the whole time is spent looking.
    for (float waited = 0; waited < seconds; waited += 0.5f) {
        if (Shows(play, part)) return true;
        play.Wait(0.5f);
    }
    return Shows(play, part);
}

// Yaw 0 looks along +z and 90 along +x, which is why x comes first in atan2. A target 1 away in x
// and 0 in z gives 90; height is ignored.
float YawToward(const Vec3& from, const Vec3& to) {
    return glm::degrees(std::atan2(to.x - from.x, to.z - from.z));
}

// Looked up on each call, because a switch of character in the game menu puts another body in
// m_Character.
SceneObject& Player() {
    return *SystemManager::Instance->m_Character;
}

class WeddingAndPark : public testing::Test {
protected:
    // Drawing is turned on when KIRAMO_SHOTS exists in the environment, even with an empty value,
    // since only a null pointer counts as unset.
    WeddingAndPark() : play({.draw = std::getenv("KIRAMO_SHOTS") != nullptr}) {}
    void SetUp() override {
        play.NewGame();
        play.Wait(0.5f);
    }
    // One minute past the opening hour. The notice is an EXPECT, so a test goes on without it, and
    // those that need the wedding itself check Showed afterwards.
    void WeddingComesOut() {
        play.SetClock(18, 1);
        play.Place(kBeforeTheAltar, 0);
        play.Wait(3);
        EXPECT_TRUE(NoticeWithin(play, "18:00-21:00", 40));
    }
    void ParkComesOut() {
        play.SetClock(17, 1);
        play.Place(kOnTheParkPath, 35);
        play.Wait(2);
    }
    Playthrough play;
};

TEST_F(WeddingAndPark, TheGuestsSitInThePewsTheBrideStandsAndDowningHerEarnsTheTrophy) {
    play.SetClock(18, 1);
    play.Place(kAway, 0);
    EXPECT_TRUE(NoticeWithin(play, "18:00-21:00", 40)) << "the notice goes out wherever the player is";
    ChapelEventManager& chapel = *ChapelEventManager::Instance;
    EXPECT_FALSE(chapel.Showed);

    play.Place(kBeforeTheAltar, 0);
    play.Wait(3);
    ASSERT_TRUE(chapel.Showed);
    // The loops below index the people and their seats in parallel, man i with SitObjMan[i], so
    // the sizes are settled first.
    ASSERT_EQ(chapel.Man.size(), 8u);
    ASSERT_EQ(chapel.Woman_List.size(), 10u);
    for (std::size_t i = 0; i < chapel.Man.size(); ++i) {
        const Ref<Sit> sit = chapel.Man[i]->Get<Sit>();
        ASSERT_TRUE(sit && sit->IsActive()) << "man " << i << " sits";
        EXPECT_EQ(sit->m_SitObject.Get(), chapel.SitObjMan[i].Get()) << "on his own seat";
    }
    for (std::size_t j = 0; j < chapel.Woman_List.size(); ++j) {
        const Ref<Sit> sit = chapel.Woman_List[j]->Get<Sit>();
        ASSERT_TRUE(sit && sit->IsActive()) << "woman " << j << " sits";
        EXPECT_EQ(sit->m_SitObject.Get(), chapel.SitObjWoman[j].Get());
        EXPECT_NEAR(chapel.Woman_List[j]->transform.Position().y, chapel.PosWoman[j]->Position().y, 0.06f)
            << "down on her pew, not above it";
    }
    SceneObject& bride = *chapel.Hanayome;
    EXPECT_NEAR(bride.transform.Position().y, chapel.PosYome.y, 0.1f) << "the bride stands on the floor";
    ShotIfAsked(play, "chapel_guests_from_the_altar");
    // Beside her in the aisle, the camera looking up at her over the player's shoulder.
    play.Place(chapel.PosYome + Vec3{-1, 0.15f, -1.5f}, -20);
    play.Wait(1);
    ShotIfAsked(play, "chapel_bride");

    // The trophy is checked between the two knock-outs: once the bride is down it could no longer
    // be told whether the men had earned it.
    for (const Ref<SceneObject>& guest : chapel.Man) guest->Get<Health>()->Kill();
    play.Wait(1.5f);
    EXPECT_FALSE(Earned(Trophy::ID::Event_Wedding1)) << "the guests do not count";
    TownSteps::PunchDown(play, bride, 200);
    EXPECT_LE(bride.Get<Health>()->CurrentHealth(), 0) << "knocked out";
    // The trophy is looked for only after the game has run on a little from the knock-out, the
    // same time the guests were given above.
    play.Wait(1.5f);
    EXPECT_TRUE(Earned(Trophy::ID::Event_Wedding1));
    ShotIfAsked(play, "chapel_bride_knocked_out");
}

TEST_F(WeddingAndPark, AfterNineTheWeddingStaysWhileTheBrideIsInViewAndGoesOnceSheIsNot) {
    WeddingComesOut();
    // Lets the first notice leave the screen, for up to 20 seconds, so that it is not mistaken for
    // a second one at the end of the test.
    for (float waited = 0; waited < 20 && Shows(play, "18:00-21:00"); waited += 0.5f) play.Wait(0.5f);
    ChapelEventManager& chapel = *ChapelEventManager::Instance;
    ASSERT_TRUE(chapel.Showed);
    // Facing her from the nave as the clock strikes nine.
    play.Place(chapel.PosYome + Vec3{0, 0.1f, -3}, 0);
    // The clock moves only once she is placed three short of the bride with yaw 0, looking along
    // +z at her, so the bride is in view as the hour passes.
    play.SetClock(21, 1);
    play.Wait(2);
    EXPECT_TRUE(chapel.Showed) << "she does not vanish before the player's eyes";
    EXPECT_TRUE(chapel.Hanayome);
    // Away down the hill, she goes.
    play.Place(kAway, 0);
    play.Wait(2);
    EXPECT_FALSE(chapel.Showed);
    EXPECT_FALSE(chapel.Hanayome);
    EXPECT_TRUE(chapel.Man.empty());
    // And the next evening the wedding is on again, with no second notice.
    play.SetClock(18, 2);
    play.Place(kBeforeTheAltar, 0);
    play.Wait(3);
    EXPECT_TRUE(chapel.Showed);
    EXPECT_FALSE(NoticeWithin(play, "18:00-21:00", 40)) << "once in a stay in the town";
}

TEST_F(WeddingAndPark, TheBellRingsAtBlowsAndFallsOnceItsHealthIsGone) {
    ChapelBellFallTriger& bell = *FindFirst<ChapelBellFallTriger>();
    // A copy of the position, taken before the first blow, to measure the fall against once the
    // bell has moved.
    const Vec3 hanging = bell.GetTransform().Position();
    play.Place(kBeforeTheBell, YawToward(kBeforeTheBell, hanging));
    play.Wait(0.5f);
    ShotIfAsked(play, "chapel_bell_hanging");
    // Forty blows are the limit. If health is left after them, the ASSERT below the loop stops the
    // test before the fall is checked.
    for (int blow = 0; blow < 40 && bell.CurrentHealth() > 0; ++blow) {
        // Aim is taken afresh for every blow, since she may have moved. The distance is measured
        // flat, in x and z, because the bell hangs above her; beyond 0.8 a short half push brings
        // her closer.
        const Vec3 me = Player().transform.Position(), at = bell.GetTransform().Position();
        play.Place(me, YawToward(me, at));
        if (glm::distance(Vec2{me.x, me.z}, Vec2{at.x, at.z}) > 0.8f) play.Stick({0, 0.5f}, 0.15f);
        play.Tap("Fire");
        play.Wait(0.5f);
        if (blow == 0) {
            EXPECT_FALSE(bell.Fall) << "it hangs while it has health left";
        }
    }
    ASSERT_LE(bell.CurrentHealth(), 0) << "the player's blows reach it";
    EXPECT_TRUE(bell.Fall);
    play.Wait(3);
    EXPECT_LT(bell.GetTransform().Position().y, hanging.y - 0.6f) << "it has come down";
    play.Place(kBeforeTheBell + Vec3{0, 0, 2.5f}, YawToward(kBeforeTheBell, hanging) + 20);
    play.Wait(0.5f);
    ShotIfAsked(play, "chapel_bell_fallen");
}

TEST_F(WeddingAndPark, PuttingTheBrideBackStandsHerWholeWhereHerPlaceIs) {
    WeddingComesOut();
    ChapelEventManager& chapel = *ChapelEventManager::Instance;
    SceneObject& bride = *chapel.Hanayome;
    // The bride is knocked out and given a second to go down, so that the reset has lost health, a
    // moved body and a ragdoll to undo.
    bride.Get<Health>()->Kill();
    play.Wait(1);
    chapel.ResetCharacter();
    play.Wait(1);
    // Read through the reference taken before the reset, so the reset has to restore the same
    // bride and not put a new one in her place.
    EXPECT_EQ(bride.Get<Health>()->CurrentHealth(), bride.Get<Health>()->maxHealth);
    EXPECT_THAT(bride.transform.Position(), IsNear(chapel.PosYome, 0.15f));
    EXPECT_FALSE(bride.Get<RagdollGenerater>()->isRagDoll) << "on her feet";
    EXPECT_EQ(bride.Get<ChatEvent>()->str_Aisatu, ChapelEventManager::kResetGreeting);
}

TEST_F(WeddingAndPark, TheLostHeroLedOutOfTheParkEarnsTheTrophyAndSetsTheVillainsOn) {
    ParkComesOut();
    SentaiManager& park = *SentaiManager::Instance;
    ASSERT_TRUE(park.Showed);
    EXPECT_TRUE(NoticeWithin(play, "17:00-21:00", 40));
    ASSERT_TRUE(park.RangerWhite && park.RangerYellow);
    ASSERT_EQ(park.Enemy.size(), park.EnemyTrms.size());
    for (const Ref<SceneObject>& villain : park.Enemy) EXPECT_TRUE(villain->IsActive());
    play.Wait(1);
    ShotIfAsked(play, "park_heroes_and_villains");
    play.Place(park.RangerWhite->transform.Position() + Vec3{1.6f, 0.1f, 0.4f}, -100);
    play.Wait(0.5f);
    ShotIfAsked(play, "park_lost_white_hero");

    SceneObject& white = *park.RangerWhite;
    TownSteps::LeadOutOfThePark(play, white);
    EXPECT_TRUE(Earned(Trophy::ID::Event_LostPerson)) << "she came out by the gate";
    // Compared with what Localize returns for the line and not with the English words, so the
    // check follows the language in use.
    EXPECT_EQ(white.Get<ChatEvent>()->str_Aisatu, Localize::Instance()->FindChat("Whew!"));
    // Set on, they fight: where their foe is out of reach they go after it.
    const auto fighting = [](const SceneObject& body) {
        const CharacterAI::MoveMode mode = body.Get<CharacterAI>()->isMoveMode;
        return mode == CharacterAI::MoveMode::Attack || mode == CharacterAI::MoveMode::Chase;
    };
    for (const Ref<SceneObject>& villain : park.Enemy) EXPECT_TRUE(fighting(*villain)) << villain->name;
    EXPECT_TRUE(fighting(*park.RangerYellow));
    ShotIfAsked(play, "park_lost_person_found");
    play.Place(park.RangerYellow->transform.Position() + Vec3{0, 0.1f, 5}, 180);
    play.Wait(3);
    ShotIfAsked(play, "park_villains_attack");

    // At nine, with everyone off screen, the park is cleared.
    play.SetClock(21, 1);
    play.Place({10, 0.1f, -168}, 180);
    play.Wait(3);
    EXPECT_FALSE(park.Showed);
    EXPECT_TRUE(park.Enemy.empty());
    // Asked of the manager and not through `white`, whose object is expected to be gone by now.
    EXPECT_FALSE(park.RangerWhite);
}

TEST_F(WeddingAndPark, WithEnemiesSwitchedOffBothStillComeOut) {
    // Switched off before either event comes out, so the villains have to be put out hidden and
    // not hidden later.
    SystemManager::Instance->CharacterEnemy->SetActive(false);
    WeddingComesOut();
    EXPECT_TRUE(ChapelEventManager::Instance->Showed);
    EXPECT_EQ(ChapelEventManager::Instance->Woman_List.size(), 10u);
    ParkComesOut();
    SentaiManager& park = *SentaiManager::Instance;
    EXPECT_TRUE(park.Showed);
    EXPECT_TRUE(park.RangerWhite && park.RangerWhite->IsActive());
    // The villains are still listed though switched off; without this check an empty list would
    // let the loop below pass without testing anything.
    EXPECT_FALSE(park.Enemy.empty());
    for (const Ref<SceneObject>& villain : park.Enemy) EXPECT_FALSE(villain->IsActive()) << "no villains are seen";
    TownSteps::LeadOutOfThePark(play, *park.RangerWhite);
    EXPECT_TRUE(Earned(Trophy::ID::Event_LostPerson)) << "still earnable";
}

TEST_F(WeddingAndPark, ASkipAWarpASwitchAndAKnockOutInTheMiddleLeaveNoFault) {
    WeddingComesOut();
    ParkComesOut();
    // The presses run in this order, in the middle of both events: time skips on, she is warped to
    // the chapel, the character is switched, and the new one is warped to the park.
    PressEachInTheGameMenu(play, {"SkipTime", "WarpChapel", "Chara1", "WarpPark1"});
    // Player() is looked up after the switch, so the knock-out falls on the character now being
    // played.
    Player().Get<Health>()->Kill();
    play.Wait(4);
    // Half past nine is beyond the closing hour of both events, so they have to end while the
    // player has been knocked out. Nothing is asserted after this; the test passes if the game
    // runs through it.
    play.SetClock(21, 30);
    play.Wait(3);
}

}  // namespace
}  // namespace kiramo
