#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "characters/controller/seats.h"
#include "characters/controller/sit.h"
#include "characters/ragdoll/ragdoll_generater.h"
#include "content/town/school/school_plan.h"
#include "core/hub/system_manager.h"
#include "core/trophies/trophy_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/character/health.h"
#include "platform/character/inventory.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"
#include "play/playthrough.h"
#include "support/fixtures.h"
#include "world/events/honeo_manager.h"

// The night school as the town plays it: the notice at 19:00, the skeletons seated in the classrooms and the statues
// awake once the player is inside, a trophy for each part cleared, and all of it put back after midnight.
namespace kiramo {
namespace {

/// A point in the ground floor's corridor, inside the school building, out of earshot of the classrooms' seats.
const Vec3 kInSchool{70, 0.1f, 99};
/// Before the store room's first door, in the corridor.
const Vec3 kStoreRoomDoor{126.3f, 0.1f, 99};
/// Out on the school's front yard.
const Vec3 kOutside{71.5f, 0.1f, 80};

HoneoManager& Manager() {
    return *HoneoManager::Instance;
}

bool Earned(Trophy::ID trophy) {
    return TrophyManager::Instance()->MissionCheck(trophy);
}

void Down(const std::vector<Ref<Health>>& healths) {
    for (const Ref<Health>& health : healths)
        if (health) health->Kill();
}

bool HasNotice(const Playthrough& play) {
    for (const std::string& text : play.Texts())
        if (text.find("19:00-0:00") != std::string::npos) return true;
    return false;
}

class NightSchool : public testing::Test {
protected:
    void SetUp() override {
        play.NewGame();
        play.Wait(0.5f);
    }
    /// From 19:01 with the player inside the school, until every skeleton sits.
    void ComeOut() {
        play.SetClock(19, 1);
        play.Place(kInSchool, 0);
        play.Wait(3);
    }
    Playthrough play;
};

TEST_F(NightSchool, SkeletonsSitOnTheClassroomSeatsAndTheStatuesWakeOnceThePlayerIsInside) {
    play.SetClock(19, 1);
    play.Place(kOutside, 0);
    play.Wait(1);
    EXPECT_TRUE(HasNotice(play)) << "the notice goes out wherever the player is";
    EXPECT_FALSE(Manager().Showed) << "nothing comes out until the player is in the building";

    play.Place(kInSchool, 0);
    play.Wait(3);
    HoneoManager& manager = Manager();
    ASSERT_TRUE(manager.Showed);
    ASSERT_EQ(manager.HoneoS.size(), manager.ObjPoint.size());
    ASSERT_FALSE(manager.ObjPoint.empty());
    for (std::size_t i = 0; i < manager.HoneoS.size(); ++i) {
        const Ref<Sit> sit = manager.HoneoS[i]->Get<Sit>();
        ASSERT_TRUE(sit && sit->IsActive()) << "skeleton " << i << " sits";
        EXPECT_EQ(sit->m_SitObject.Get(), manager.ObjPoint[i]->Object().Get<SitObject>().Get())
            << "on its own seat point";
    }
    EXPECT_EQ(manager.m_EnemyHealth.size(), manager.ObjPoint.size() + 1) << "the science room's own, then the copies";
    EXPECT_EQ(manager.m_ZouHealth.size(), 2u);
    EXPECT_FALSE(manager.DoorSyodouFuusa->IsActive()) << "the store room is unsealed";
    EXPECT_TRUE(manager.BronzeDoor->Get<Collider>()->IsEnabled());
    // In through its door, toward the bronze statue.
    play.Place(kStoreRoomDoor, 180);
    play.Stick({0, 1}, 2.5f);
    EXPECT_LT(SystemManager::Instance->Mz, SchoolPlan::kRoomsNorth - 0.5f) << "in the store room";
    EXPECT_FALSE(manager.HoneoObj->IsActive()) << "the science room's skeleton waits as its still figure";
    EXPECT_TRUE(manager.HoneoFreezeObj->IsActive());
    EXPECT_TRUE(manager.HoneoFreezeObj->Get<EnemyReplaceTrigger>()->ON);

    // A touch of the still figure brings the skeleton itself.
    play.Place(manager.HoneoFreezeObj->transform.Position() + Vec3{-0.45f, 0.1f, 0}, 90);
    play.Wait(0.5f);
    EXPECT_FALSE(manager.HoneoFreezeObj->IsActive());
    EXPECT_TRUE(manager.HoneoObj->IsActive());
    // Walking up to the plaster statue on its plinth wakes it too.
    const Vec3 plinth = manager.TyoukokuFreezeObj->transform.Position();
    play.Place({plinth.x - 1.5f, plinth.y - 0.2f, plinth.z}, 90);
    play.Stick({0, 1}, 1.5f);
    EXPECT_FALSE(manager.TyoukokuFreezeObj->IsActive());
    EXPECT_TRUE(manager.TyoukokuObj->IsActive());
}

TEST_F(NightSchool, TheScienceRoomsSkeletonWokenComesForThePlayerWithItsBlade) {
    ComeOut();
    HoneoManager& manager = Manager();
    ASSERT_FALSE(manager.HoneoS.empty());
    const Inventory& seated = *manager.HoneoS.front()->Get<Inventory>();
    EXPECT_TRUE(seated.Has("Katana")) << "each keeps a blade about it";
    EXPECT_EQ(seated.Primary(), nullptr) << "but sits without it in hand";

    // A touch of its still figure wakes it, at the player's elbow.
    play.Place(manager.HoneoFreezeObj->transform.Position() + Vec3{-0.45f, 0.1f, 0}, 90);
    play.Wait(0.2f);
    SceneObject& skeleton = *manager.HoneoObj;
    ASSERT_TRUE(skeleton.IsActive());
    const Health& mine = *SystemManager::Instance->m_Character->Get<Health>();
    for (int i = 0; i < 40 && mine.CurrentHealth() >= mine.maxHealth; ++i) play.Wait(0.25f);
    const CharacterAI::MoveMode mode = skeleton.Get<CharacterAI>()->isMoveMode;
    EXPECT_TRUE(mode == CharacterAI::MoveMode::Attack || mode == CharacterAI::MoveMode::Chase);
    const Inventory& carried = *skeleton.Get<Inventory>();
    ASSERT_NE(carried.Primary(), nullptr) << "it takes out its blade";
    EXPECT_EQ(carried.Primary()->name, "Katana");
    EXPECT_LT(mine.CurrentHealth(), mine.maxHealth) << "and its blows land";

    // Struck, it fights on rather than running away.
    const Vec3 at = skeleton.transform.Position();
    const Vec3 me = SystemManager::Instance->m_Character->transform.Position();
    play.Place(me, glm::degrees(std::atan2(at.x - me.x, at.z - me.z)));
    play.Tap("Fire");
    play.Wait(0.6f);
    ASSERT_LT(skeleton.Get<Health>()->CurrentHealth(), skeleton.Get<Health>()->maxHealth) << "the punch landed";
    play.Wait(5);
    EXPECT_NE(skeleton.Get<CharacterAI>()->isMoveMode, CharacterAI::MoveMode::Runaway);

    // Punch by punch, each time it is up, the player beats it and is still on her feet.
    const Health& its = *skeleton.Get<Health>();
    const RagdollGenerater& lying = *skeleton.Get<RagdollGenerater>();
    for (int blow = 0; blow < 12 && its.CurrentHealth() > 0 && mine.CurrentHealth() > 0; ++blow) {
        while (lying.isRagDoll && its.CurrentHealth() > 0) play.Wait(0.25f);
        const Vec3 there = skeleton.transform.Position(),
                   here = SystemManager::Instance->m_Character->transform.Position();
        play.Place(here, glm::degrees(std::atan2(there.x - here.x, there.z - here.z)));
        if (glm::distance(there, here) > 0.9f) play.Stick({0, 0.6f}, 0.2f);
        play.Tap("Fire");
        play.Wait(0.5f);
    }
    EXPECT_LE(its.CurrentHealth(), 0) << "beaten";
    EXPECT_GT(mine.CurrentHealth(), 0);
}

TEST_F(NightSchool, ASeatedSkeletonGetsUpForThePlayerWhoWalksUpToItUnstruckEveryNight) {
    ComeOut();
    HoneoManager& manager = Manager();
    ASSERT_FALSE(manager.HoneoS.empty());
    // In the first classroom, a few steps from its first skeleton, on the same floor: it gets up and turns to her,
    // and once she steps up to it, it fights.
    const auto comeUpTo = [&](SceneObject& skeleton) {
        const Vec3 seat = skeleton.transform.Position();
        play.Place({seat.x + 3, 0.1f, seat.z}, -90);
        play.Wait(1.5f);
        const CharacterAI& brain = *skeleton.Get<CharacterAI>();
        EXPECT_FALSE(skeleton.Get<Sit>()->IsActive()) << "up from its seat";
        EXPECT_EQ(brain.Agent_Target.Get(), &SystemManager::Instance->m_Character->transform);
        // The desks stand between them: she steps round to its side.
        const Vec3 at = skeleton.transform.Position();
        play.Place({at.x + 1, 0.1f, at.z}, -90);
        play.Wait(0.5f);
        EXPECT_EQ((*brain.m_Attacker)[0], SystemManager::Instance->m_Character);
        EXPECT_TRUE(brain.isMoveMode == CharacterAI::MoveMode::Attack ||
                    brain.isMoveMode == CharacterAI::MoveMode::Chase);
    };
    SceneObject& near = *manager.HoneoS.front();
    comeUpTo(near);
    EXPECT_EQ(near.Get<Health>()->CurrentHealth(), near.Get<Health>()->maxHealth) << "though nobody struck it";
    for (const Ref<SceneObject>& skeleton : manager.HoneoS) {
        if (skeleton->transform.Position().y < 3) continue;
        EXPECT_TRUE(skeleton->Get<Sit>()->IsActive()) << "upstairs, out of earshot";
    }

    // The next night, from the pool, it sits again and notices her again.
    play.Place(kOutside, 0);
    play.SetClock(23, 59);
    play.Wait(6);
    ASSERT_FALSE(manager.Showed);
    ComeOut();
    ASSERT_FALSE(manager.HoneoS.empty());
    SceneObject& again = *manager.HoneoS.front();
    ASSERT_TRUE(again.Get<Sit>()->IsActive());
    comeUpTo(again);
}

TEST_F(NightSchool, EachPartClearedEarnsItsTrophyAndMidnightPutsItAllBackForTheNextNight) {
    ComeOut();
    HoneoManager& manager = Manager();
    Down(manager.m_EnemyHealth);
    play.Wait(5);
    for (const Ref<Health>& health : manager.m_EnemyHealth) EXPECT_LE(health->CurrentHealth(), 0) << "they stay down";
    EXPECT_TRUE(Earned(Trophy::ID::Event_Gaikotu));
    EXPECT_FALSE(Earned(Trophy::ID::Event_Zou)) << "the statues still stand";
    EXPECT_TRUE(manager.IsEnabled()) << "it goes on watching the statues";
    Down(manager.m_ZouHealth);
    play.Wait(1.5f);
    EXPECT_TRUE(Earned(Trophy::ID::Event_Zou));
    EXPECT_FALSE(manager.IsEnabled());

    // Past midnight, wherever the player is.
    play.Place(kOutside, 0);
    play.SetClock(23, 59);
    play.Wait(6);
    ASSERT_LT(SystemManager::Instance->GameTime, 68400.0f);
    EXPECT_FALSE(manager.Showed);
    EXPECT_TRUE(manager.HoneoS.empty());
    EXPECT_TRUE(manager.m_EnemyHealth.empty());
    EXPECT_TRUE(manager.DoorSyodouFuusa->IsActive()) << "sealed again";
    EXPECT_FALSE(manager.BronzeDoor->Get<Collider>()->IsEnabled());
    EXPECT_TRUE(manager.HoneoFreezeObj->IsActive());
    EXPECT_FALSE(manager.HoneoObj->IsActive());

    // The next night it comes out again, standing, and without a second notice.
    play.SetClock(19, 2);
    play.Place(kInSchool, 0);
    play.Wait(3);
    EXPECT_TRUE(manager.Showed);
    EXPECT_EQ(manager.HoneoS.size(), manager.ObjPoint.size());
    for (const Ref<Health>& health : manager.m_EnemyHealth) EXPECT_GT(health->CurrentHealth(), 0);
    for (const Ref<Health>& health : manager.m_ZouHealth) EXPECT_GT(health->CurrentHealth(), 0);
    EXPECT_FALSE(HasNotice(play));
}

TEST_F(NightSchool, TheHideHealsTheStatuesAndTheScienceRoomsSkeletonEvenWithoutCopies) {
    HoneoManager& manager = Manager();
    manager.ObjPoint.clear();  // A night school with no seats: only the science room's skeleton is tracked.
    ComeOut();
    ASSERT_EQ(manager.m_EnemyHealth.size(), 1u);
    const std::vector<Ref<Health>> statues = manager.m_ZouHealth;
    const Ref<Health> skeleton = manager.m_EnemyHealth[0];
    Down(statues);
    skeleton->Kill();
    play.Wait(1);
    manager.CharacterHide();
    play.Wait(0.5f);
    EXPECT_EQ(skeleton->CurrentHealth(), skeleton->maxHealth);
    for (const Ref<Health>& statue : statues) EXPECT_EQ(statue->CurrentHealth(), statue->maxHealth);
    EXPECT_THAT(statues[0]->Object().transform.Position(), IsNear(manager.TyoukokuPoint->Position(), 0.05f));
    EXPECT_THAT(statues[1]->Object().transform.Position(), IsNear(manager.BronzePoint->Position(), 0.05f));
}

}  // namespace
}  // namespace kiramo
