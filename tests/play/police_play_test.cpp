#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "characters/controller/sit.h"
#include "characters/ragdoll/ragdoll_generater.h"
#include "characters/student_manager/student_manager.h"
#include "core/hub/system_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/character/character_mover.h"
#include "platform/character/health.h"
#include "platform/physics/collider.h"
#include "platform/scene/find.h"
#include "platform/vehicle/steering_agent.h"
#include "play/playthrough.h"
#include "support/town_people.h"
#include "vehicles/patrol/ai_car_driver.h"
#include "vehicles/police/police_manager.h"

// The police answering trouble in the town: the officers on duty take on whoever hurts one of them, each call for
// help brings a reinforcement until the counter runs out, and a townsperson fleeing into the police box reports the
// player.
namespace kiramo {
namespace {

using MoveMode = CharacterAI::MoveMode;
using testing::Contains;
using testing::HasSubstr;

constexpr int kPoliceman = 135, kPolicewoman = 136;
const std::string kReinforcements = "Police reinforcements are here! Watch out!";
const std::string kReported = "You've been reported to the police! Watch out!";

class PolicePlay : public testing::Test {
protected:
    PolicePlay() : play({.draw = std::getenv("KIRAMO_SHOTS") != nullptr}) { play.NewGame(); }

    SceneObject& Player() const { return *SystemManager::Instance->m_Character; }
    PoliceManager& Police() const { return *PoliceManager::Instance; }
    static MoveMode ModeOf(const SceneObject& body) { return body.Get<CharacterAI>()->isMoveMode; }
    bool MessageShown(const std::string& message) const {
        return std::ranges::any_of(play.Texts(),
                                   [&](const std::string& text) { return text.find(message) != std::string::npos; });
    }
    /// The player by the police box, facing its door, where the officers stand at work.
    void GoToThePoliceBox() {
        play.Place({87, 0, -137.5f}, 180);
        play.Wait(1);
    }

    Playthrough play;
};

TEST_F(PolicePlay, PunchingAnOfficerSetsTheOfficersOnDutyOnThePlayer) {
    GoToThePoliceBox();
    // She keeps a lookout before the box; he sits at his desk inside, near enough to hear.
    SceneObject& her = ActiveBodyOf(kPolicewoman);
    SceneObject& him = ActiveBodyOf(kPoliceman);
    ASSERT_LT(glm::distance(him.transform.Position(), Player().transform.Position()), 14);
    EXPECT_TRUE(him.Get<Sit>()->IsActive()) << "he stands on his chair";
    play.Face(kPolicewoman);
    play.Stick({0, 0.5f}, 0.2f);
    play.Tap("Fire");
    play.Wait(0.5f);
    ShotIfAsked(play, "police-punched");
    ASSERT_LT(her.Get<Health>()->CurrentHealth(), her.Get<Health>()->maxHealth) << "the punch landed";
    EXPECT_THAT(Player().transform.Up(), testing::Truly([](const Vec3& up) { return up.y > 0.99f; }))
        << "and the player stays on her feet";
    for (SceneObject* officer : {&her, &him}) {
        EXPECT_THAT(ModeOf(*officer), testing::AnyOf(MoveMode::Attack, MoveMode::Chase)) << officer->name;
        EXPECT_EQ(officer->Get<CharacterAI>()->GetAttacker().Get(), &Player()) << officer->name;
    }
    EXPECT_THAT(play.Texts(), Contains(HasSubstr("I won't let anyone disturb the peace!")));
    play.Wait(3);
    ShotIfAsked(play, "police-after");
}

TEST_F(PolicePlay, OfficersSetOnThePlayerComeAfterHerWhenSheWalksOffAndShootHerWithinReach) {
    GoToThePoliceBox();
    SceneObject& her = ActiveBodyOf(kPolicewoman);
    SceneObject& him = ActiveBodyOf(kPoliceman);
    play.Face(kPolicewoman);
    play.Stick({0, 0.5f}, 0.2f);
    play.Tap("Fire");
    play.Wait(0.4f);
    play.Tap("Fire");
    play.Wait(1);
    ASSERT_EQ(ModeOf(her), MoveMode::Attack);
    Health& health = *Player().Get<Health>();
    ASSERT_EQ(health.CurrentHealth(), health.maxHealth);

    // She backs off up the street, out of his pistol's reach from his desk.
    const Vec3 himAtDesk = him.transform.Position();
    play.Stick({0, -1}, 5);
    const float apart = glm::distance(him.transform.Position(), Player().transform.Position());
    play.Wait(4);
    ShotIfAsked(play, "police-chase");
    EXPECT_GT(glm::distance(him.transform.Position(), himAtDesk), 6) << "he comes out after her";
    EXPECT_LT(glm::distance(him.transform.Position(), Player().transform.Position()), apart - 5) << "and closes in";
    EXPECT_THAT(ModeOf(him), testing::AnyOf(MoveMode::Attack, MoveMode::Chase));
    EXPECT_LT(health.CurrentHealth(), health.maxHealth) << "the officers shoot her";
}

TEST_F(PolicePlay, EachCallForHelpBringsAReinforcementUntilTheCounterRunsOutAndDownedOfficersAreGotUp) {
    GoToThePoliceBox();
    PoliceManager& police = Police();
    ASSERT_EQ(police.PoliceCnt, 4);

    // The first call brings a pair to the police box's points: the man at once, the woman a moment later.
    police.PoliceDie(Player());
    play.RunFrames(1);
    ASSERT_EQ(police.PoliceObjs.size(), 1u);
    EXPECT_TRUE(MessageShown(kReinforcements));
    play.Wait(1.6f);
    ASSERT_EQ(police.PoliceObjs.size(), 2u);
    const Vec3 manAt = police.SpawnPointKoban[2]->Position(), womanAt = police.SpawnPointKoban[3]->Position();
    for (const Ref<SceneObject>& officer : police.PoliceObjs) {
        EXPECT_THAT(officer->name, HasSubstr("Keikan"));
        EXPECT_TRUE(officer->IsActive());
        EXPECT_EQ(officer->Get<CharacterAI>()->GetAttacker().Get(), &Player());
        EXPECT_TRUE(officer->Get<CharacterAI>()->ShootableWeaponFlag);
    }
    EXPECT_LT(glm::distance(police.PoliceObjs[0]->transform.Position(), manAt), 2.5f);
    EXPECT_LT(glm::distance(police.PoliceObjs[1]->transform.Position(), womanAt), 2.5f);
    EXPECT_FALSE(police.PoliceMan->IsActiveSelf()) << "the template stays switched off";

    // The second call makes the second pair; the third finds the pool spent and brings nobody; the fourth finds the
    // counter run out.
    police.PoliceDie(Player());
    play.Wait(2);
    EXPECT_EQ(police.PoliceObjs.size(), 4u);
    police.PoliceDie(Player());
    play.Wait(2);
    EXPECT_EQ(police.PoliceObjs.size(), 4u);
    EXPECT_EQ(police.PoliceCnt, 1);
    police.PoliceDie(Player());
    EXPECT_EQ(police.PoliceCnt, 0);

    // Downed officers call for help themselves; once they have lain long enough, a call gets the first two up again
    // at the officers' points rather than bringing more.
    police.ResetPoliceMaxCnt();
    police.PoliceCnt = 20;
    const std::vector<Ref<SceneObject>> brought = police.PoliceObjs;
    for (const Ref<SceneObject>& officer : brought) officer->Get<Health>()->Kill();
    play.Wait(0.5f);
    EXPECT_EQ(police.PoliceObjs.size(), 4u) << "the pool is spent";
    for (const Ref<SceneObject>& officer : brought) officer->Get<RagdollGenerater>()->RagdollCount = 6;
    police.PoliceDie(Player());
    play.Wait(0.5f);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(brought[i]->Get<Health>()->CurrentHealth() > 0, i < 2) << brought[i]->name << " " << i;
    EXPECT_LT(glm::distance(brought[0]->transform.Position(), manAt), 2.5f);
    EXPECT_LT(glm::distance(brought[1]->transform.Position(), womanAt), 2.5f);
    EXPECT_EQ(brought[0]->Get<CharacterAI>()->isMoveMode, MoveMode::Attack);
}

TEST_F(PolicePlay, AReinforcementSendsBothPatrolCarsOutFromTheCarPointsAfterTheAttackerWithTheirSirensOn) {
    GoToThePoliceBox();
    PoliceManager& police = Police();
    ASSERT_EQ(police.PatoCars.size(), 2u);
    for (const Ref<SceneObject>& car : police.PatoCars) EXPECT_FALSE(car->IsActiveSelf()) << car->name;

    police.PoliceDie(Player());
    play.RunFrames(1);
    for (std::size_t i = 0; i < 2; ++i) {
        SceneObject& car = *police.PatoCars[i];
        EXPECT_TRUE(car.IsActive()) << car.name;
        EXPECT_LT(glm::distance(car.transform.Position(), police.SpawnPointKoban[i]->Position()), 1) << car.name;
        EXPECT_EQ(car.Get<SteeringAgent>()->target.Get(), &Player().transform) << car.name;
        EXPECT_TRUE(car.Get<PoliceAgent>()->IsSirenOn()) << car.name;
        EXPECT_TRUE(car.Get<AICarDriver>()->IsEnabled()) << car.name;
        // An officer at the wheel, seated in the car.
        const Ref<SceneObject> officer = car.FindDescendant(fmt::format("PatoCarDriver {}", i + 1));
        ASSERT_TRUE(officer);
        EXPECT_TRUE(officer->IsActive());
    }
    // Both are out: a further call sends none.
    EXPECT_FALSE(police.PatoCarMake(&Player(), police.SpawnPoint[0], police.SpawnPoint[1]));

    // They drive off after the player.
    play.Wait(4);
    float farthest = 0;
    for (std::size_t i = 0; i < 2; ++i)
        farthest = std::max(
            farthest, glm::distance(police.PatoCars[i]->transform.Position(), police.SpawnPointKoban[i]->Position()));
    EXPECT_GT(farthest, 3);
    EXPECT_TRUE(police.PatoCars[0]->Get<SteeringAgent>()->IsEnabled());
}

TEST_F(PolicePlay, ReinforcementsComeToThePointsOfWhereThePlayerIs) {
    PoliceManager& police = Police();
    const auto bringAt = [&](const Vec3& where) {
        play.Place(where, 0);
        play.Wait(0.3f);
        police.ResetPoliceMaxCnt();
        police.PolicePoolCnt = 0;
        police.PoliceDie(Player());
        play.RunFrames(1);
        return police.PoliceObjs.back()->transform.Position();
    };
    // In the police-box district, its own points; east of it, the school's officers' points.
    EXPECT_LT(glm::distance(bringAt({60.5f, 0, -150}), police.SpawnPointKoban[2]->Position()), 2.5f);
    EXPECT_LT(glm::distance(bringAt({120, 0, -150}), police.SpawnPointSchool[2]->Position()), 2.5f);
}

TEST_F(PolicePlay, ATownspersonFleeingThePlayerIntoThePoliceBoxReportsItOnceAndTheOfficersCome) {
    GoToThePoliceBox();
    PoliceManager& police = Police();
    police.PoliceCnt = 1;
    SceneObject& him = ActiveBodyOf(kPoliceman);
    him.Get<CharacterMover>()->SetPosition(Player().transform.Position() + Vec3{3, 0, 0});
    const Ref<PoliceRunawayKobanTrigger> box = FindFirst<PoliceRunawayKobanTrigger>();
    ASSERT_TRUE(box);
    const Vec3 inside = box->GetTransform().Position();

    // A student the player hurt, running there.
    SceneObject& runner = ActiveBodyOf(101);
    CharacterAI& brain = *runner.Get<CharacterAI>();
    brain.AttackerAdd(Player());
    brain.ChangeMoveMode(MoveMode::Runaway);
    const auto runIn = [&] {
        runner.Get<CharacterMover>()->SetPosition(inside + Vec3{0, 0, 8});
        play.Wait(0.3f);
        brain.isMoveMode = MoveMode::Runaway;
        runner.Get<CharacterMover>()->SetPosition(inside - Vec3{0, inside.y, 0});
        play.Wait(0.3f);
    };
    runIn();
    EXPECT_EQ(police.PoliceCnt, police.PoliceCntMax) << "the report refills the police's counter";
    EXPECT_TRUE(MessageShown(kReported));
    EXPECT_EQ(ModeOf(him), MoveMode::Attack);
    police.PoliceCnt = 1;
    runIn();
    EXPECT_EQ(police.PoliceCnt, 1) << "within three seconds it reports once";
}

}  // namespace
}  // namespace kiramo
