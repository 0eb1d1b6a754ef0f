/*
 * Builds the UFO, the moth and the anglerfish with their creature builders and watches them answer
 * damage and touch. Flight normally changes mode by random draws, so the tests stop the draws with
 * TimeOri at 0 and set the mode, and where needed the goal, by hand. Damage goes in through
 * Health, and the flight code reacts to it in a following frame, which is why each blow is
 * followed by one. The hub supplies the player whom the UFO's turret aims at.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "content/creatures/creatures.h"
#include "core/hub/system_manager.h"
#include "platform/character/health.h"
#include "platform/character/weapons/turret.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"
#include "support/fixtures.h"
#include "world/events/ankou_ai.h"
#include "world/events/moth.h"
#include "world/events/moth_swarm.h"
#include "world/events/ufo_ai.h"

// The event creatures on a bare stage: the moth's and the UFO's shared flight, the UFO's attack stages, the moth's
// rest and fall, and whom the anglerfish goes for.
namespace kiramo {
namespace {

using Mode = FlightModes::MoveMode;

/// A body's pitch, from -180 to 180 degrees.
float Pitch(const Transform& transform) {
    const float pitch = ToEuler(transform.Rotation()).x;
    // Angles past 180 go back one turn: 275 becomes -85, the form in which the wall points' pitch
    // is given.
    return pitch > 180 ? pitch - 360 : pitch;
}

TEST(FlightModes, ABodyAtRestTakesOffBeforeItFliesAndOneInFlightLandsBeforeItRests) {
    const struct {
        Mode from;
        std::set<Mode> drawn;
    } cases[] = {
        {Mode::Stop, {Mode::None, Mode::Stop, Mode::TakeOff}},
        {Mode::Fly, {Mode::TakeOff, Mode::Fly, Mode::Landing}},
        {Mode::TakeOff, {Mode::None}},
        {Mode::Landing, {Mode::None}},
    };
    // A fixed seed makes the draws the same on every run.
    RandomSource random(7);
    for (const auto& c : cases) {
        std::set<Mode> seen;
        for (int draw = 0; draw < 400; ++draw) seen.insert(FlightModes::Decide(c.from, random));
        // Comparing whole sets checks both ways: no mode outside the list is drawn, and each one
        // in it turns up within the 400 draws.
        EXPECT_EQ(seen, c.drawn) << "from mode " << static_cast<int>(c.from);
    }
}

class EventCreatures : public EngineTest {
protected:
    EventCreatures() : hub(SceneObject::Create("SystemManager").Add<SystemManager>()) {
        SceneObject& player = SceneObject::Create("Player", {0, 0, 20});
        player.tag = "Player";
        hub->m_Character = player;
    }
    Ref<SystemManager> hub;
};

TEST_F(EventCreatures, TheUfoSpeedsUpAsItIsHurtAndItsTurretWakesOnlyFromTheFirstStage) {
    // Speed follows the health left, but the stage climbs from one to the next. A single blow down
    // to 450 gives speed 5, the same as 400 does, yet the stage stays 0 because the first one was
    // never entered.
    const struct {
        std::vector<float> healthLeft;  ///< After each blow, while it flies.
        float speed;
        int stage;
        bool firing;
        float turretTurn;
    } cases[] = {
        {{450}, 5, 0, false, 30},  // Straight below 500 in one blow: faster, but it never starts firing.
        {{800}, 1, 1, true, 30},           {{800, 400}, 5, 2, true, 40},
        {{800, 400, 150}, 8, 3, true, 60}, {{800, 400, 150, 50}, 12, 4, true, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "last health " << c.healthLeft.back());
        SceneObject& points = SceneObject::Create("UFOManager");
        UFOManager& manager = points.Add<UFOManager>();
        // The goal is far off, so the UFO is still flying towards it when the last blow has been
        // dealt.
        manager.UFO_RandomPoint = {points.AddChild("Far", {0, 30, 500}).transform};
        SceneObject& ufo = Creatures::BuildUfo("UFO");
        RunFrames(1);
        UFO_AI& flight = *ufo.Get<UFO_AI>();
        flight.TimeOri = 0;  // No new decision while it is watched.
        flight.isMoveMode = Mode::Fly;
        flight.GotoPos = manager.UFO_RandomPoint[0];
        Health& health = *ufo.Get<Health>();
        for (const float left : c.healthLeft) {
            // Damage takes an amount, so the blow is worked out from the health wanted afterwards:
            // from 800 to 400 it is 400. The frame after it lets the flight enter one stage before
            // the next blow.
            health.Damage(health.CurrentHealth() - left, ufo.transform.Position(), {});
            RunFrames(1);
        }
        EXPECT_EQ(flight.speed, c.speed);
        EXPECT_EQ(flight.isAttackMode, c.stage);
        EXPECT_EQ(flight.m_SimpleTurret->IsEnabled(), c.firing);
        EXPECT_EQ(flight.m_SimpleTurret->degreesPerSecond, c.turretTurn);
        if (c.firing) {
            EXPECT_EQ(flight.m_SimpleTurret->target.Get(), &hub->m_Character->transform);
        }
        // The old UFO and its points go before the next case, which builds its own.
        Destroy(ufo);
        Destroy(points);
        RunFrames(1);
    }
}

TEST_F(EventCreatures, AHoveringUfoKeepsItsStageAndADownedOneFallsWithItsTurretsOff) {
    SceneObject& points = SceneObject::Create("UFOManager");
    points.Add<UFOManager>().UFO_RandomPoint = {points.AddChild("Far", {0, 30, 500}).transform};
    SceneObject& ufo = Creatures::BuildUfo("UFO");
    RunFrames(1);
    UFO_AI& flight = *ufo.Get<UFO_AI>();
    flight.TimeOri = 0;
    Health& health = *ufo.Get<Health>();
    // The same 800 left starts stage 1 in flight, so the mode alone makes the difference here.
    health.Damage(health.CurrentHealth() - 800, ufo.transform.Position(), {});
    RunFrames(1);
    EXPECT_EQ(flight.isAttackMode, 0) << "at rest nothing changes";

    const float height = ufo.transform.Position().y;
    health.Kill();
    RunFrames(1);
    EXPECT_FALSE(flight.IsEnabled());
    EXPECT_FALSE(flight.m_SimpleTurret->IsEnabled());
    EXPECT_FALSE(flight.m_SimpleTurret2->IsEnabled());
    // Exact equality is meant: not even a little falling has begun after 0.3 seconds. A second
    // later it must be more than 1 lower.
    RunSeconds(0.3f);
    EXPECT_EQ(ufo.transform.Position().y, height) << "it hangs a moment";
    RunSeconds(1);
    EXPECT_LT(ufo.transform.Position().y, height - 1);
}

class Moths : public EventCreatures {
protected:
    Moths() {
        SceneObject& object = SceneObject::Create("GaAI_GotoPoints");
        swarm = object.Add<GaAI_GotoPoints>();
        // The swarm serves as a holder of points here, and is disabled so that it does not act on
        // its own.
        swarm->SetEnabled(false);
        swarm->PosTen = {object.AddChild("Aisle", {0, 1.5f, 3}).transform};
        // The three wall lists get equal points, so it does not matter which of them a moth draws
        // from.
        for (auto* wall : {&swarm->PosKabe1, &swarm->PosKabe2, &swarm->PosKabe3}) *wall = {wallPoint(object)};
    }
    /// A new moth, landing on the first wall point from where it hovers, left until it has settled.
    GaAI_Conveni& LandAMoth() {
        SceneObject& moth = Creatures::BuildMoth("Ga");
        moth.transform.SetPosition({0, 1.5f, 0});
        RunFrames(1);
        GaAI_Conveni& flight = *moth.Get<GaAI_Conveni>();
        // Without new decisions the landing set on the next line cannot be replaced before the
        // moth has settled.
        flight.TimeOri = 0;
        flight.isMoveMode = Mode::Landing;
        flight.GotoPos = swarm->PosKabe1[0];
        RunSeconds(2);
        return flight;
    }
    /// A wall point just ahead of the moth, tipped back by `pitch`.
    Ref<Transform> wallPoint(SceneObject& object) {
        return object.AddChild("Wall", {0, 1.5f, 0.1f}, FromEuler(wallPitch, 0, 0)).transform;
    }
    // This is set before the constructor's body runs, so the points made there already have it.
    // Changing it later does not move them: a test has to make new points.
    float wallPitch = -85;
    Ref<GaAI_GotoPoints> swarm;
};

TEST_F(Moths, AMothLandsWithTheWallPointsPitchFoldsItsLegsOutAndRestsItsWings) {
    GaAI_Conveni& flight = LandAMoth();
    EXPECT_EQ(flight.isMoveMode, Mode::Stop);
    EXPECT_NEAR(Pitch(flight.GetTransform()), -85, 0.5f);
    EXPECT_EQ(flight.m_SkinnedMeshRendererWing->ShapeWeight(0), GaAI_Conveni::kRestingWings);
    EXPECT_EQ(flight.m_SkinnedMeshRendererLeg->ShapeWeight(0), 0);
}

TEST_F(Moths, OnAWallPointWithoutAPitchAMothRestsAtAnyAngle) {
    wallPitch = 0;
    // Replacing the first list is enough, because LandAMoth aims at its first point.
    swarm->PosKabe1 = {wallPoint(swarm->Object())};
    std::set<int> pitches;
    // Six draws that all fell on one whole degree would be next to impossible, so two different
    // values are proof enough that the angle is not fixed.
    for (int moth = 0; moth < 6; ++moth) {
        GaAI_Conveni& flight = LandAMoth();
        ASSERT_EQ(flight.isMoveMode, Mode::Stop);
        const float pitch = Pitch(flight.GetTransform());
        EXPECT_GE(pitch, -0.5f);
        EXPECT_LT(pitch, 179.5f);
        pitches.insert(static_cast<int>(pitch));
        Destroy(&flight.Object());
    }
    EXPECT_GT(pitches.size(), 1u) << "drawn afresh for each";
}

TEST_F(Moths, ADownedMothFlapsWildlyAndFallsHalfASecondLater) {
    SceneObject& floor = SceneObject::Create("Floor", {0, -0.5f, 0});
    // The box is 1 high and centred at -0.5, which puts its top at 0. The moth starts 1.5 above
    // it.
    floor.Add<Collider>(BoxShape{{10, 1, 10}});
    SceneObject& moth = Creatures::BuildMoth("Ga");
    moth.transform.SetPosition({0, 1.5f, 0});
    RunFrames(1);
    GaAI_Conveni& flight = *moth.Get<GaAI_Conveni>();
    moth.Get<Health>()->Kill();
    RunSeconds(0.3f);
    EXPECT_TRUE(flight.isDie);
    EXPECT_NEAR(moth.transform.Position().y, 1.5f, 1e-3f) << "held a moment";
    EXPECT_EQ(flight.m_SkinnedMeshRendererLeg->ShapeWeight(0), GaAI_Conveni::kLegsDrawnIn);
    RunSeconds(1.5f);
    EXPECT_LT(moth.transform.Position().y, 0.3f) << "down on the floor";

    // The swarm's next show brings it back, held in the air.
    flight.Reset();
    // Reset has to undo each part of the fall: the flag, the lost health and the body's freedom to
    // move. Left unfrozen, the moth would drop again.
    EXPECT_FALSE(flight.isDie);
    EXPECT_EQ(moth.Get<Health>()->CurrentHealth(), moth.Get<Health>()->maxHealth);
    EXPECT_EQ(moth.Get<PhysicsBody>()->Frozen(), Freeze::All);
}

TEST_F(EventCreatures, TheAnglerfishGoesForTheFirstLivingCharacterThatTouchesItAndNoOtherForASecond) {
    SceneObject& fish = Creatures::BuildAnglerfish("Ankou");
    fish.transform.SetPosition({0, 0, 0});
    const auto toucher = [&](const std::string& tag, float x) -> SceneObject& {
        SceneObject& body = SceneObject::Create("Toucher " + tag, {x, 20, 0});
        body.tag = tag;
        body.Add<Collider>(CapsuleShape{.radius = 0.25f, .height = 1.6f}, Vec3{0, 0.8f, 0});
        // Kinematic bodies stay where a test puts them, so earlier touchers remain against the
        // fish while later ones arrive.
        PhysicsBody& rigid = body.Add<PhysicsBody>();
        rigid.SetKinematic(true);
        Health& hp = body.Add<Health>();
        hp.maxHealth = 100;
        return body;
    };
    SceneObject& stranger = toucher("Untagged", 0.3f);
    // A character's sensing ring, a trigger far wider than the body, reaching the fish.
    SceneObject& sensing = toucher("Character 1", 0.25f);
    sensing.Get<Collider>()->SetTrigger(true);
    SceneObject& downed = toucher("Player", -0.3f);
    SceneObject& first = toucher("Character 1", 0.2f);
    SceneObject& second = toucher("Player", -0.2f);
    RunFrames(2);
    downed.Get<Health>()->Kill();
    AnkouAI& brain = *fish.Get<AnkouAI>();
    const auto touch = [&](SceneObject& body) {
        body.transform.SetPosition({body.transform.Position().x, 0, 0});
        RunFrames(3);
    };
    // Those to be ignored come first, while the fish has no target. After a real target their
    // being passed over would prove nothing, as the hold of a second would explain it too.
    touch(stranger);
    touch(downed);
    touch(sensing);
    EXPECT_FALSE(brain.Target) << "neither an untagged body, a downed character nor a sensing trigger";
    touch(first);
    EXPECT_EQ(brain.Target.Get(), &first);
    EXPECT_EQ(brain.isMode, AnkouAI::Mode::Chase);
    // Three frames after the first touch the hold still lasts. The newcomer carries the Player
    // tag, so even the player does not take the chase over.
    touch(second);
    EXPECT_EQ(brain.Target.Get(), &first) << "a second one within the second";
}

}  // namespace
}  // namespace kiramo
