#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/character_status.h"
#include "characters/controller/carry.h"
#include "characters/controller/character_health.h"
#include "characters/controller/character_respawner.h"
#include "characters/controller/damage_visualization.h"
#include "characters/controller/die.h"
#include "characters/controller/sit.h"
#include "characters/ragdoll/ragdoll_generater.h"
#include "core/hub/system_manager.h"
#include "core/save/save_game_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/animation/animation_player.h"
#include "platform/character/abilities/melee_ability.h"
#include "platform/character/character_mover.h"
#include "platform/character/health.h"
#include "platform/character/ragdoll.h"
#include "platform/navigation/path_agent.h"
#include "platform/scene/find.h"
#include "play/playthrough.h"
#include "support/town_people.h"

// Knocking people down and out in the town by the player's punches, carrying them off over the shoulder and putting
// them down, and both them and the player coming back. With KIRAMO_SHOTS set to a folder, each step is also written
// there as a picture to look at.
namespace kiramo {
namespace {

/// A townswoman who stands still by the girl's home as the town opens.
constexpr int kVictim = 131;

class RagdollPlay : public testing::Test {
protected:
    RagdollPlay() : play({.draw = std::getenv("KIRAMO_SHOTS") != nullptr}) { play.NewGame(); }

    SceneObject& Player() const { return *SystemManager::Instance->m_Character; }
    /// Punches once, and lets the blow land.
    void Punch() {
        play.Face(kVictim);
        // A step nearer: a fist reaches less than the metre that facing leaves.
        play.Stick({0, 0.5f}, 0.3f);
        play.Wait(0.2f);
        play.Tap("Fire");
        play.Wait(0.6f);
    }
    /// Stands the player before a body lying with its hips at `lying`, facing it, and lifts it with "Action".
    void Lift(const Vec3& lying) {
        const Vec3 toBody = Normalized(Flat(lying) - Flat(Player().transform.Position()));
        play.Place(Flat(lying) - toBody * 0.8f, glm::degrees(std::atan2(toBody.x, toBody.z)));
        play.Stick({0, 0.3f}, 0.1f);
        play.Wait(0.3f);
        play.Tap("Action");
        play.Wait(0.5f);
    }
    /// Until the body has lain still long enough to be frozen.
    void WaitUntilSettled(RagdollGenerater& ragdoll) {
        for (int i = 0; i < 20 && !ragdoll.isRagDollDestroy; ++i) play.Wait(0.5f);
    }

    Playthrough play;
};

TEST_F(RagdollPlay, PunchesKnockSomeoneDownAndOutAndTheBodyIsCarriedOffAndComesBackInTheMorning) {
    SceneObject& victim = ActiveBodyOf(kVictim);
    RagdollGenerater& ragdoll = *victim.Get<RagdollGenerater>();
    Health& health = *victim.Get<Health>();
    ASSERT_TRUE(Player().Get<MeleeAbility>());
    // Along the pavement, away from her door: hit, she runs for home, and the player can catch her up.
    victim.Get<CharacterMover>()->SetPosition(victim.transform.Position() + Vec3{-12, 0, 0});
    play.Wait(0.5f);

    const auto liking = [&] {
        return (*victim.Get<CharacterStatus>()
                     ->Likability)[static_cast<std::size_t>(SystemManager::Instance->m_CharacterStatus->ID)];
    };
    const int liked = liking();
    Punch();
    ShotIfAsked(play, "ragdoll-1-knocked-down");
    EXPECT_TRUE(ragdoll.isRagDoll) << "a punch knocks down";
    EXPECT_LT(health.CurrentHealth(), health.maxHealth);
    EXPECT_GT(health.CurrentHealth(), 0);
    EXPECT_EQ(liking(), liked - static_cast<int>(health.maxHealth - health.CurrentHealth()))
        << "a blow that knocks her down costs the player her liking as any blow does";
    EXPECT_FALSE(victim.Get<DamageVisualization>()->IsActive()) << "but she does not flinch as she lies";
    // She gets up when the knock-down is over; a moment later she runs off, as a victim does.
    play.Wait(CharacterHealth::kKnockDownSeconds + 0.6f);
    ShotIfAsked(play, "ragdoll-2-up-again");
    EXPECT_FALSE(ragdoll.isRagDoll) << "and the knocked-down get up";
    EXPECT_TRUE(victim.Get<AnimationPlayer>()->IsEnabled());
    EXPECT_TRUE(victim.Get<CharacterMover>()->IsEnabled());
    EXPECT_NEAR(victim.transform.Position().y, 0, 0.3f) << "standing on the ground, not in it";
    play.Wait(1);
    EXPECT_EQ(victim.Get<CharacterAI>()->isMoveMode, CharacterAI::MoveMode::Runaway) << "and then she runs";
    play.Wait(0.3f);
    EXPECT_NEAR(victim.transform.Position().y, 0, 0.3f) << "and the end of getting up leaves her on her feet";

    const int kills = SaveGameManager::Instance->KillCnt;
    // Each time she is up again, and before she is away, another punch.
    for (int i = 0; i < 4 && health.CurrentHealth() > 0; ++i) {
        if (ragdoll.isRagDoll) play.Wait(CharacterHealth::kKnockDownSeconds + 0.3f);
        Punch();
    }
    ASSERT_LE(health.CurrentHealth(), 0) << "a few punches knock out";
    EXPECT_TRUE(ragdoll.isRagDoll);
    EXPECT_EQ(SaveGameManager::Instance->KillCnt, kills + 1);
    const std::vector<std::string> shown = play.Texts();
    EXPECT_NE(std::ranges::find(shown, "Knocked out"), shown.end()) << "the HUD counts the knocked out under a word";
    EXPECT_NE(std::ranges::find(shown, std::to_string(kills + 1)), shown.end());
    WaitUntilSettled(ragdoll);
    ShotIfAsked(play, "ragdoll-3-knocked-out");
    EXPECT_TRUE(ragdoll.isRagDollDestroy) << "a body that lies still is frozen";
    ASSERT_TRUE(ragdoll.Hip_T);
    const Vec3 lying = ragdoll.Hip_T->Position();
    EXPECT_GT(lying.y, 0) << "not sunk into the ground";
    EXPECT_LT(lying.y, 0.5f) << "and lying on it";

    // The player stands before the body, and "Action" lifts it onto her shoulder.
    Carry& carry = *Player().Get<Carry>();
    Lift(lying);
    ASSERT_TRUE(carry.IsActive()) << "Action over a body lying before the player carries it";
    EXPECT_TRUE(victim.IsWithin(Player()));
    ShotIfAsked(play, "ragdoll-4-carried");
    play.Stick({0, 1}, 2);
    play.Wait(0.3f);
    ShotIfAsked(play, "ragdoll-5-carried-away");
    const Vec3 carrier = Player().transform.Position();
    EXPECT_GT(glm::distance(carrier, lying), 1.5f) << "the body goes along";

    play.Tap("Action");
    play.Wait(0.2f);
    ShotIfAsked(play, "ragdoll-6-putting-it-down");
    const AnimationPlayer& arms = *Player().Get<AnimationPlayer>();
    EXPECT_EQ(arms.StateName(AnimationLayer::UpperBody), Carry::kPuttingDown) << "the carrier's arm lowers the body";
    play.Wait(1.8f);
    ShotIfAsked(play, "ragdoll-6-put-down");
    EXPECT_FALSE(carry.IsActive());
    EXPECT_EQ(arms.StateName(AnimationLayer::UpperBody), "") << "and then hangs free";
    EXPECT_EQ(arms.Value(arms.Set().Parameter(Carry::kCarryFinish)), 0) << "ready for the next carry";
    EXPECT_FALSE(victim.IsWithin(Player()));
    EXPECT_TRUE(ragdoll.isRagDoll) << "put down, it falls limp again";
    EXPECT_LT(
        glm::distance(Vec3{ragdoll.Hip_T->Position().x, 0, ragdoll.Hip_T->Position().z}, Vec3{carrier.x, 0, carrier.z}),
        2.5f);
    EXPECT_GT(ragdoll.Hip_T->Position().y, -0.05f);

    // Up again the next morning, by the roster's wake-up.
    ++SystemManager::Instance->day;
    play.SetClock(7, 10);
    play.Wait(3);
    EXPECT_GT(health.CurrentHealth(), 0);
    EXPECT_FALSE(ragdoll.isRagDoll);
    EXPECT_FALSE(victim.Get<Ragdoll>()->IsLimp());
    EXPECT_TRUE(victim.Get<CharacterAI>()->IsEnabled());
}

TEST_F(RagdollPlay, FireAtARunKicksAndTheKickLandsWithTheLegsStrength) {
    SceneObject& victim = ActiveBodyOf(kVictim);
    Health& health = *victim.Get<Health>();
    CharacterStatus& status = *Player().Get<CharacterStatus>();
    status.ArmStrength = 3;
    status.LegStrength = 60;
    // Standing, Fire is a punch: here into the air, turned away from her.
    play.Face(kVictim);
    play.Place(Player().transform.Position(), Player().transform.Euler().y + 180);
    play.KeyDown("F");
    for (int frame = 0; frame < 20; ++frame) {
        play.RunFrames(1);
        EXPECT_FALSE(status.isKickAttack) << "standing, a punch";
    }
    play.KeyUp("F");
    play.Wait(0.5f);
    // Back from her, and a run at her: Fire on the way in is a kick, the body held still as it lasts.
    play.Face(kVictim);
    play.Stick({0, -1}, 0.2f);
    play.Face(kVictim);
    const Vec3 at = Player().transform.Position();
    play.Place(at - Player().transform.Forward() * 2.5f, Player().transform.Euler().y);
    // Running at her on the keys, and Fire as she comes within reach.
    play.KeyDown("W");
    bool kicked = false;
    for (int frame = 0; frame < 60; ++frame) {
        play.RunFrames(1);
        if (glm::distance(Flat(Player().transform.Position()), Flat(victim.transform.Position())) < 1.2f) {
            play.KeyDown("F");
            for (int after = 0; after < 20; ++after) {
                play.RunFrames(1);
                kicked = kicked || status.isKickAttack;
            }
            play.KeyUp("F");
            break;
        }
    }
    play.KeyUp("W");
    EXPECT_TRUE(kicked) << "the kick's clip switched the kick on";
    play.Wait(0.8f);
    EXPECT_FALSE(status.isKickAttack) << "and off again";
    const float lost = health.maxHealth - health.CurrentHealth();
    EXPECT_GT(lost, 0) << "the foot lands";
    EXPECT_NEAR(lost, 34 + 60.0f / 3, 1) << "with the legs' strength, not the arms'";
}

TEST_F(RagdollPlay, OneKnockedOverByNoOneGetsUpWholeAndStaysOnHerFeet) {
    SceneObject& victim = ActiveBodyOf(kVictim);
    RagdollGenerater& ragdoll = *victim.Get<RagdollGenerater>();
    play.Face(kVictim);
    ragdoll.RagdollON(CharacterHealth::kKnockDownSeconds);
    play.Wait(CharacterHealth::kKnockDownSeconds + 0.2f);
    ASSERT_FALSE(ragdoll.isRagDoll);
    // The getting up plays to its end, which switches the ragdoll off once more.
    for (int i = 0; i < 8; ++i) {
        play.Wait(0.25f);
        EXPECT_NEAR(victim.transform.Position().y, 0, 0.3f) << "standing on the ground, not lifted off it";
    }
    EXPECT_FALSE(ragdoll.isRagDoll);
}

TEST_F(RagdollPlay, SomeoneKnockedOutAsSheRunsOffLiesWhereSheFellOnceThePlayerIsGone) {
    SceneObject& victim = ActiveBodyOf(kVictim);
    RagdollGenerater& ragdoll = *victim.Get<RagdollGenerater>();
    Health& health = *victim.Get<Health>();
    CharacterAI& brain = *victim.Get<CharacterAI>();
    victim.Get<CharacterMover>()->SetPosition(victim.transform.Position() + Vec3{-12, 0, 0});
    play.Wait(0.5f);
    for (int i = 0; i < 6 && health.CurrentHealth() > 0; ++i) {
        if (ragdoll.isRagDoll) play.Wait(CharacterHealth::kKnockDownSeconds + 1.3f);
        Punch();
    }
    ASSERT_LE(health.CurrentHealth(), 0);
    EXPECT_EQ(brain.isMoveMode, CharacterAI::MoveMode::Runaway) << "she was running off when she went down";
    EXPECT_FALSE(brain.IsEnabled());
    ASSERT_TRUE(brain.m_NavMeshAgent);
    EXPECT_FALSE(brain.m_NavMeshAgent->IsEnabled()) << "down and out, she is no longer on her way";
    const Vec3 fell = victim.transform.Position();

    // Out of her sight and she of the player's: nothing carries her on to where she was running.
    play.Place(Player().transform.Position() + Vec3{0, 0, 120}, 0);
    play.Wait(8);
    EXPECT_LT(glm::distance(Flat(victim.transform.Position()), Flat(fell)), 0.5f);
    EXPECT_TRUE(ragdoll.isRagDoll);
}

TEST_F(RagdollPlay, ABodyPutDownByAWallFallsToTheGroundOnThePlayersSideOfIt) {
    SceneObject& victim = ActiveBodyOf(kVictim);
    RagdollGenerater& ragdoll = *victim.Get<RagdollGenerater>();
    Carry& carry = *Player().Get<Carry>();
    victim.Get<Health>()->Kill();
    WaitUntilSettled(ragdoll);
    // A thin wall that a step ahead would pass through, a thick one that it would end inside, and one that the carrier
    // stands right against.
    constexpr struct { float toWall, thickness; } kWalls[] = {{0.5f, 0.2f}, {0.5f, 1.5f}, {0.27f, 0.3f}};
    for (const auto& [toWall, thickness] : kWalls) {
        SCOPED_TRACE(testing::Message() << toWall << " m to a wall " << thickness << " m thick");
        Lift(ragdoll.Hip_T->Position());
        ASSERT_TRUE(carry.IsActive());
        const Transform& carrier = Player().transform;
        const Vec3 ahead = Normalized(Flat(carrier.Forward()));
        SceneObject& wall =
            SceneObject::Create("Wall", carrier.Position() + ahead * (toWall + thickness / 2) + Vec3{0, 1.5f, 0});
        wall.transform.SetRotation(Facing(ahead));
        wall.Add<Collider>(BoxShape{{4, 3, thickness}});
        const Vec3 from = carrier.Position();
        play.Tap("Action");
        play.Wait(2);
        ASSERT_FALSE(carry.IsActive());
        const Vec3 hips = ragdoll.Hip_T->Position();
        EXPECT_LT(glm::dot(hips - from, ahead), toWall) << "not in or beyond the wall";
        EXPECT_LT(glm::distance(Flat(hips), Flat(from)), 2) << "beside the carrier";
        EXPECT_GT(hips.y, from.y - 0.05f);
        EXPECT_LT(hips.y, from.y + 0.5f) << "lying on the ground, not hanging in the air";
        Destroy(wall);
        play.Wait(0.5f);
    }
}

TEST_F(RagdollPlay, PeopleKnockedDownOrOutAtTheirLunchDesksAreUpAndAboutAgain) {
    // Two boys eating at their desks in class 1-1: one knocked down, one knocked out, by a punch's blow.
    constexpr int kDown = 9, kOut = 16;
    play.SetClock(12, 40);
    play.Wait(20);
    const auto knock = [&](int id, float damage) {
        SceneObject& body = ActiveBodyOf(id);
        ASSERT_TRUE(body.Get<Sit>()->IsActive()) << id << " sits at lunch";
        body.Get<Health>()->Damage(damage, body.transform.Position() + Vec3{0, 1, 0},
                                   Player().transform.Forward() * 8.0f, 0, Player());
        play.Wait(0.1f);
        EXPECT_TRUE(body.Get<RagdollGenerater>()->isRagDoll) << id << " falls";
        EXPECT_FALSE(body.Get<Sit>()->IsActive()) << id << " is out of the seat";
    };
    play.Face(kDown);
    play.Wait(0.5f);
    const auto upAndAbout = [&](int id) {
        SCOPED_TRACE(id);
        SceneObject& body = ActiveBodyOf(id);
        const CharacterAI& brain = *body.Get<CharacterAI>();
        EXPECT_GT(body.Get<Health>()->CurrentHealth(), 0);
        EXPECT_FALSE(body.Get<RagdollGenerater>()->isRagDoll);
        EXPECT_FALSE(body.Get<Ragdoll>()->IsLimp());
        EXPECT_TRUE(body.Get<AnimationPlayer>()->IsEnabled());
        EXPECT_TRUE(body.Get<CharacterMover>()->IsEnabled());
        EXPECT_TRUE(brain.IsEnabled());
        EXPECT_TRUE(brain.Mesh && brain.Mesh->IsActive()) << "seen";
        EXPECT_TRUE(brain.Root && brain.Root->IsActive());
    };

    // Both at once: a moment after a blow the whole class hears of it, and the others run.
    const Vec3 desk = ActiveBodyOf(kDown).transform.Position();
    knock(kDown, 34);
    knock(kOut, 300);
    play.Wait(CharacterHealth::kKnockDownSeconds + 2.5f);
    // Up again, he has run from the classroom: the player catches up with him.
    EXPECT_EQ(ActiveBodyOf(kDown).Get<CharacterAI>()->isMoveMode, CharacterAI::MoveMode::Runaway);
    play.Face(kDown);
    play.Wait(1);
    ShotIfAsked(play, "ragdoll-9-up-and-away");
    upAndAbout(kDown);
    play.Wait(8 - CharacterHealth::kKnockDownSeconds - 3.5f);
    EXPECT_TRUE(ActiveBodyOf(kOut).Get<RagdollGenerater>()->isRagDoll) << "out, he lies until the morning";

    play.SetClock(13, 20);
    play.Wait(30);
    EXPECT_GT(glm::distance(ActiveBodyOf(kDown).transform.Position(), desk), 3) << "off to the next lesson";

    ++SystemManager::Instance->day;
    play.SetClock(8, 20);
    play.Wait(30);
    play.Face(kOut);
    play.Wait(1);
    ShotIfAsked(play, "ragdoll-10-back-in-class");
    upAndAbout(kOut);
}

TEST_F(RagdollPlay, ARespawnGetsAFrozenBodyUpAlive) {
    SceneObject& victim = ActiveBodyOf(kVictim);
    RagdollGenerater& ragdoll = *victim.Get<RagdollGenerater>();
    victim.Get<Health>()->Kill();
    WaitUntilSettled(ragdoll);
    ASSERT_TRUE(ragdoll.isRagDollDestroy);
    ASSERT_FALSE(victim.Get<Die>()->IsActive()) << "the settled body's die ability has stopped";

    const Vec3 spot = victim.transform.Position() + Vec3{-12, 0, 0};
    victim.Get<CharacterRespawner>()->SpawnLocal(spot, Quat{1, 0, 0, 0});
    play.Wait(0.5f);
    EXPECT_FALSE(ragdoll.isRagDoll);
    EXPECT_FALSE(victim.Get<Ragdoll>()->IsLimp());
    EXPECT_TRUE(victim.Get<AnimationPlayer>()->IsEnabled());
    EXPECT_TRUE(victim.Get<CharacterMover>()->IsEnabled());
    EXPECT_EQ(victim.Get<Health>()->CurrentHealth(), victim.Get<Health>()->maxHealth);
    EXPECT_LT(glm::distance(victim.transform.Position(), spot), 0.3f) << "where it was respawned, not where it lay";
}

TEST_F(RagdollPlay, AKnockedOutPlayerIsOfferedToGetUpAndGetsUpWhereTheDayBegan) {
    Health& health = *Player().Get<Health>();
    // Along the pavement first: she gets up where she set off from, not where she fell.
    const Vec3 start = Player().transform.Position();
    play.Stick({0, 1}, 1.5f);
    ASSERT_GT(glm::distance(Player().transform.Position(), start), 3.0f);
    health.Kill();
    play.Wait(Die::kVideoAdDelay + 0.5f);
    ShotIfAsked(play, "ragdoll-7-player-knocked-out");
    EXPECT_TRUE(Player().Get<RagdollGenerater>()->isRagDoll);
    play.Tap("GetUp");
    play.Wait(1.5f);
    ShotIfAsked(play, "ragdoll-8-player-up");
    EXPECT_EQ(health.CurrentHealth(), health.maxHealth);
    EXPECT_FALSE(Player().Get<RagdollGenerater>()->isRagDoll);
    EXPECT_TRUE(Player().Get<AnimationPlayer>()->IsEnabled());
    EXPECT_TRUE(Player().Get<CharacterMover>()->IsEnabled());
    EXPECT_LT(glm::distance(Player().transform.Position(), start), 0.5f);
}

}  // namespace
}  // namespace kiramo
