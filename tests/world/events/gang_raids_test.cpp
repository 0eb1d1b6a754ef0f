/*
 * Exercises YakuzaEventManager, BuildingBreakManager and HouseBreak in a scene built from a few
 * bare objects. Two fixtures fill a manager's public fields by hand and run one frame before a
 * test body begins. The tests then call the manager's entry points directly, advance time with
 * RunSeconds or RunFrames, and read its public counters, lists and flags. Gangster builds the
 * template bodies that members are made from, and in both fixtures the active state of the hub's
 * CharacterEnemy says whether the enemies are on. Several waits are a manager's own delay constant
 * plus a small margin, so moving a wait changes what has happened by the next check.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "characters/character_status.h"
#include "characters/controller/character_health.h"
#include "characters/controller/character_respawner.h"
#include "characters/controller/die.h"
#include "core/hub/system_manager.h"
#include "core/save/save_game_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/animation/animation_player.h"
#include "platform/character/character_mover.h"
#include "platform/character/item_pickup.h"
#include "platform/character/item_respawner.h"
#include "platform/navigation/path_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/scene/scene_object.h"
#include "support/fixtures.h"
#include "world/events/building_break.h"
#include "world/events/yakuza_event_manager.h"

// The gang raids on a bare stage: how the hideout's rooms fill, what its pickups show, what a breakable piece does
// when it is struck, and how the second gang comes and keeps coming.
namespace kiramo {
namespace {

using Place = YakuzaEventManager::Place;
using testing::ElementsAre;

/// A fighter of a gang: a body that moves, a brain, a health that can run out and a knock-out that can be undone.
SceneObject& Gangster(const std::string& name, Ref<SceneObject> parent = {}, const Vec3& at = {}) {
    SceneObject& body = SceneObject::Create(name, at);
    body.tag = "Enemy";
    body.Add<CharacterMover>();
    body.Add<PathAgent>();
    body.Add<Die>();
    body.Add<CharacterHealth>();
    // With the timed respawn off, a member that a test kills does not get up by itself while the
    // test goes on running time.
    body.Add<CharacterRespawner>().timedRespawn = false;
    // The patrol test relies on this base name: the two copies are expected to be called "member1"
    // and "member2".
    body.Add<CharacterStatus>().Name = "member";
    CharacterAI& brain = body.Add<CharacterAI>();
    brain.isPurposeMode = CharacterAI::PurposeMode::Attacker;
    if (parent) body.SetParent(parent);
    return body;
}

/// Where a body stands on the ground, seen from above.
Vec2 Flat(const SceneObject& body) {
    // Height is dropped so that a body set down at 4.2 can be compared by its place alone,
    // whatever its y has become since.
    const Vec3 at = body.transform.Position();
    return {at.x, at.z};
}

/// The stage's floor, under everything.
void Floor() {
    SceneObject::Create("Floor", {0, -0.5f, 0}).Add<Collider>(BoxShape{{1000, 1, 1000}});
}

// Dereferences the component without a check, so the body must have a CharacterHealth, as those
// made by Gangster do.
float Health(const SceneObject& body) {
    return body.Get<CharacterHealth>()->CurrentHealth();
}

TEST(GangHideout, TheHallStandsFiveInARowBesideEachPointAndLeavesPointsTwoAndThreeEmptyOnTheFirstDay) {
    // The fifth point lies apart from the others and goes only into the second call; the first-day
    // call gets the leading four.
    const std::vector<Vec3> points = {{-8, 0, 166}, {-42, 0, 166}, {-8, 0, 170}, {-42, 0, 170}, {0, 0, 0}};
    // Day 0 uses points 0 and 1 alone, giving 2 x 5 = 10 places. Each place is 2 units further
    // than the last: from x = -8 the row runs -10, -12 and on to -18, and from x = -42 it runs the
    // other way, -40 to -32.
    const std::vector<Vec3> firstDay = YakuzaEventManager::HallPlaces({points.begin(), points.begin() + 4}, 0);
    ASSERT_EQ(firstDay.size(), 10u);
    EXPECT_THAT(firstDay, ElementsAre(Vec3{-10, 0, 166}, Vec3{-12, 0, 166}, Vec3{-14, 0, 166}, Vec3{-16, 0, 166},
                                      Vec3{-18, 0, 166}, Vec3{-40, 0, 166}, Vec3{-38, 0, 166}, Vec3{-36, 0, 166},
                                      Vec3{-34, 0, 166}, Vec3{-32, 0, 166}));
    // On a later day all five points count, 5 x 5 = 25 places, and the places of point p take
    // indices 5p to 5p + 4. Index 14 is therefore the last of point 2 (-8 - 5 x 2 = -18) and index
    // 19 the last of point 3 (-42 + 5 x 2 = -32).
    const std::vector<Vec3> later = YakuzaEventManager::HallPlaces(points, 3);
    ASSERT_EQ(later.size(), 25u);
    EXPECT_EQ(later[14], (Vec3{-18, 0, 170})) << "point 2 runs toward -x";
    EXPECT_EQ(later[19], (Vec3{-32, 0, 170})) << "point 3 toward +x";
    for (int n = 20; n < 25; ++n) EXPECT_EQ(later[static_cast<std::size_t>(n)], Vec3{0}) << "point 4 on itself";
}

TEST(GangHideout, APickupIsKnownByTheFirstWeaponWordInItsName) {
    // The last row holds the edge cases: a name with two weapon words yields the katana's 0,
    // "ShotGun" gives -1 because the match is case-sensitive, and a name without a weapon word
    // gives -1 too.
    const struct {
        const char* name;
        int kind;
    } cases[] = {{"Hideout Katana", 0},    {"Pistol pickup", 1},   {"RocketLauncher", 2},
                 {"Hideout Shotgun", 3},   {"AssaultRifle", 4},    {"SniperRifle", 5},
                 {"Katana and Pistol", 0}, {"ShotGun pickup", -1}, {"Crate", -1}};
    for (const auto& c : cases) EXPECT_EQ(YakuzaEventManager::WeaponOf(c.name), c.kind) << c.name;
}

// A hideout with an active player, enemies on and day 1, so that the four hall points are all in
// use. The references are wired before the closing RunFrames(1), since the tests start from what
// the manager has done by then, such as hiding the boss and the template.
class Hideout : public EngineTest {
protected:
    Hideout() : hub(SceneObject::Create("SystemManager").Add<SystemManager>()) {
        Floor();
        SceneObject& player = SceneObject::Create("Player", {-30, 4.2f, 170});
        player.tag = "Player";
        playerCollider = player.Add<Collider>(CapsuleShape{});
        hub->m_Character = player;
        hub->day = 1;
        hub->CharacterEnemy = SceneObject::Create("CharacterEnemy");
        save = SceneObject::Create("SaveGameManager").Add<SaveGameManager>();
        // The instance is set by hand here; the pickup test changes what a character owns through
        // this same object.
        SaveGameManager::Instance = save;

        SceneObject& gang = SceneObject::Create("Hideout gang");
        SceneObject& members = gang.AddChild("Members");
        SceneObject& object = gang.AddChild("YakuzaEventManager");
        manager = object.Add<YakuzaEventManager>();
        manager->YakuzaObj = Gangster("Yakuza", {}, {-30, 0, 150});
        // The boss needs its parent already at this point: the manager's YakuzaParent is expected
        // to be that parent's transform, and new members are hung under it.
        manager->KumityouObj = Gangster("Kumityo_Boss", members, {-8, 4.2f, 170});
        for (const Vec3& at : {Vec3{-8, 0, 166}, Vec3{-42, 0, 166}, Vec3{-8, 0, 170}, Vec3{-42, 0, 170}})
            manager->SpawnPointHiroma.push_back(object.AddChild("Hall", at).transform);
        for (int n = 0; n < kOfficePoints; ++n)
            manager->SpawnPointJimusyo.push_back(object.AddChild("Office", {-27.0f - n, 4.2f, 168}).transform);
        // The points run from x = -15 to x = -15 + 7 = -8, so the first is where a refilled slot
        // is looked for and the last shares the boss's own x and z.
        for (int n = 0; n < kBossRoomPoints; ++n)
            manager->SpawnPointKumityouShitsu.push_back(
                object.AddChild("Boss room", {-15.0f + n, 4.2f, 170}).transform);
        RunFrames(1);
    }
    static constexpr int kOfficePoints = 6, kBossRoomPoints = 8;

    /// Runs a room's filling to its end.
    void Fill(Place place) {
        // Starts the routine itself instead of going through OnTriggerEnter or AreaEnter, so a
        // test can pick any room without moving the player. The three seconds leave time for
        // members that come in one after another.
        manager->StartRoutine(manager->MakeMob(place));
        RunSeconds(3);
    }
    // Counts the slots of DestroyObj that still refer to a living object. It differs from ObjCnt
    // because the list keeps the slots of destroyed members, whose references have become empty.
    int Members() const {
        int count = 0;
        for (const Ref<SceneObject>& member : manager->DestroyObj) count += member ? 1 : 0;
        return count;
    }

    Ref<SystemManager> hub;
    Ref<SaveGameManager> save;
    Ref<YakuzaEventManager> manager;
    Ref<Collider> playerCollider;
};

TEST_F(Hideout, TheBossAndTheTemplateWaitHiddenAndTwoMembersPatrolFromTheTemplatesPlace) {
    EXPECT_FALSE(manager->KumityouObj->IsActiveSelf());
    EXPECT_FALSE(manager->YakuzaObj->IsActiveSelf());
    EXPECT_EQ(manager->YakuzaParent.Get(), &manager->KumityouObj->Parent()->transform);
    // The extra tenth carries the run just past the delay, so the patrol is out but has had next
    // to no time to walk away from its exact starting places.
    RunSeconds(YakuzaEventManager::kPatrolDelay + 0.1f);
    std::vector<Vec2> places;
    std::vector<std::string> names;
    for (const Ref<SceneObject>& member : manager->YakuzaParent->Object().Children()) {
        // The boss hangs under the same parent as the members, so it has to be left out of the
        // lists.
        if (member == manager->KumityouObj) continue;
        places.push_back(Flat(*member));
        names.push_back(member->Get<CharacterStatus>()->Name);
        EXPECT_TRUE(member->IsActive());
    }
    // The first member stands at the template's own place, (-30, 150), and the second is offset by
    // 2 in x and 4 in z.
    EXPECT_THAT(places, ElementsAre(Vec2{-30, 150}, Vec2{-28, 154}));
    EXPECT_THAT(names, ElementsAre("member1", "member2"));
    EXPECT_FALSE(manager->YakuzaObj->IsActiveSelf());
    EXPECT_EQ(Members(), 0) << "the patrol is no one's to count";
}

TEST_F(Hideout, ComingUpToTheHallFillsItOnceWithTwentyAndTheOfficeOnceButNotWithTheEnemiesOff) {
    manager->OnTriggerEnter(*playerCollider);
    RunSeconds(2);
    // Day 1 and four hall points give 4 x 5 = 20 members.
    EXPECT_EQ(manager->ObjCnt, 20);
    for (const Ref<SceneObject>& member : manager->DestroyObj) {
        if (member) {
            EXPECT_EQ(member->Parent().Get(), &manager->YakuzaParent->Object());
        }
    }
    manager->OnTriggerEnter(*playerCollider);
    RunSeconds(2);
    EXPECT_EQ(manager->ObjCnt, 20) << "the hall fills once";
    EXPECT_FALSE(manager->YakuzaObj->IsActiveSelf());
    EXPECT_TRUE(manager->YakuzaObj->Get<CharacterAI>()->Patrol) << "back on its rounds";

    hub->CharacterEnemy->SetActive(false);
    Fill(Place::Jimusyo);
    // A refused filling must leave EnterJimusyo false; otherwise the office would already count as
    // entered once the enemies are back on.
    EXPECT_EQ(manager->ObjCnt, 20) << "no one in the office with the enemies off";
    EXPECT_FALSE(manager->EnterJimusyo);
    hub->CharacterEnemy->SetActive(true);
    Fill(Place::Jimusyo);
    // The second filling must add nobody: 20 from the hall and 6 from the office make 26, not 32.
    Fill(Place::Jimusyo);
    EXPECT_EQ(manager->ObjCnt, 20 + kOfficePoints);
    // Slots are taken in order and the hall holds 0 to 19, so slot 20 is the first guard of the
    // office.
    const SceneObject& guard = *manager->DestroyObj[20];
    EXPECT_EQ(guard.Get<CharacterAI>()->Agent_Target.Get(), &hub->m_Character->transform);
}

TEST_F(Hideout, OnTheFirstDayTheHallHoldsTenAndWithTheEnemiesOffNone) {
    // The fixture has already run its frame with day 1, so the day is read when the hall fills and
    // not only at the start.
    hub->day = 0;
    Fill(Place::Hiroma);
    EXPECT_EQ(manager->ObjCnt, 10);
    manager->DestroyMob();
    // Destroyed objects are gone after a frame, and only then do the references in DestroyObj test
    // as empty.
    RunFrames(1);
    EXPECT_EQ(Members(), 0);
    hub->CharacterEnemy->SetActive(false);
    manager->OnTriggerEnter(*playerCollider);
    RunSeconds(2);
    EXPECT_EQ(manager->ObjCnt, 0);
    EXPECT_FALSE(manager->YakuzaObj->IsActiveSelf()) << "shown while it would be copied, and hidden again";
}

TEST_F(Hideout, TheBossRoomFillsAgainAfterTheHallIsLeftAndItsFallenBossStandsUpAtItsPlace) {
    hub->CharacterEnemy->SetActive(false);  // The boss's room fills all the same.
    manager->AreaEnter(Place::Kumityo);
    RunSeconds(2);
    SceneObject& boss = *manager->KumityouObj;
    EXPECT_TRUE(boss.IsActiveSelf());
    EXPECT_EQ(boss.Get<CharacterAI>()->Agent_Target.Get(), &hub->m_Character->transform);
    // One member for each of the eight points; the boss, who comes out as well, adds nothing to
    // the count.
    EXPECT_EQ(manager->ObjCnt, kBossRoomPoints);
    manager->AreaEnter(Place::Kumityo);
    RunSeconds(2);
    EXPECT_EQ(manager->ObjCnt, kBossRoomPoints) << "not again while the player has not left";

    boss.Get<CharacterHealth>()->Kill();
    // This is about 4.5 units from the boss's place at (-8, 170), far outside the 0.05 allowed
    // below, so the last check passes only if the boss has been put back.
    boss.transform.SetPosition({-12, 4.2f, 168});
    RunFrames(2);
    // Leaving the hall, not the boss's own room, is what allows that room to fill once more. The
    // first eight members are still there, so the count goes to 16.
    manager->AreaExit(Place::Hiroma);
    manager->AreaEnter(Place::Kumityo);
    RunSeconds(2);
    EXPECT_EQ(manager->ObjCnt, 2 * kBossRoomPoints);
    EXPECT_GT(Health(boss), 0);
    EXPECT_LT(glm::distance(Flat(boss), Vec2{-8, 170}), 0.05f);
}

TEST_F(Hideout, LeavingTheForecourtFarFromTheBossPutsItAwayUnlessItsRoomIsFilled) {
    manager->KumityouObj->SetActive(true);
    // Player and boss are 22 units apart in x for both calls, so this flag is the only thing that
    // differs between them.
    manager->EnterKumityoShitsu = true;
    manager->AreaExit(Place::Out);
    EXPECT_TRUE(manager->KumityouObj->IsActiveSelf());
    manager->EnterKumityoShitsu = false;
    manager->AreaExit(Place::Out);
    EXPECT_FALSE(manager->KumityouObj->IsActiveSelf());
}

TEST_F(Hideout, FullSlotsStopABossRoomFillingWhichStillPutsTheTemplateBackAndAGoneMembersSlotIsTakenAgain) {
    Fill(Place::Hiroma);
    Fill(Place::Jimusyo);
    // The hall's 20, the office's 6 and four fillings of 8 would make 58 members, more than there
    // are slots. The last filling therefore has to end early, and it must still hide the template
    // and restore its Patrol.
    for (int refill = 0; refill < 4; ++refill) {
        manager->AreaExit(Place::Hiroma);
        Fill(Place::Kumityo);
    }
    EXPECT_EQ(manager->ObjCnt, YakuzaEventManager::kSlots);
    EXPECT_EQ(Members(), YakuzaEventManager::kSlots);
    EXPECT_FALSE(manager->YakuzaObj->IsActiveSelf());
    EXPECT_TRUE(manager->YakuzaObj->Get<CharacterAI>()->Patrol);
    // Running out of slots is an ordinary end of the routine, so no fault may be recorded for it.
    EXPECT_TRUE(TakeFaults().empty());

    Destroy(manager->DestroyObj[7]);
    RunFrames(1);
    manager->AreaExit(Place::Hiroma);
    Fill(Place::Kumityo);
    EXPECT_TRUE(manager->DestroyObj[7]) << "the gone member's place, and no more";
    EXPECT_EQ(Members(), YakuzaEventManager::kSlots);
    // (-15, 170) is the first boss room point, which shows that slot 7 holds a newcomer and not a
    // hall member. The wider tolerance allows for some drift during the three seconds.
    EXPECT_LT(glm::distance(Flat(*manager->DestroyObj[7]), Vec2{-15, 170}), 0.3f);
}

TEST_F(Hideout, SettingTheHallOnThePlayerStopsAtTheFirstFallenMemberAndFreezingStopsEveryone) {
    Fill(Place::Hiroma);
    manager->DestroyObj[3]->Get<CharacterHealth>()->Kill();
    // The targets are cleared first because members may already have been set on the player when
    // they were made; any target found afterwards comes from AreaEnter.
    RunFrames(1);
    for (const Ref<SceneObject>& member : manager->DestroyObj)
        if (member) member->Get<CharacterAI>()->Agent_Target = {};
    manager->AreaEnter(Place::Hiroma);
    RunSeconds(2);
    // Members 0, 1 and 2 get a target, while 3 has fallen and 4 gets none although it still
    // stands: the pass ends at the fallen member instead of skipping it.
    for (std::size_t n = 0; n < 5; ++n)
        EXPECT_EQ(manager->DestroyObj[n]->Get<CharacterAI>()->Agent_Target.Get() != nullptr, n < 3) << n;

    SceneObject& member = *manager->DestroyObj[0];
    // A trigger collider on a member stands for the area in which it notices others. DestroyAI has
    // to switch it off as well as set loopWait.
    Collider& ring = member.Add<Collider>(SphereShape{6});
    ring.SetTrigger(true);
    manager->DestroyAI();
    EXPECT_EQ(member.Get<CharacterAI>()->loopWait, YakuzaEventManager::kFrozenSteps);
    EXPECT_FALSE(ring.IsEnabled());
}

TEST_F(Hideout, TheOfficePickupsShowOnlyWhatTheControlledCharacterLacks) {
    SceneObject& pistol = SceneObject::Create("Hideout Pistol");
    pistol.Add<ItemPickup>();
    pistol.Add<ItemRespawner>();
    SceneObject& katana = SceneObject::Create("Hideout Katana");
    katana.Add<ItemPickup>();
    katana.Add<ItemRespawner>();
    // The pistol starts shown and the katana hidden, the reverse of what is expected, so both have
    // to change. Their names also matter, since WeaponOf finds the weapon from a word in the name.
    katana.SetActive(false);
    manager->YakuzaWeapons = {pistol, katana};
    // The save keeps one entry for each character, and -1 means that the weapon is not owned. The
    // 0 set below for character 1 already counts as having the pistol.
    save->HasPistol.fill(-1);
    save->HasKatana.fill(-1);
    hub->m_CharaNum = 1;
    save->HasPistol[1] = 0;
    manager->WeaponYakuzaRespawn();
    manager->WeaponYakuzaRespawn();  // While one runs, another does not start.
    EXPECT_TRUE(manager->WeaponRespawnBegin);
    RunSeconds(0.5f);
    EXPECT_FALSE(manager->WeaponRespawnBegin);
    EXPECT_FALSE(pistol.IsActiveSelf()) << "she has a pistol";
    EXPECT_TRUE(katana.IsActiveSelf()) << "and no katana";

    // Character 0 still has -1 in both lists, so changing the controlled character alone brings
    // the pistol back, ready to be taken.
    hub->m_CharaNum = 0;
    manager->WeaponYakuzaRespawn();
    RunSeconds(0.5f);
    EXPECT_TRUE(pistol.IsActiveSelf()) << "he has none";
    EXPECT_FALSE(pistol.Get<ItemPickup>()->IsDepleted());
}

// A raid with the player at the origin, one starting point for the gang, three for reinforcements
// and a tower for the boss. Both templates hang under the hub's CharacterEnemy.
class BuildingRaid : public EngineTest {
protected:
    BuildingRaid() : hub(SceneObject::Create("SystemManager").Add<SystemManager>()) {
        Floor();
        SceneObject& player = SceneObject::Create("Player", {0, 0, 0});
        player.tag = "Player";
        hub->m_Character = player;
        hub->CharacterEnemy = SceneObject::Create("CharacterEnemy");
        SceneObject& object = SceneObject::Create("BuildingBreakManager");
        raid = object.Add<BuildingBreakManager>();
        SceneObject& gang = hub->CharacterEnemy->AddChild("Momogumi");
        // The position in this list is the character number passed to StartEvent and MakeMob.
        // Number 0 is empty here, so the tests use 1 for an ordinary member.
        raid->CharaObj = {Ref<SceneObject>{}, Gangster("Momo", gang), Gangster("KumityoMomo", gang)};
        raid->KumityouMomoPoints = object.AddChild("Tower", {0, 0, 60}).transform;
        for (int n = 0; n < 3; ++n)
            raid->MomogumiAddPoints.push_back(object.AddChild("More", {float(n), 0, 40}).transform);
        raid->MomogumiPoints.push_back(object.AddChild("Gang", {5, 0, 40}).transform);
        RunFrames(1);
    }
    /// A piece of building struck by something moving at `speed` against it.
    void Strike(HouseBreak& piece, const Vec3& speed) {
        SceneObject& car = SceneObject::Create("Car");
        // The contact is built by hand and handed straight to the piece, with no physics step
        // between, so the speed it sees is exactly the one given.
        const Contact contact{piece.Object().Get<Collider>(), car.Add<Collider>(), speed, {}};
        piece.OnCollisionEnter(contact);
    }
    Ref<SystemManager> hub;
    Ref<BuildingBreakManager> raid;
};

TEST_F(BuildingRaid, APieceBreaksOnlyOnAHitFasterThanItsThresholdAndItsDebrisGoesAfterItsClearTime) {
    SceneObject& site = SceneObject::Create("Site");
    SceneObject& intact = site.AddChild("Intact");
    intact.Add<Collider>(BoxShape{{4, 3, 1}});
    HouseBreak& piece = intact.Add<HouseBreak>();
    piece.ObjRigidbody = site.AddChild("Debris");
    piece.ObjRigidbody->SetActive(false);
    piece.DissObj = site.AddChild("Sign");
    // These three lists are read side by side: entry n gives a newcomer's place, whether it is a
    // sniper, and its character number.
    piece.EnemyPoint = {site.AddChild("Spawn", {3, 0, -2}).transform};
    piece.isSniper = {false};
    piece.CharaNum = {1};

    Strike(piece, {4, 2, 0});  // 20: not above it.
    EXPECT_TRUE(intact.IsActiveSelf());
    // The threshold applies to the squared speed: 16 + 4 = 20 leaves the piece whole, and adding
    // 0.32 squared, about 0.1, takes it to 20.1 and breaks it.
    Strike(piece, {4, 2, 0.32f});
    EXPECT_FALSE(intact.IsActiveSelf());
    EXPECT_FALSE(piece.DissObj->IsActiveSelf());
    EXPECT_TRUE(piece.ObjRigidbody->IsActiveSelf());
    EXPECT_EQ(piece.attacker->name, "Car");

    RunSeconds(HouseBreak::kEnemyDelay + 0.1f);
    ASSERT_EQ(raid->DestroyObj.size(), 1u);
    EXPECT_LT(glm::distance(Flat(*raid->DestroyObj[0]), Vec2{3, -2}), 0.01f);
    EXPECT_EQ(raid->MomogumiCnt, 1);
    EXPECT_EQ(raid->DestroyObj[0]->Get<Die>()->mCharaType, Die::CharaType::YakuzaMomo);
    CharacterAI& brain = *raid->DestroyObj[0]->Get<CharacterAI>();
    EXPECT_EQ((*brain.m_Attacker)[0], hub->m_Character) << "it goes for the player, not for the car";
    // The clear time counts from the blow, and kEnemyDelay plus a tenth has already passed, so
    // this run ends after the debris is due to go.
    RunSeconds(piece.m_ClearTime);
    EXPECT_FALSE(piece.ObjRigidbody->IsActiveSelf());
}

TEST_F(BuildingRaid, WithTheEnemiesOffABreakBringsNobodyAndTheSecondGangDoesNotCome) {
    hub->CharacterEnemy->SetActive(false);
    raid->StartEvent({}, raid->MomogumiPoints[0], false, 1);
    raid->MomogumiVisible();
    RunSeconds(3);
    EXPECT_TRUE(raid->DestroyObj.empty());
    // The flag stays false, so a call made while the enemies are off does not use up the gang's
    // single coming.
    EXPECT_FALSE(raid->MomogumiShowed);
}

TEST_F(BuildingRaid, TheSecondGangComesOnceWithItsBossOnTheTowerAndWarnings) {
    raid->MomogumiVisible();
    raid->MomogumiVisible();
    // Two calls and one starting point give one member; a second gang would have made it 2.
    EXPECT_EQ(raid->MomogumiCnt, 1);
    EXPECT_TRUE(raid->DestroyObj[0]->Get<CharacterAI>()->isSniper);
    EXPECT_FALSE(raid->KumityoObj);
    RunSeconds(BuildingBreakManager::kBossDelay + 0.1f);
    ASSERT_TRUE(raid->KumityoObj);
    EXPECT_LT(glm::distance(Flat(*raid->KumityoObj), Vec2{0, 60}), 0.01f);
    // The name is searched for and not compared whole, because a copy's name need not equal that
    // of its template.
    EXPECT_NE(raid->KumityoObj->name.find("KumityoMomo"), std::string::npos);
    EXPECT_EQ(raid->MomogumiCnt, 1) << "the boss is not counted";
    RunSeconds(BuildingBreakManager::kBossWarningDelay);
    // The first message warns of many rocket launchers that hit whoever stands still, the second
    // says that the boss is on top of the tower. The order is part of the check.
    EXPECT_THAT(hub->messtr, ElementsAre("注意！ロケランがいっぱい！ 止まると当たるよ！", "ボスが塔の上にいる！"));
}

TEST_F(BuildingRaid, ReinforcementsComeWhileFewerThanTwentyAreUpAndThePlayerIsNearUntilTheBossFalls) {
    raid->MomogumiVisible();
    RunSeconds(BuildingBreakManager::kBossDelay + 0.1f);
    // The count is set by hand to one below the limit. It is compared once before a wave and not
    // for each newcomer, so all three reinforcements come and 19 becomes 22.
    raid->MomogumiCnt = 19;
    RunSeconds(BuildingBreakManager::kFirstWaveDelay);
    EXPECT_EQ(raid->MomogumiCnt, 22) << "the whole wave";
    RunSeconds(BuildingBreakManager::kWaveInterval);
    EXPECT_EQ(raid->MomogumiCnt, 22) << "none while twenty or more are up";
    raid->MomogumiCnt = 5;
    RunSeconds(BuildingBreakManager::kWaveInterval);
    EXPECT_EQ(raid->MomogumiCnt, 8) << "the loop went on";

    // The boss away more than the root of 22000 from the player, then back.
    SceneObject& boss = *raid->KumityoObj;
    // 149 squared is 22201, just over 22000, while the tower's 60 gives 3600.
    boss.transform.SetPosition({0, 0, 149});
    RunSeconds(BuildingBreakManager::kWaveInterval);
    EXPECT_EQ(raid->MomogumiCnt, 8) << "too far: no wave";
    boss.transform.SetPosition({0, 0, 60});
    // The look that found the boss too far has set the next one kFarRecheck later, so bringing the
    // boss back does not hurry it. One second short there is no wave; 1.5 seconds more pass the
    // moment and 8 becomes 11.
    RunSeconds(BuildingBreakManager::kFarRecheck - 1);
    EXPECT_EQ(raid->MomogumiCnt, 8) << "the next look is 15 s after the last";
    RunSeconds(1.5f);
    EXPECT_EQ(raid->MomogumiCnt, 11);

    raid->KumityoObj->Get<CharacterHealth>()->Kill();
    RunSeconds(3 * BuildingBreakManager::kWaveInterval);
    EXPECT_EQ(raid->MomogumiCnt, 11);
    // An unchanged count could also mean waves that were turned down, so this checks that the
    // repeating call itself has ended.
    EXPECT_FALSE(raid->HasCallPending("MomogumiAddInvoke"));
}

TEST_F(BuildingRaid, AMembersKnockOutLowersTheCountAndTheGangCanBeTakenAway) {
    raid->MakeMob({}, raid->MomogumiPoints[0], false, 1);
    ASSERT_EQ(raid->MomogumiCnt, 1);
    raid->DestroyObj[0]->Get<CharacterHealth>()->Kill();
    // The knock-out reaches the manager's count over the following frames, not inside Kill.
    RunFrames(2);
    EXPECT_EQ(raid->MomogumiCnt, 0);
    raid->DestroyMob();
    RunFrames(1);
    // Here the list itself is emptied, whereas the hideout's DestroyObj is a set of slots that
    // stay.
    EXPECT_TRUE(raid->DestroyObj.empty());
}

}  // namespace
}  // namespace kiramo
