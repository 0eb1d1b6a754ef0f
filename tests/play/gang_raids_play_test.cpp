#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "characters/ragdoll/ragdoll_generater.h"
#include "core/hub/system_manager.h"
#include "core/save/save_game_manager.h"
#include "core/trophies/trophy_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/audio/sound_source.h"
#include "platform/character/health.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_object.h"
#include "platform/vehicle/car_controller.h"
#include "play/playthrough.h"
#include "support/town_people.h"
#include "support/town_steps.h"
#include "world/events/building_break.h"
#include "world/events/yakuza_event_manager.h"

// The gang raids as the town plays them: the hideout that fills room by room as the player walks in, up to its boss,
// and the building site whose fall, struck by a car, brings out the second gang with its boss on the tower. With
// KIRAMO_SHOTS set to a folder, the steps are written there as pictures to look at.
namespace kiramo {
namespace {

using Place = YakuzaEventManager::Place;
using testing::Contains;

/// South of the forecourt, on the west road's end, facing the hideout's door.
const Vec3 kBeforeTheForecourt{-33.3f, 0.1f, 149};
/// At the top of the hideout's stair, facing into the lounge, and before the boss's room.
const Vec3 kStairTop{-42.7f, 4.3f, 175.9f};
const Vec3 kBeforeTheBossRoom{-23.5f, 4.3f, 170};
/// In the hall, on the way out, a few steps from the door.
const Vec3 kHallByTheDoor{-33.3f, 0.2f, 166.8f};
/// On the lane, south of the building site's office.
const Vec3 kLaneBeforeTheSite{-60, 0.05f, 64};

YakuzaEventManager& Hideout() {
    return *YakuzaEventManager::Instance;
}
BuildingBreakManager& Raid() {
    return *BuildingBreakManager::Instance;
}
bool Earned(Trophy::ID trophy) {
    return TrophyManager::Instance()->MissionCheck(trophy);
}
SceneObject& Player() {
    return *SystemManager::Instance->m_Character;
}
int Members() {
    int count = 0;
    for (const Ref<SceneObject>& member : Hideout().DestroyObj) count += member && member->IsActive() ? 1 : 0;
    return count;
}
bool AllStanding(const std::vector<Ref<SceneObject>>& people) {
    for (const Ref<SceneObject>& person : people)
        if (!person || !person->IsActive() || person->Get<Health>()->CurrentHealth() <= 0) return false;
    return true;
}

class GangRaids : public testing::Test {
protected:
    GangRaids() : play({.draw = std::getenv("KIRAMO_SHOTS") != nullptr}) {
        play.NewGame();
        play.Wait(3);
        // Nobody else in the way, and the player hard to knock down while looking round.
        Player().Get<Health>()->maxHealth = 100000;
        Player().Get<Health>()->Refill();
    }
    /// Walks north from the end of the west road, up to the hideout's door.
    void WalkUpToTheDoor() {
        play.Place(kBeforeTheForecourt, 0);
        play.Stick({0, 1}, 4);
    }
    void Shot(const std::string& name) { ShotIfAsked(play, name); }
    void BeatUp(const std::vector<Ref<SceneObject>>& foes, const SceneObject& last, int most) {
        TownSteps::BeatUp(play, foes, last, most);
        Shot(fmt::format("beating-{}", last.name));
    }
    Playthrough play;
};

TEST_F(GangRaids, TwoMembersPatrolOutsideAndTheHallFillsAsThePlayerComesUpToTheDoor) {
    std::vector<Ref<SceneObject>> patrol;
    for (const Ref<SceneObject>& member : Hideout().YakuzaParent->Object().Children())
        if (member->name.find("(Clone)") != std::string::npos) patrol.push_back(member);
    ASSERT_EQ(patrol.size(), 2u);
    EXPECT_TRUE(AllStanding(patrol));
    EXPECT_TRUE(patrol[0]->Get<CharacterAI>()->Patrol);
    const Vec3 start = patrol[0]->transform.Position();
    play.Place({-26, 0.1f, 150}, -60);
    play.Wait(4);
    EXPECT_GT(glm::distance(patrol[0]->transform.Position(), start), 1.0f) << "on its rounds";
    Shot("gang-hideout-patrol");

    ASSERT_EQ(SystemManager::Instance->day, 0);
    WalkUpToTheDoor();
    play.Wait(1);
    EXPECT_EQ(Hideout().ObjCnt, 10) << "two rows of five on the first day";
    EXPECT_EQ(Members(), 10);
    Shot("gang-hideout-hall-rows");
    play.Stick({0, 1}, 1.5f);
    play.Wait(1);
    Shot("gang-hideout-hall");
    int onThePlayer = 0;
    for (const Ref<SceneObject>& member : Hideout().DestroyObj)
        if (member && member->Get<CharacterAI>()->Agent_Target.Get() == &Player().transform) ++onThePlayer;
    EXPECT_GE(onThePlayer, 8) << "coming in sets the hall on the player";
}

TEST_F(GangRaids, TheOfficeFillsOnceAndItsPickupsShowOnlyWhatTheCharacterLacks) {
    play.Place(kStairTop, 180);
    play.Stick({0, 1}, 1.5f);
    play.Wait(1);
    EXPECT_TRUE(Hideout().EnterJimusyo);
    EXPECT_EQ(Members(), static_cast<int>(Hideout().SpawnPointJimusyo.size()));
    for (const Ref<SceneObject>& pickup : Hideout().YakuzaWeapons) EXPECT_TRUE(pickup->IsActive()) << pickup->name;
    Shot("gang-hideout-office");
    play.Place({-37, 4.3f, 171.8f}, 0);
    play.Wait(0.3f);
    Shot("gang-hideout-office-weapons");

    // She takes the pistol; coming in again, it stays away, while the rest show.
    SceneObject& pistol = *FindByName("Hideout Pistol", Search::IncludeInactive);
    play.Place(pistol.transform.Position() + Vec3{0, 0.1f, -1.2f}, 0);
    play.Stick({0, 1}, 0.8f);
    play.Wait(0.5f);
    ASSERT_FALSE(pistol.IsActive()) << "taken";
    const int me = SystemManager::Instance->m_CharaNum;
    EXPECT_GE(SaveGameManager::Instance->HasPistol[static_cast<std::size_t>(me)], 0);
    play.Place(kStairTop, 180);
    play.Stick({0, 1}, 1.5f);
    play.Wait(1);
    EXPECT_FALSE(pistol.IsActive());
    EXPECT_EQ(Members(), static_cast<int>(Hideout().SpawnPointJimusyo.size())) << "the office fills once";

    // Handed to the other of the pair, who stands in the office without a pistol, it comes back.
    const int other = 1 - me;
    ASSERT_LT(SaveGameManager::Instance->HasPistol[static_cast<std::size_t>(other)], 0);
    SceneObject& partner = *SystemManager::Instance->ChangeCharacter[static_cast<std::size_t>(other)];
    partner.transform.SetPosition({-30, 4.3f, 168});
    play.Wait(0.2f);
    play.Tap("Setting");
    play.Tap(fmt::format("Chara{}", other));
    play.TapIfShown("Back");
    play.Wait(1.5f);
    ASSERT_EQ(SystemManager::Instance->m_CharaNum, other);
    Shot("gang-hideout-office-weapons-after-the-switch");
    EXPECT_TRUE(pistol.IsActive());
}

TEST_F(GangRaids, TheBossRoomFillsWithItsBossWhoseFallEarnsTheTrophyAndFillsAgainAfterTheHallIsLeft) {
    play.Place(kBeforeTheBossRoom, 90);
    play.Stick({0, 1}, 2);
    play.Wait(1);
    SceneObject& boss = *Hideout().KumityouObj;
    ASSERT_TRUE(boss.IsActive());
    const int guards = static_cast<int>(Hideout().SpawnPointKumityouShitsu.size());
    EXPECT_EQ(Members(), guards);
    Shot("gang-hideout-boss-room");

    // The guards put out of the way (in the crush round the player a punch finds no one), the boss is beaten with
    // the fists.
    for (int n = 0; n < guards; ++n) Hideout().DestroyObj[static_cast<std::size_t>(n)]->Get<Health>()->Kill(Player());
    play.Wait(1);
    BeatUp({boss}, boss, 80);
    ASSERT_LE(boss.Get<Health>()->CurrentHealth(), 0) << "beaten with the player's fists";
    play.Wait(2);
    EXPECT_TRUE(Earned(Trophy::ID::Event_Yakuza));

    // Down and out through the hall's door, then back up: a second set of guards, and the boss up again.
    play.Place(kHallByTheDoor, 180);
    play.Stick({0, 1}, 2.5f);
    EXPECT_FALSE(Hideout().EnterKumityoShitsu);
    play.Place(kBeforeTheBossRoom, 90);
    play.Stick({0, 1}, 2);
    play.Wait(1);
    EXPECT_EQ(Hideout().ObjCnt, 2 * guards);
    EXPECT_GT(boss.Get<Health>()->CurrentHealth(), 0);
    Shot("gang-hideout-boss-room-again");
}

TEST_F(GangRaids, TheTwoInTheTimeOutPenShowWhenThePlayerStepsThroughItsGateAndGoWhenSheLeavesTheHall) {
    for (const Ref<SceneObject>& member : Hideout().YakuzaObj_Rouya) EXPECT_FALSE(member->IsActive());
    play.Place({-7.9f, 0.2f, 171.6f}, 0);
    play.Stick({0, 1}, 1.2f);
    play.Wait(0.5f);
    for (const Ref<SceneObject>& member : Hideout().YakuzaObj_Rouya) EXPECT_TRUE(member->IsActive());
    play.Place({-7.9f, 0.2f, 171.6f}, 0);
    play.Wait(0.5f);
    Shot("gang-hideout-time-out-pen");
    play.Place(kHallByTheDoor, 180);
    play.Stick({0, 1}, 2.5f);
    for (const Ref<SceneObject>& member : Hideout().YakuzaObj_Rouya) EXPECT_FALSE(member->IsActive());
}

TEST_F(GangRaids, WithTheEnemiesOffTheHallAndOfficeStayEmptyButTheBossRoomFills) {
    SystemManager::Instance->CharaOff_Enemy(false);
    WalkUpToTheDoor();
    play.Stick({0, 1}, 1.5f);
    play.Place(kStairTop, 180);
    play.Stick({0, 1}, 1.5f);
    play.Wait(1);
    EXPECT_EQ(Hideout().ObjCnt, 0);
    play.Place(kBeforeTheBossRoom, 90);
    play.Stick({0, 1}, 2);
    play.Wait(1);
    EXPECT_TRUE(Hideout().KumityouObj->IsActive());
    EXPECT_EQ(Members(), static_cast<int>(Hideout().SpawnPointKumityouShitsu.size()));
    Shot("gang-hideout-boss-room-enemies-off");
}

TEST_F(GangRaids, ASkipOfTheClockAWarpASwitchAndAKnockOutWhileRoomsFillLeaveNoFaultAndTheCrowdButtonFreezesThem) {
    WalkUpToTheDoor();
    play.Tap("Setting");
    play.Tap("SkipTime");
    play.Tap("Back");
    play.Wait(1);
    EXPECT_EQ(Hideout().ObjCnt, 10) << "the hall filled all the same";

    play.Place(kBeforeTheBossRoom, 90);
    play.Stick({0, 1}, 1.4f);
    play.Tap("Setting");
    play.Tap(fmt::format("Chara{}", 1 - SystemManager::Instance->m_CharaNum));
    play.TapIfShown("Back");
    play.Wait(1);
    play.Tap("Setting");
    play.Tap("WarpMomogumi");
    play.Wait(1);
    EXPECT_TRUE(Hideout().KumityouObj->IsActive());
    EXPECT_EQ(Hideout().ObjCnt, 10 + static_cast<int>(Hideout().SpawnPointKumityouShitsu.size()));

    // Knocked out in the middle of the hall, the player gets up again to a hideout that goes on.
    play.Place(kHallByTheDoor, 0);
    Player().Get<Health>()->Kill();
    play.Wait(4);
    play.TapIfShown("GetUp");
    play.Wait(2);

    play.Tap("Setting");
    play.Tap("SystemSettings");
    play.Tap("TabTown");
    play.Tap("CrowdOff");
    play.Tap("ToMenu");
    play.Tap("Close");
    for (const Ref<SceneObject>& member : Hideout().DestroyObj) {
        if (member) {
            EXPECT_GT(member->Get<CharacterAI>()->loopWait, 1000) << member->name << " is frozen";
        }
    }
}

class GangBuildingSite : public GangRaids {
protected:
    /// The gang's sedan brought to the lane, facing the site's office, and driven into it.
    void DriveIntoTheSiteOffice() {
        SceneObject& car = *FindByName("SedanCar (yakuza)", Search::IncludeInactive);
        car.transform.SetPose(kLaneBeforeTheSite, FromEuler(0, 0, 0));
        if (const Ref<PhysicsBody> body = car.Get<PhysicsBody>()) body->SetVelocity({});
        const Transform& seat = car.FindChild("SitPosR")->transform;
        play.Place(seat.Position() + car.transform.Right() * 1.3f, car.transform.Euler().y - 90);
        play.Wait(0.5f);
        play.Tap("Action");
        play.Wait(1);
        play.Press("GasPedal");
        play.Wait(3);
        play.Release("GasPedal");
        Shot("building-site-struck");
    }
};

TEST_F(GangBuildingSite, ACarBreaksThePieceItStrikesAndTheCrewComeOutOfItFourSecondsLater) {
    SceneObject& office = *FindByName("Site office", Search::IncludeInactive)->FindChild("Intact");
    SceneObject& debris = *FindByName("Site office", Search::IncludeInactive)->FindChild("Debris");
    DriveIntoTheSiteOffice();
    ASSERT_FALSE(office.IsActive()) << "the car knocked it down";
    EXPECT_TRUE(debris.IsActive());
    EXPECT_TRUE(Raid().DestroyObj.empty());
    // Out of the car, to look at the heap from beside the lane.
    play.Tap("Action");
    play.Wait(0.5f);
    play.Place({-67, 0.1f, 69}, 45);
    play.Wait(HouseBreak::kEnemyDelay - 0.5f);
    Shot("building-site-debris-and-crew");
    EXPECT_EQ(Raid().DestroyObj.size(), 1u) << "the peach gang's member";
    EXPECT_EQ(Raid().SagyoinObj.size(), 2u) << "and two of the work crew";
    for (const Ref<SceneObject>& worker : Raid().SagyoinObj) {
        EXPECT_TRUE(worker->IsActive());
        EXPECT_EQ((*worker->Get<CharacterAI>()->m_Attacker)[0], SystemManager::Instance->m_Character);
    }
    EXPECT_FALSE(Raid().MomogumiShowed) << "the office does not call the gang";
    for (const Ref<SceneObject>& member : Raid().DestroyObj)
        EXPECT_EQ((*member->Get<CharacterAI>()->m_Attacker)[0], SystemManager::Instance->m_Character);
    play.Wait(office.Get<HouseBreak>()->m_ClearTime);
    EXPECT_FALSE(debris.IsActive()) << "cleared away";
}

TEST_F(GangBuildingSite, TheOfficesPiecesClatterAsTheyComeDownNearThePlayer) {
    const auto clattering = [] {
        return std::ranges::any_of(FindAll<SoundSource>(), [](const Ref<SoundSource>& source) {
            return source->IsPlaying() && source->sound && source->sound->name == "hit1";
        });
    };
    bool heard = false;
    play.Watch([&] { heard = heard || clattering(); });
    DriveIntoTheSiteOffice();
    play.Wait(1);
    play.Watch({});
    EXPECT_TRUE(heard);
}

TEST_F(GangBuildingSite, TheWallCallsTheSecondGangWithItsBossOnTheTowerWarningsAndWavesUntilTheBossFalls) {
    SceneObject& wall = *FindByName("Site wall", Search::IncludeInactive)->FindChild("Intact");
    play.Place({-90, 0.1f, 70}, 0);
    wall.Get<HouseBreak>()->Break(Player());
    play.Wait(HouseBreak::kEnemyDelay + HouseBreak::kMomogumiDelay + 0.5f);
    BuildingBreakManager& raid = Raid();
    ASSERT_TRUE(raid.MomogumiShowed);
    EXPECT_THAT(play.Texts(), Contains(testing::HasSubstr("Rockets everywhere")));
    Shot("second-gang-warning");
    play.Wait(BuildingBreakManager::kBossDelay + 0.2f);
    ASSERT_TRUE(raid.KumityoObj);
    EXPECT_GT(raid.KumityoObj->transform.Position().y, 25) << "on the tower";
    play.Wait(BuildingBreakManager::kBossWarningDelay);
    EXPECT_THAT(play.Texts(), Contains(testing::HasSubstr("on top of the tower")));
    // From the gang's square, looking up at the tower.
    play.Place({-171, 0.1f, 66}, 0);
    play.Look({0, 420});
    play.Wait(0.5f);
    Shot("second-gang-tower-boss");

    const int before = raid.MomogumiCnt;
    play.Wait(BuildingBreakManager::kFirstWaveDelay - BuildingBreakManager::kBossWarningDelay - 0.5f);
    EXPECT_EQ(raid.MomogumiCnt, before + static_cast<int>(raid.MomogumiAddPoints.size())) << "the first wave";
    Shot("second-gang-reinforcements");

    // Up on the tower's roof, as the jet pack takes one there, the boss is beaten with the fists. He may have gone
    // along the roof after the player below, and a punch by the parapet may throw him over it: she comes at him from
    // the side of his post, and after him if he falls.
    SceneObject& boss = *raid.KumityoObj;
    play.Look({0, -420});
    const Vec3 post = raid.KumityouMomoPoints->Position();
    for (int go = 0; go < 3 && boss.Get<Health>()->CurrentHealth() > 0; ++go) {
        const Vec3 him = boss.transform.Position();
        const Vec3 fromPost{post.x - him.x, 0, post.z - him.z};
        const Vec3 across = glm::length(fromPost) > 0.5f ? glm::normalize(fromPost) : Vec3{0, 0, -1};
        play.Place(him + across * 0.9f + Vec3{0, 0.1f, 0}, glm::degrees(std::atan2(-across.x, -across.z)));
        BeatUp({boss}, boss, 30);
    }
    ASSERT_LE(boss.Get<Health>()->CurrentHealth(), 0);
    play.Wait(2);
    EXPECT_TRUE(Earned(Trophy::ID::Event_Momogumi));
    const int after = raid.MomogumiCnt;
    play.Wait(2 * BuildingBreakManager::kWaveInterval);
    // Members still go down about the square, which lowers the count; a wave would raise it.
    EXPECT_LE(raid.MomogumiCnt, after) << "no more waves";
}

TEST_F(GangBuildingSite, ASkipAWarpAKnockOutAndTheEnemiesSwitchedOffInTheMiddleOfTheRaidLeaveNoFault) {
    SceneObject& wall = *FindByName("Site wall", Search::IncludeInactive)->FindChild("Intact");
    play.Place({-90, 0.1f, 70}, 0);
    wall.Get<HouseBreak>()->Break(Player());
    play.Tap("Setting");
    play.Tap("SkipTime");
    play.Tap("Back");
    play.Wait(HouseBreak::kEnemyDelay + HouseBreak::kMomogumiDelay + BuildingBreakManager::kBossDelay + 0.5f);
    BuildingBreakManager& raid = Raid();
    ASSERT_TRUE(raid.KumityoObj) << "the skip does not stop the raid";

    // Warped far away, no wave comes; knocked out, the loop goes on waiting.
    play.Tap("Setting");
    play.Tap("WarpConvenienceStore");
    const int before = raid.MomogumiCnt;
    play.Wait(BuildingBreakManager::kFirstWaveDelay + 1);
    EXPECT_EQ(raid.MomogumiCnt, before);
    Player().Get<Health>()->Kill();
    play.Wait(BuildingBreakManager::kFarRecheck);
    EXPECT_TRUE(raid.HasCallPending("MomogumiAddInvoke"));

    // The enemies switched off: the gang is put away with them, and the loop ends.
    play.TapIfShown("GetUp");
    play.Wait(2);
    SystemManager::Instance->CharaOff_Enemy(false);
    play.Wait(BuildingBreakManager::kFarRecheck + 1);
    EXPECT_FALSE(raid.HasCallPending("MomogumiAddInvoke"));
    EXPECT_FALSE(raid.KumityoObj->IsActive());
}

TEST_F(GangBuildingSite, WithTheEnemiesOffTheRaidBringsNobody) {
    SystemManager::Instance->CharaOff_Enemy(false);
    SceneObject& wall = *FindByName("Site wall", Search::IncludeInactive)->FindChild("Intact");
    wall.Get<HouseBreak>()->Break(Player());
    play.Wait(HouseBreak::kEnemyDelay + 4);
    EXPECT_FALSE(wall.IsActive());
    EXPECT_TRUE(Raid().DestroyObj.empty());
    EXPECT_FALSE(Raid().MomogumiShowed);
}

}  // namespace
}  // namespace kiramo
