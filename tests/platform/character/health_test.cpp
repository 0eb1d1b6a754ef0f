/*
 * Drives damage, death and respawning through the components' calls and checks both the numbers
 * and what the body does. The HealthTest cases build their own targets, while the Dying fixture
 * puts together one body with mover, jump, death ability, health and respawner, and counts the
 * death and respawn events raised on it. Once blows use up the health, the die ability holds the
 * body until a respawn refills it and sets it down again. Time has to be run between steps for
 * delays, falls and clips to play out.
 */
#include "platform/character/health.h"

#include "platform/animation/animation_player.h"
#include "platform/character/abilities/damage_reaction.h"
#include "platform/character/abilities/die_ability.h"
#include "platform/character/abilities/jump_ability.h"
#include "platform/character/character_events.h"
#include "platform/character/character_mover.h"
#include "platform/character/motion_states.h"
#include "platform/character/ragdoll.h"
#include "platform/character/respawner.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/find.h"
#include "support/fixtures.h"
#include "support/stick_figure.h"

namespace kiramo {
namespace {

using HealthTest = EngineTest;

TEST_F(HealthTest, TheShieldTakesBlowsFirstAndNeitherFallsBelowNothing) {
    struct Case {
        float shield, blow, health, shieldAfter;
    };
    // Each row starts at 100 health. In the second, the shield absorbs 30 of the 50 and the
    // remaining 20 leave 80.
    const Case cases[] = {
        {30, 20, 100, 10},  // the shield takes it all
        {30, 50, 80, 0},    // the shield takes what it can, health the rest
        {0, 40, 60, 0},
        {30, 500, 0, 0},  // neither below 0
    };
    for (const Case& c : cases) {
        Health& health = SceneObject::Create("target").Add<Health>();
        health.maxShield = 30;
        // Fills the shield to its maximum of 30; SetShield then lowers it to where the row begins,
        // which is 0 in the third.
        health.Refill();
        health.SetShield(c.shield);
        health.Damage(c.blow, {}, {});
        EXPECT_FLOAT_EQ(health.CurrentHealth(), c.health) << "a blow of " << c.blow;
        EXPECT_FLOAT_EQ(health.CurrentShield(), c.shieldAfter) << "a blow of " << c.blow;
    }
}

TEST_F(HealthTest, AnInvincibleBodyIsPushedAndToldOfTheBlowButLosesNothing) {
    SceneObject& crate = SceneObject::Create("crate");
    crate.Add<Collider>(BoxShape{});
    PhysicsBody& body = crate.Add<PhysicsBody>();
    // There is no floor here, so with gravity on the crate would drop while the frames run.
    body.SetUsesGravity(false);
    Health& health = crate.Add<Health>();
    health.invincible = true;
    std::vector<float> told;
    Listen(crate, CharacterEvents::kOnHealthDamageDetails, health,
           [&](float amount, Vec3, Vec3, Ref<SceneObject>) { told.push_back(amount); });
    health.Damage(40, {0, 0, -0.5f}, {0, 0, 3});
    RunFrames(2);
    EXPECT_FLOAT_EQ(health.CurrentHealth(), 100);
    // Exactly one report, carrying the 0 that was lost and not the 40 that was dealt.
    EXPECT_THAT(told, testing::ElementsAre(0.0f));
    EXPECT_GT(body.Velocity().z, 1);
}

TEST_F(HealthTest, AHeadCountsDoubleForAShotButNotForABlast) {
    SceneObject& target = SceneObject::Create("target");
    Collider& head = target.AddChild("head", {0, 1.6f, 0}).Add<Collider>(SphereShape{0.1f});
    Health& health = target.Add<Health>();
    health.hitMultipliers = {{head, 2}};
    // The fourth argument is 0 here, so the head's multiplier applies: 10 times 2 takes 100 down
    // to 80.
    health.Damage(10, {}, {}, 0, {}, head);
    EXPECT_FLOAT_EQ(health.CurrentHealth(), 80);
    // Same collider and same blow, but with a fourth argument above 0 the multiplier is left out:
    // 80 less 10 is 70.
    health.Damage(10, {}, {}, 3, {}, head);
    EXPECT_FLOAT_EQ(health.CurrentHealth(), 70);
}

TEST_F(HealthTest, TheShieldGrowsBackOnlyAfterAQuietWhileAndHealingStopsAtTheMaximum) {
    Health& health = SceneObject::Create("target").Add<Health>();
    health.maxShield = 50;
    health.shieldRegenerationDelay = 2;
    health.shieldRegenerationRate = 10;
    health.Refill();
    // Empties the shield of 50 and takes the other 20 from health, which leaves 80 for the healing
    // below to start from.
    health.Damage(70, {}, {});
    // Still inside the 2 second delay, so nothing has grown back.
    RunSeconds(1.5f);
    EXPECT_FLOAT_EQ(health.CurrentShield(), 0);
    // Now 3.5 seconds after the blow. Less the delay of 2, that is 1.5 seconds of growth at 10 a
    // second, or 15; the tolerance allows for the length of frames.
    RunSeconds(2);
    EXPECT_NEAR(health.CurrentShield(), 15, 1.5f);
    // 80 and 500 would make 580, so this shows the clamp at 100.
    health.Heal(500);
    EXPECT_FLOAT_EQ(health.CurrentHealth(), 100);
}

/// A body that can die and come back, standing on a floor.
class Dying : public EngineTest {
protected:
    Dying() {
        SceneObject& floor = SceneObject::Create("floor", {0, -0.5f, 0});
        // The box is 1 thick and centred at -0.5, which puts its top at height 0, where the body
        // stands.
        floor.Add<Collider>(BoxShape{{20, 1, 20}});
        body.Add<CharacterMover>();
        jump = body.Add<JumpAbility>();
        die = body.Add<DieAbility>();
        health = body.Add<Health>();
        respawner = body.Add<Respawner>();
        // The tests below time their waits by this: 1.5 seconds is too soon for a respawn, 2.5 is
        // enough.
        respawner->respawnDelay = 2;
        Listen(body, CharacterEvents::kOnDeathDetails, *health, [this](Vec3, Vec3, Ref<SceneObject> by) {
            ++deaths;
            killer = by;
        });
        Listen(body, CharacterEvents::kOnRespawn, *health, [this] { ++respawns; });
        RunFrames(2);
    }

    // The timed respawn is expected to bring the body back to this starting place.
    SceneObject& body = SceneObject::Create("body", {1, 0, 2});
    SceneObject& attacker = SceneObject::Create("attacker");
    Ref<JumpAbility> jump;
    Ref<DieAbility> die;
    Ref<Health> health;
    Ref<Respawner> respawner;
    int deaths = 0, respawns = 0;
    Ref<SceneObject> killer;
};

TEST_F(Dying, DeathIsToldOnceAndLaysTheBodyDownWhereNothingElseStarts) {
    health->Damage(60, {}, {}, 0, attacker);
    EXPECT_EQ(deaths, 0);
    health->Damage(60, {}, {}, 0, attacker);
    // Strikes a body that is already dead. A second death event would raise the count and also
    // replace the recorded killer.
    health->Damage(60, {}, {});
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(killer.Get(), &attacker);
    EXPECT_TRUE(die->IsActive());
    EXPECT_FALSE(jump->TryStart()) << "a dead body does not jump";
    EXPECT_FALSE(die->TryStop()) << "nor gets up before it respawns";
    RunSeconds(1);
    // The height of the up vector is the cosine of the lean, so below 0.2 means tipped by more
    // than about 78 degrees.
    EXPECT_LT(body.transform.Up().y, 0.2f) << "it has fallen over";
}

TEST_F(Dying, ATimedRespawnRefillsAndPutsTheBodyBackWhereItStarted) {
    // Moves the body off before it dies, so that ending at its start cannot be mistaken for
    // respawning where it fell.
    body.Get<CharacterMover>()->SetPosition({5, 0, 5});
    health->Kill();
    RunSeconds(1.5f);
    EXPECT_EQ(respawns, 0);
    EXPECT_TRUE(respawner->IsRespawnPending());
    RunSeconds(1);
    EXPECT_EQ(respawns, 1);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 100);
    EXPECT_FALSE(die->IsActive());
    EXPECT_THAT(body.transform.Position(), IsNear(Vec3{1, 0, 2}, 0.02f));
    EXPECT_GT(body.transform.Up().y, 0.99f) << "standing again";
    EXPECT_TRUE(jump->TryStart());

    respawner->timedRespawn = false;
    health->Kill();
    // Longer than the 2 second delay, so a timer still running would have fired.
    RunSeconds(3);
    EXPECT_EQ(respawns, 1) << "switched off, it waits to be asked";
    respawner->Respawn({-2, 0, 0}, FromEuler(0, 90, 0));
    RunFrames(2);
    EXPECT_THAT(body.transform.Position(), IsNear(Vec3{-2, 0, 0}, 0.02f));
    EXPECT_NEAR(body.transform.Euler().y, 90, 0.5f);
}

TEST_F(Dying, ABodyPutAwayAfterDeathComesBackOnRespawning) {
    health->deactivateOnDeathDelay = 1;
    health->Kill();
    // Falls between the two delays: the body is put away after 1 second, and the respawn is due
    // after 2. The respawn must therefore come due while the body is inactive.
    RunSeconds(1.2f);
    EXPECT_FALSE(body.IsActive());
    RunSeconds(1);
    EXPECT_TRUE(body.IsActive());
    EXPECT_TRUE(health->IsAlive());
}

TEST_F(HealthTest, ARagdollDeathLetsTheLimbsFallAndARespawnGathersThemBack) {
    SceneObject& floor = SceneObject::Create("floor", {0, -0.5f, 0});
    floor.Add<Collider>(BoxShape{{20, 1, 20}});
    SceneObject& body = MakeStickFigure().Object();
    body.Add<CharacterMover>();
    DieAbility& die = body.Add<DieAbility>();
    die.ragdollDeath = true;
    Ragdoll& ragdoll = body.Add<Ragdoll>();
    Health& health = body.Add<Health>();
    Respawner& respawner = body.Add<Respawner>();
    // Keeps the body down until the explicit Respawn below, however long the limbs take to settle.
    respawner.timedRespawn = false;
    RunFrames(2);
    // Held by reference, so each later read gives the head's present position; only the standing
    // height is copied beforehand.
    const Transform& head = FindByName("head")->transform;
    const float standing = head.Position().y;

    // More than the full 100 health, so this one blow kills.
    health.Damage(200, {0, 1.4f, 0.2f}, {0, 0, -6});
    RunSeconds(2);
    EXPECT_TRUE(ragdoll.IsLimp());
    EXPECT_LT(head.Position().y, 0.6f) << "the head has come down";
    EXPECT_LT(ragdoll.Movement(), 0.01f) << "and settled";
    EXPECT_NEAR(body.transform.Up().y, 1, 1e-3f) << "the body itself does not topple as well";

    respawner.Respawn({2, 0, 0}, {});
    RunFrames(2);
    EXPECT_FALSE(ragdoll.IsLimp());
    EXPECT_NEAR(head.Position().y, standing, 0.01f);
    // The head stands over the new place, so the limbs went back to their pose relative to the
    // body and not to where they were before the fall.
    EXPECT_NEAR(head.Position().x, 2, 0.01f);
}

TEST_F(HealthTest, ABodyFlinchesTowardTheSideItWasStruckOnUntilTheFlinchIsDoneButNotAtItsDeath) {
    SceneObject& body = MakeStickFigure().Object();
    const auto set = std::make_shared<AnimationSet>();
    for (const std::string_view parameter : {MotionStates::kForward, MotionStates::kHorizontal, MotionStates::kYaw,
                                             MotionStates::kGrounded, MotionStates::kHeight})
        set->AddParameter(std::string(parameter));
    // Makes a clip of the given length that bends the spine by 10 degrees.
    const auto pose = [](float seconds) {
        auto clip = std::make_shared<Clip>(seconds);
        clip->Rotate(Bone::Spine, {{0, {}}, {seconds, {10, 0, 0}}});
        return clip;
    };
    set->AddState(AnimationLayer::Base, std::string(MotionStates::kMovement), pose(1));
    auto front = pose(0.4f);
    // The event sits at the very end of the clip. The back clip has none, so the test covers both
    // ways a flinch can end.
    front->AddEvent(0.4f, std::string(MotionStates::kOnDamageComplete));
    set->AddState(AnimationLayer::Additive, std::string(MotionStates::kFrontDamage), front);
    set->AddState(AnimationLayer::Additive, std::string(MotionStates::kBackDamage), pose(0.6f));
    const AnimationPlayer& player = body.Add<AnimationPlayer>(set);
    body.Add<CharacterMover>();
    DamageReaction& reaction = body.Add<DamageReaction>();
    Health& health = body.Add<Health>();
    RunFrames(2);

    // Struck from +z, the way the unturned body faces; the blow at z -1 further down comes from
    // behind.
    health.Damage(10, {0, 1, 1}, {});
    RunFrames(1);
    EXPECT_EQ(reaction.CurrentKind(), DamageReaction::Kind::Front);
    EXPECT_EQ(player.StateName(AnimationLayer::Additive), MotionStates::kFrontDamage);
    RunSeconds(0.6f);
    EXPECT_FALSE(reaction.IsActive()) << "ended by the clip's event";
    health.Damage(10, {0, 1, -1}, {});
    RunFrames(1);
    EXPECT_EQ(player.StateName(AnimationLayer::Additive), MotionStates::kBackDamage);
    // Outlasts the 0.6 second back clip.
    RunSeconds(0.9f);
    EXPECT_FALSE(reaction.IsActive()) << "ended once the flinch played through, without an event";
    health.Damage(500, {0, 1, 1}, {});
    EXPECT_FALSE(reaction.IsActive()) << "a blow that fells the body is no flinch";
}

/// A flinch that always burns.
class Burning : public DamageReaction {
    // Ignores where the blow landed, so a strike from the front, which gives Kind::Front in the
    // test above, still burns.
    Kind KindOf(const Vec3& /*position*/, const Ref<SceneObject>& /*attacker*/) const override { return Kind::Fire; }
};

TEST_F(HealthTest, AFireFlinchTakesTheWholeBodyAndFlinchesBackOverIt) {
    SceneObject& body = MakeStickFigure().Object();
    body.Add<CharacterMover>();
    Burning& reaction = body.Add<Burning>();
    Health& health = body.Add<Health>();
    RunFrames(2);
    health.Damage(10, {0, 1, 1}, {}, 0, SceneObject::Create("Match"));
    // No frame is run after the blow, so the flinch must have begun within Damage itself.
    EXPECT_EQ(reaction.CurrentKind(), DamageReaction::Kind::Fire);
    EXPECT_EQ(reaction.StateFor(AnimationLayer::Base), MotionStates::kFireDamage);
    EXPECT_EQ(reaction.StateFor(AnimationLayer::Additive), MotionStates::kBackDamage);
}

}  // namespace
}  // namespace kiramo
