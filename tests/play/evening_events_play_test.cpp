#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "characters/controller/generic_anime.h"
#include "characters/is_rendered.h"
#include "content/kits/spots.h"
#include "content/town/town.h"
#include "core/hub/system_manager.h"
#include "core/trophies/trophy_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/animation/animation_player.h"
#include "platform/character/abilities/ride.h"
#include "platform/character/health.h"
#include "platform/character/inventory.h"
#include "platform/character/rideable_object.h"
#include "platform/character/weapons/turret.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_object.h"
#include "play/playthrough.h"
#include "support/town_people.h"
#include "support/town_steps.h"
#include "world/events/beach_party.h"
#include "world/events/riding_club.h"
#include "world/events/ufo_ai.h"
#include "world/events/ufo_manager.h"
#include "world/events/waterway_skeletons.h"

// The beach party, the UFO, the waterway's skeletons and the riding club's horses as the town plays them: each comes
// in its hours, its people stand and act on the ground, clearing it earns its trophy, and it goes as its hours end.
// With KIRAMO_SHOTS set to a folder, the tests leave their pictures there.
namespace kiramo {
namespace {

/// On the sand north of the third grill, looking south over the party.
const Vec3 kOnTheSand{30, 0.5f, -251};
/// On the main road's pavement, well north of the beach.
const Vec3 kInTown{60, 0.1f, 14};
/// In the canal's water under the tunnel, between the two skeletons' homes.
const Vec3 kInTheCanal{291, 0.3f, 55};
/// On the west walk beside the tunnel, dry.
const Vec3 kOnTheWalk{268, 2.3f, 40};
/// The tunnel's ends, the canal's sides and the walks' tops.
constexpr float kTunnelSouth = 42, kTunnelNorth = 93.6f, kCanalWest = 275, kCanalEast = 307, kWalkTop = 2.2f;

constexpr const char* kPartyNotice =
    "A barbecue party on the beach! The noise and smoke are bothering the neighbours!\n17:30-21:00";
constexpr const char* kUfoNotice = "A mysterious flying object has appeared!\n20:00-3:00";

bool Earned(Trophy::ID trophy) {
    return TrophyManager::Instance()->MissionCheck(trophy);
}

int Count(const std::vector<Ref<SceneObject>>& objects) {
    int n = 0;
    for (const Ref<SceneObject>& object : objects) n += object && object->IsActive() ? 1 : 0;
    return n;
}

class EveningEvents : public testing::Test {
protected:
    EveningEvents() : play({.draw = std::getenv("KIRAMO_SHOTS") != nullptr, .width = 1280, .height = 720}) {
        play.NewGame();
        play.Wait(1);
    }
    void Shot(const std::string& name) { ShotIfAsked(play, name); }
    static const Spot& SpotAt(const std::string& name) { return FindFirst<TownSpots>()->spots.At(name); }
    SceneObject& Player() const { return *SystemManager::Instance->m_Character; }
    void SwitchEnemies() { TownSteps::FlipTownSwitch(play, "SwitchEnemy"); }
    /// Whether the notice is shown, or waits its turn behind others.
    bool NoticePosted(const std::string& notice) const {
        const std::vector<std::string>& queued = SystemManager::Instance->EventNoticeTxt;
        const std::vector<std::string> shown = play.Texts();
        return std::ranges::find(queued, notice) != queued.end() || std::ranges::find(shown, notice) != shown.end();
    }
    Playthrough play;
};

TEST_F(EveningEvents, TheBeachPartyDancesOnTheSandUntilEveryoneIsDownAndGoesAfterNine) {
    play.SetClock(17, 35);
    play.Place(kInTown, 0);
    play.Wait(1.5f);
    BeachBBQManager& party = *BeachBBQManager::Instance;
    EXPECT_TRUE(NoticePosted(kPartyNotice)) << "the notice goes out wherever the player is";
    EXPECT_FALSE(party.Showed) << "the party waits for the player on the sand";

    play.Place(kOnTheSand, 180);
    play.Wait(4);
    ASSERT_TRUE(party.Showed);
    ASSERT_EQ(party.Human.size(), 12u);
    EXPECT_EQ(Count(party.ParasolSet), 4);
    EXPECT_EQ(Count(party.KusiSet), 4);
    for (std::size_t k = 0; k < party.Human.size(); ++k) {
        SceneObject& person = *party.Human[k];
        SCOPED_TRACE(person.name);
        EXPECT_TRUE(person.IsActive());
        EXPECT_LT(glm::distance(person.transform.Position(), party.HumanTrm[k]->Position()), 0.6f) << "on its point";
        EXPECT_EQ(person.tag, "Character 1") << "friendly fire is on";
        EXPECT_TRUE(person.Get<GenericAnime>()->IsActive());
        EXPECT_EQ(person.Get<AnimationPlayer>()->StateName(AnimationLayer::Base), "DanceRotate");
    }
    Shot("beach_party_1_dancing");

    // Punched, a merrymaker feels it and, with nothing to fight back with, runs from the player.
    SceneObject& first = *party.Human[3];
    const Vec3 ahead = first.transform.Position() + first.transform.Forward() * 0.7f;
    const Vec3 back = first.transform.Position() - ahead;
    play.Place(ahead, Degrees(std::atan2(back.x, back.z)));
    play.Wait(0.2f);
    const float healthy = party.m_EnemyHealth[3]->CurrentHealth();
    play.Tap("Fire");
    play.Wait(0.8f);
    EXPECT_LT(party.m_EnemyHealth[3]->CurrentHealth(), healthy) << "the punch lands";
    EXPECT_EQ(first.Get<CharacterAI>()->isMoveMode, CharacterAI::MoveMode::Runaway);
    Shot("beach_party_1b_punched");

    // One last merrymaker standing keeps the trophy back.
    for (std::size_t k = 1; k < party.m_EnemyHealth.size(); ++k) party.m_EnemyHealth[k]->Kill();
    play.Wait(1.5f);
    EXPECT_FALSE(Earned(Trophy::ID::Event_PartyPeople));
    Shot("beach_party_2_down");
    party.m_EnemyHealth[0]->Kill();
    play.Wait(1.5f);
    EXPECT_TRUE(Earned(Trophy::ID::Event_PartyPeople));

    // After nine the people go, the parasols and grills stay; the next evening's party posts no second notice.
    play.SetClock(21, 5);
    play.Wait(1.5f);
    EXPECT_FALSE(party.Showed);
    EXPECT_TRUE(party.Human.empty());
    EXPECT_EQ(Count(party.ParasolSet), 4);
    Shot("beach_party_3_after_nine");
    play.Wait(30);  // Till the notices have had their time on screen.
    play.SetClock(17, 40);
    play.Wait(4);
    EXPECT_TRUE(party.Showed) << "the player is still on the sand";
    EXPECT_FALSE(NoticePosted(kPartyNotice)) << "once a stay in the town";
}

TEST_F(EveningEvents, TheBeachPartyComesWithEnemiesOffAndSurvivesASwitchAWarpAndAKnockOut) {
    SwitchEnemies();
    ASSERT_FALSE(SystemManager::Instance->CharacterEnemy->IsActive());
    play.SetClock(17, 35);
    play.Place(kOnTheSand, 180);
    play.Wait(1.2f);
    BeachBBQManager& party = *BeachBBQManager::Instance;
    ASSERT_TRUE(party.Showed) << "the party has no gate";
    SystemManager::Instance->CharaChange(0);
    play.Wait(0.2f);
    play.Place(kInTown, 0);
    play.Wait(3);
    EXPECT_EQ(Count(party.Human), 12) << "they all came in, though the player went";
    Player().Get<Health>()->Kill();
    play.Wait(2);
    play.SetClock(22, 0);
    play.Wait(1.5f);
    EXPECT_FALSE(party.Showed);
    EXPECT_TRUE(party.Human.empty());
}

TEST_F(EveningEvents, TheUfoFliesAtNightShotDownItEarnsItsTrophyAndItsMusicGivesWayAndAtThreeItGoes) {
    play.SetClock(20, 5);
    play.Place(kInTown, 0);
    play.Wait(1.5f);
    UFOManager& manager = *UFOManager::Instance;
    ASSERT_TRUE(manager.Showed);
    SceneObject& ufo = *manager.UFOObj;
    EXPECT_TRUE(ufo.IsActive());
    EXPECT_TRUE(NoticePosted(kUfoNotice));
    EXPECT_TRUE(ufo.Parent() == SystemManager::Instance->CharacterEnemy) << "among the town's enemies";

    // It roams from point to point; hurt, it brings on its music and opens fire.
    // It decides every ten seconds or so whether to hover or fly on, by chance.
    const Vec3 from = ufo.transform.Position();
    for (int wait = 0; wait < 12 && glm::distance(ufo.transform.Position(), from) <= 1.0f; ++wait) play.Wait(10);
    EXPECT_GT(glm::distance(ufo.transform.Position(), from), 1.0f) << "it flies";
    // The other of the pair takes over meanwhile; it is the one the UFO goes for.
    SystemManager::Instance->CharaChange(0);
    play.Wait(0.5f);
    // Before the camera for a picture, over the roofs.
    play.Look({0, 250});
    play.Wait(0.3f);
    const Transform& camera = FindByTag("MainCamera")->transform;
    ufo.transform.SetPosition(camera.Position() + camera.Forward() * 20.0f);
    play.Wait(0.1f);
    Shot("ufo_1_over_the_town");
    ufo.Get<Health>()->Damage(300, ufo.transform.Position(), {});
    EXPECT_EQ(SystemManager::Instance->Sound_BGM_MainID, SystemManager::BGM_MainID::BattleUFO);
    // Its turret wakes once it flies on, hurt.
    const Ref<Turret> turret = ufo.Get<UFO_AI>()->m_SimpleTurret;
    for (int wait = 0; wait < 60 && turret->target.Get() != &Player().transform; ++wait) play.Wait(0.5f);
    EXPECT_EQ(turret->target.Get(), &Player().transform) << "its turret is on the player";

    ufo.Get<Health>()->Kill();
    play.Wait(3);
    EXPECT_TRUE(Earned(Trophy::ID::Event_UFO));
    EXPECT_TRUE(manager.GameClear);
    EXPECT_NE(SystemManager::Instance->Sound_BGM_MainID, SystemManager::BGM_MainID::BattleUFO);
    EXPECT_LT(ufo.transform.Position().y, from.y - 5) << "the wreck falls";
    Shot("ufo_2_shot_down");

    play.SetClock(2, 58);
    play.Wait(1.5f);
    EXPECT_TRUE(manager.Showed) << "still the night";
    play.SetClock(3, 1);
    play.Wait(1.5f);
    EXPECT_FALSE(manager.Showed);
    EXPECT_FALSE(ufo.IsActive());
}

TEST_F(EveningEvents, WithEnemiesOffNeitherTheUfoNorTheSkeletonsComeUntilTheyAreOnAgain) {
    SwitchEnemies();
    play.SetClock(20, 5);
    play.Place(kInTheCanal, 0);
    play.Wait(2);
    EXPECT_FALSE(UFOManager::Instance->Showed);
    EXPECT_FALSE(SuiroGaikotuManager::Instance->Showed);
    EXPECT_FALSE(NoticePosted(kUfoNotice));
    SwitchEnemies();
    play.Wait(2);
    EXPECT_TRUE(UFOManager::Instance->Showed);
    EXPECT_TRUE(SuiroGaikotuManager::Instance->Showed);
}

TEST_F(EveningEvents, AWaterwaySkeletonComesAtThePlayerWhoWalksUpToItUnstruck) {
    SuiroGaikotuManager& manager = *SuiroGaikotuManager::Instance;
    play.Place(kInTheCanal, 0);
    play.Wait(2);
    ASSERT_TRUE(manager.Showed);
    SceneObject& skeleton = *manager.HoneoObj[0];
    const CharacterAI& brain = *skeleton.Get<CharacterAI>();
    EXPECT_NE(brain.isMoveMode, CharacterAI::MoveMode::Attack) << "it keeps to itself while she is in the water";
    // Up on its walk, a few steps along it toward the tunnel's middle, facing it.
    const Vec3 at = skeleton.transform.Position();
    const float along = at.z < (kTunnelSouth + kTunnelNorth) / 2 ? 4.0f : -4.0f;
    play.Place(at + Vec3{0, 0.1f, along}, along > 0 ? 180.0f : 0.0f);
    play.Wait(1);
    Shot("waterway_skeleton_comes");
    EXPECT_TRUE(brain.isMoveMode == CharacterAI::MoveMode::Attack || brain.isMoveMode == CharacterAI::MoveMode::Chase);
    EXPECT_EQ((*brain.m_Attacker)[0], SystemManager::Instance->m_Character);
    EXPECT_EQ(skeleton.Get<Health>()->CurrentHealth(), skeleton.Get<Health>()->maxHealth) << "though nobody struck it";
}

TEST_F(EveningEvents, TheWaterwaySkeletonsComeAtAnyHourOnceAndThoseOutOfSightGoWhenBothAreDown) {
    SuiroGaikotuManager& manager = *SuiroGaikotuManager::Instance;
    play.SetClock(10, 0);
    play.Place(kOnTheWalk, 0);
    play.Wait(1.5f);
    EXPECT_FALSE(manager.Showed) << "dry on the walk, the player is not in the waterway";

    play.Place(kInTheCanal, 0);
    play.Wait(2);
    ASSERT_TRUE(manager.Showed);
    ASSERT_EQ(manager.HoneoObj.size(), 2u);
    for (const Ref<SceneObject>& skeleton : manager.HoneoObj) {
        ASSERT_TRUE(skeleton);
        EXPECT_TRUE(skeleton->IsActive());
        // On a walk beside the water under the tunnel, dry, where she can climb out and fight them.
        const Vec3 at = skeleton->transform.Position();
        EXPECT_TRUE(at.z > kTunnelSouth && at.z < kTunnelNorth && (at.x < kCanalWest || at.x > kCanalEast))
            << skeleton->name << " stands on a walk under the tunnel";
        EXPECT_NEAR(at.y, kWalkTop, 0.1f) << skeleton->name << " stands on the walk, not in the water";
        EXPECT_TRUE(skeleton->Get<CharacterAI>()->IsEnabled());
    }
    EXPECT_EQ(manager.HoneoObj[1]->name.find("Gold") != std::string::npos, true);
    Shot("waterway_1_skeletons");

    // One down grants nothing; both do. The one the player looks at stays; the other, behind, goes.
    manager.m_EnemyHealth[0]->Kill();
    play.Wait(1.5f);
    EXPECT_FALSE(Earned(Trophy::ID::SuiroGaikotu));
    const Vec3 silver = manager.HoneoObj[0]->transform.Position();
    // South of the gold one, looking south at the silver one.
    play.Place(silver + Vec3{0, 0, 4}, 180);
    play.Wait(0.5f);
    manager.m_EnemyHealth[1]->Kill();
    play.Wait(1.5f);
    EXPECT_TRUE(Earned(Trophy::ID::SuiroGaikotu));
    EXPECT_TRUE(manager.HoneoObj[0]) << "in sight, it stays where it fell";
    EXPECT_FALSE(manager.HoneoObj[1]) << "out of sight, it goes";
    Shot("waterway_2_cleared");

    // Once a stay in the town.
    play.Place(kOnTheWalk, 0);
    play.Wait(1);
    play.Place(kInTheCanal, 0);
    play.Wait(1.5f);
    EXPECT_EQ(manager.HoneoObj.size(), 2u);
}

TEST_F(EveningEvents, TheClubsHorsesComeOutForItsHoursAndARiddenOneOutlastsThem) {
    RidingClubManager& club = *RidingClubManager::Instance;
    EXPECT_TRUE(club.HorseS.empty()) << "in the morning the paddock is empty";
    play.SetClock(15, 5);
    const Spot& horse1 = SpotAt("School grounds/Paddock/Horse 1");
    play.Place(horse1.position + FromEuler(0, horse1.yaw, 0) * Vec3{-1.6f, 0, 0}, horse1.yaw + 90);
    play.Wait(4);
    ASSERT_EQ(club.HorseS.size(), 3u);
    for (std::size_t i = 0; i < club.HorseS.size(); ++i)
        EXPECT_LT(glm::distance(club.HorseS[i]->transform.Position(), club.Point_Horse[i]->Position()), 0.5f);
    play.Tap("Action");
    play.Wait(3);
    const Ref<Ride> ride = Player().Get<Ride>();
    ASSERT_TRUE(ride && ride->IsActive() && ride->IsMounted());
    const Ref<RideableObject> mine = ride->Ridden();
    Shot("riding_club_1_out");

    play.SetClock(18, 5);
    play.Wait(2);
    ASSERT_TRUE(mine) << "the ridden horse stays out";
    EXPECT_TRUE(club.Showed);
    for (const Ref<SceneObject>& horse : club.HorseS)
        EXPECT_TRUE(horse->Get<RideableObject>()->isRiding) << "only ridden ones are left";
    Shot("riding_club_2_after_hours");
    play.Tap("Action");
    play.Wait(4);
    EXPECT_FALSE(mine) << "got off, it is taken in";
    EXPECT_FALSE(club.Showed);
}

TEST_F(EveningEvents, TheClubRidesInItsHoursAndItsHorsesAreInAfterThemAndOutAgainTheNextDay) {
    RidingClubManager& club = *RidingClubManager::Instance;
    play.SetClock(15, 0);
    const Spot& gate = SpotAt("School grounds/Paddock/Gate");
    play.Place(gate.position + Vec3{-4, 0, -8}, 60);
    play.Wait(90);
    int ridden = 0;
    for (const Ref<SceneObject>& horse : club.HorseS) ridden += horse && horse->Get<RideableObject>()->isRiding;
    EXPECT_GE(ridden, 1) << "the club rides";
    Shot("riding_club_3_club_rides");

    play.SetClock(18, 30);
    play.Wait(20);
    EXPECT_TRUE(club.HorseS.empty()) << "every rider got off and the horses are in";
    EXPECT_FALSE(club.Showed);
    play.SetClock(15, 20);
    play.Wait(5);
    EXPECT_EQ(club.HorseS.size(), 3u) << "out again the next afternoon";
}

TEST_F(EveningEvents, FromTheEastWalkThePlayerShootsTheSilverSkeletonDownAcrossTheCanal) {
    // The pistol a few steps ahead of a new game's start, along the pavement.
    Inventory& carried = *Player().Get<Inventory>();
    for (int step = 0; step < 10 && !carried.Has("Pistol"); ++step) play.Stick({0, 1}, 0.3f);
    play.Stick({0, 0}, 0.1f);
    ASSERT_TRUE(carried.Has("Pistol"));
    SuiroGaikotuManager& manager = *SuiroGaikotuManager::Instance;
    play.Place(kInTheCanal, 0);
    play.Wait(1.5f);
    ASSERT_TRUE(manager.Showed);

    // On the east walk, level with the silver one on the west walk, aiming at it across the water.
    SceneObject& silver = *manager.HoneoObj[0];
    const Vec3 at = silver.transform.Position();
    play.Place({kCanalEast + 1.5f, kWalkTop + 0.1f, at.z}, -90);
    play.Wait(0.5f);
    play.Press("Zoom");
    play.Wait(0.5f);
    for (int shot = 0; shot < 12 && silver.Get<Health>()->CurrentHealth() > 0; ++shot) {
        TownSteps::LookAt(play, silver.transform.Position() + Vec3{0, 1, 0});
        play.Tap("Fire");
        play.Wait(0.4f);
    }
    Shot("waterway_3_shot_across_the_canal");
    play.Release("Zoom");
    EXPECT_LE(silver.Get<Health>()->CurrentHealth(), 0) << "the shots reach it";
}

TEST_F(EveningEvents, ASkipAWarpASwitchAndAKnockOutWhileTheUfoTheSkeletonsAndTheHorsesAreOutLeaveNoFault) {
    // The club's horses out in the afternoon, and the skeletons come for the player in the canal.
    play.SetClock(15, 30);
    play.Place(kInTheCanal, 0);
    play.Wait(2);
    ASSERT_TRUE(SuiroGaikotuManager::Instance->Showed);
    ASSERT_TRUE(RidingClubManager::Instance->Showed);
    // And the UFO over the town at night.
    play.SetClock(20, 30);
    play.Place(kInTown, 0);
    play.Wait(2);
    ASSERT_TRUE(UFOManager::Instance->Showed);
    PressEachInTheGameMenu(play, {"SkipTime", "WarpYuhodo", "Chara1", "WarpSchlGround", "Chara0"});
    Player().Get<Health>()->Kill();
    play.Wait(4);
    play.SetClock(3, 30);
    play.Wait(2);
    EXPECT_FALSE(UFOManager::Instance->Showed) << "gone at three";
    EXPECT_TRUE(SuiroGaikotuManager::Instance->Showed) << "the skeletons have no hours";
}

}  // namespace
}  // namespace kiramo
