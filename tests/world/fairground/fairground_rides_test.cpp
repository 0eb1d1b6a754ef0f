/*
 * Puts turning parts, the speed switch, the cups, the spinning stage, the swans and the rotator
 * into small scenes and checks them over simulated frames. The rides that carry people work by
 * contact: a walker with a mover enters a trigger, becomes a child of the ride and so moves with
 * it, and leaving gives it back its former place in the scene. The cups keep their riders in rows
 * shared by the whole class, while the stage counts its own. The switch and the rotator also
 * depend on the hub objects, which have to be in the scene before the frames that use them.
 */
#include <memory>

#include <gtest/gtest.h>

#include "characters/character_status.h"
#include "characters/controller/seats.h"
#include "conversation/sentaku_manager.h"
#include "core/hub/system_manager.h"
#include "platform/animation/animation_player.h"
#include "platform/character/abilities/generic_animation.h"
#include "platform/character/character_mover.h"
#include "platform/character/motion_states.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "support/fixtures.h"
#include "support/stick_figure.h"
#include "world/fairground/cup_platforms.h"
#include "world/fairground/ride_controls.h"
#include "world/fairground/turning_parts.h"

// The fairground's turning rides, each on a floor of its own.
namespace kiramo {
namespace {

// Both keys hold the spine at the same rotation, so a state gets a clip of a known length that
// does not move the figure.
ClipPtr Still(float seconds) {
    auto clip = std::make_shared<Clip>(seconds);
    clip->Rotate(Bone::Spine, {{0, {}}, {seconds, {}}});
    return clip;
}

class FairgroundRides : public EngineTest {
protected:
    FairgroundRides() {
        SceneObject& floor = SceneObject::Create("Floor", {0, -0.5f, 0});
        floor.Add<Collider>(BoxShape{{60, 1, 60}});
    }

    /// A person with a mover standing at `at`, tagged as the town's people are.
    static SceneObject& Walker(const Vec3& at, const std::string& tag = "Character 1") {
        // The animation set carries the parameters and states that the mover and the stage use by
        // name, so a walker can walk, fall, land and ride without real clips. The position is set
        // last, when the components are in place.
        SceneObject& body = MakeStickFigure().Object();
        body.tag = tag;
        const auto set = std::make_shared<AnimationSet>();
        for (const std::string_view parameter : {MotionStates::kForward, MotionStates::kHorizontal, MotionStates::kYaw,
                                                 MotionStates::kGrounded, MotionStates::kHeight})
            set->AddParameter(std::string(parameter));
        set->AddState(AnimationLayer::Base, std::string(MotionStates::kMovement), Still(1));
        for (const std::string_view state : {MotionStates::kFall, MotionStates::kLand})
            set->AddState(AnimationLayer::Base, std::string(state), Still(1));
        // The riding state goes on the base and the upper-body layer alike, so the stage's
        // animation finds it on either.
        set->AddState(AnimationLayer::Base, RollingEnterTrigger::kRidingState, Still(2));
        set->AddState(AnimationLayer::UpperBody, RollingEnterTrigger::kRidingState, Still(2));
        body.Add<AnimationPlayer>(set);
        body.Add<GenericAnimation>();
        body.Add<CharacterMover>();
        body.Add<CharacterStatus>();
        body.transform.SetPosition(at);
        return body;
    }

    /// Walks `body` toward `to` at 1.5 m/s for `seconds`.
    void WalkToward(SceneObject& body, const Vec3& to, float seconds) {
        // One frame per 1/30 s, aimed afresh each time with the height difference dropped. Three
        // seconds cover up to 4.5 m.
        for (float t = 0; t < seconds; t += 1 / 30.0f) {
            const Vec3 way = to - body.transform.Position();
            const Vec3 level = Normalized(Vec3{way.x, 0, way.z}) * 1.5f;
            body.Get<CharacterMover>()->Move(level.x, level.z);
            RunFrames();
        }
        body.Get<CharacterMover>()->Stop();
    }
};

TEST_F(FairgroundRides, APartTurnsByTheLawLoopsSwingsAndKeepsItsWorldPoseWhenAskedTo) {
    // With the defaults, about y at 91 degrees a second, wrapping below 359.9.
    SceneObject& wheel = SceneObject::Create("Wheel");
    AnimeRotate& turn = wheel.Add<AnimeRotate>();
    RunSeconds(1);
    // One frame turns the part by about 91 / 30, or 3 degrees, which is the tolerance.
    EXPECT_NEAR(turn.Kaiten, 91, 3);
    EXPECT_NEAR(std::remainder(wheel.transform.LocalEuler().y - turn.Kaiten, 360.0f), 0, 0.5f);
    RunSeconds(4);
    // Five seconds make about 455 degrees; less one full turn, about 95 are left.
    EXPECT_GT(turn.Kaiten, 0);
    EXPECT_LT(turn.Kaiten, 359.9f) << "wrapped round";

    // Backward from the first step.
    SceneObject& back = SceneObject::Create("Back");
    AnimeRotate& reversed = back.Add<AnimeRotate>();
    reversed.plus = false;
    reversed.KaitenJiku = 2;
    RunSeconds(0.5f);
    EXPECT_LT(reversed.Kaiten, -40);
    // The remainder compares directions, not numbers: after half a second Kaiten is about -45.5,
    // and an angle read back as 314.5 differs from it by 360, which leaves 0.
    EXPECT_NEAR(std::remainder(back.transform.LocalEuler().z - reversed.Kaiten, 360.0f), 0, 0.5f);

    // A swing between -30 and 30.
    SceneObject& sign = SceneObject::Create("Sign");
    AnimeRotate& swing = sign.Add<AnimeRotate>();
    swing.reverse = true;
    swing.loop = false;
    swing.RotateV = 30;
    float lowest = 0, highest = 0;
    for (int frame = 0; frame < 90; ++frame) {
        RunFrames();
        lowest = std::min(lowest, swing.Kaiten);
        highest = std::max(highest, swing.Kaiten);
    }
    // Exact equality, because the swing stops at its ends: a step of about 3 degrees could
    // otherwise carry it past 30 before it turned back.
    EXPECT_FLOAT_EQ(highest, 30);
    EXPECT_FLOAT_EQ(lowest, -30);

    // A part that turns in the world with no speed, under a turning parent, stays level: a gondola on its wheel.
    SceneObject& hub = SceneObject::Create("Hub");
    AnimeRotate& spin = hub.Add<AnimeRotate>();
    spin.KaitenJiku = 0;
    spin.speed = 0.5f;
    // The gondola's roll is undone by the cabin's opposite roll, so the cabin starts upright and
    // stays so just as long as the gondola keeps its world rotation while the hub carries it
    // round.
    SceneObject& gondola = hub.AddChild("Gondola", {0, -5, 0}, FromEuler(0, 0, TurningPart::kWorldRoll));
    AnimeRotate& hang = gondola.Add<AnimeRotate>();
    hang.Local = false;
    hang.speed = 0;
    hang.KaitenJiku = 0;
    SceneObject& cabin = gondola.AddChild("Cabin", {}, FromEuler(0, 0, -TurningPart::kWorldRoll));
    RunSeconds(1.3f);
    // Past a quarter turn about x, the same rotation can be read back as a smaller x with half
    // turns in the other angles, so x and y are added up.
    EXPECT_GT(std::abs(hub.transform.LocalEuler().x) + std::abs(hub.transform.LocalEuler().y), 20) << "the hub turned";
    EXPECT_GT(gondola.transform.Position().z * gondola.transform.Position().z, 1) << "the gondola went round with it";
    // A dot product above 0.999 allows a tilt of about 2.5 degrees.
    EXPECT_GT(glm::dot(cabin.transform.Up(), kUp), 0.999f) << "and hangs upright";
}

TEST_F(FairgroundRides, TheSpeedSwitchStepsAndSnapsWithinItsBoundsAndAsksWithItsTitle) {
    SceneObject& ride = SceneObject::Create("Ride");
    AnimeRotate& turn = ride.Add<AnimeRotate>();
    turn.speed = 1;
    YuenchiSwitchSpeedTrigger& knob = ride.Add<YuenchiSwitchSpeedTrigger>();
    knob.m_AnimeRotate = turn;
    RunFrames();
    // After its first frame the switch shows the speed of the part it controls.
    EXPECT_FLOAT_EQ(knob.Speed, 1);
    // The title gives the lower bound, the current speed and the upper bound; a whole number is
    // written without decimals, and 0.3 further down without rounding noise.
    EXPECT_EQ(knob.Title(), "0   /      [ SPEED  1 ]     /   100");
    // A step is 5. From 1 it lands on 6, which is brought to 5, and from there the steps stay on
    // multiples of 5.
    const float ups[] = {5, 10, 15, 20};
    for (const float expected : ups) {
        knob.SpeedUp();
        EXPECT_FLOAT_EQ(knob.Speed, expected);
        EXPECT_FLOAT_EQ(turn.speed, expected);
    }
    // Speed is what the next step starts from, so writing it directly picks the landing to test:
    // 49 gives 54, 98 gives 103 and 0.3 gives 5.3.
    knob.Speed = 49;
    knob.SpeedUp();
    EXPECT_FLOAT_EQ(knob.Speed, 54) << "only the exact landings snap";
    knob.Speed = 98;
    knob.SpeedUp();
    EXPECT_FLOAT_EQ(knob.Speed, 100) << "not beyond Max";
    knob.Speed = 0.3f;
    knob.SpeedUp();
    EXPECT_FLOAT_EQ(knob.Speed, 5) << "5.3 keeps to 5";
    knob.SpeedDown();
    EXPECT_FLOAT_EQ(knob.Speed, 0);
    knob.SpeedDown();
    EXPECT_FLOAT_EQ(knob.Speed, 0) << "not below Min";
    EXPECT_FLOAT_EQ(turn.speed, 0);
    knob.Speed = 0.3f;
    EXPECT_EQ(knob.Title(), "0   /      [ SPEED  0.3 ]     /   100");
}

TEST_F(FairgroundRides, WalkingIntoTheSwitchAsksTheQuestionForThatRide) {
    SystemManager& hub = SceneObject::Create("SystemManager").Add<SystemManager>();
    SceneObject::Create("SentakuManager").Add<SentakuManager>();
    RunFrames();
    SceneObject& ride = SceneObject::Create("Ride");
    AnimeRotate& turn = ride.Add<AnimeRotate>();
    turn.speed = 1;
    SceneObject& zone = SceneObject::Create("Switch", {10, 1, 0});
    // The zone reaches from x 9 to 11. The player starts at 6, so the walk itself makes the
    // contact, after about 3 m.
    zone.Add<Collider>(BoxShape{{2, 2, 2}}).SetTrigger(true);
    YuenchiSwitchSpeedTrigger& knob = zone.Add<YuenchiSwitchSpeedTrigger>();
    // The switch stands apart from the ride, so this reference is what ties the question to the
    // part whose speed it changes.
    knob.m_AnimeRotate = turn;
    SceneObject& player = Walker({6, 0, 0}, "Player");
    RunFrames(2);
    WalkToward(player, {10, 0, 0}, 3);
    EXPECT_EQ(hub.ChoiceSentakusi, -1) << "the panel is up";
    // The question remembers the switch that asked it, which tells one ride's switch from
    // another's.
    EXPECT_EQ(SentakuManager::Instance->EventObj, zone);
    EXPECT_EQ(SentakuManager::Instance->sentaku, SentakuManager::Sentaku::SpeedUpDown);
}

TEST_F(FairgroundRides, ACupCarriesWhoStandsInItThePlatformWhoStandsOnItAndTheGroundLetsThemGo) {
    // A platform, its floor level 1, with a cup on it, its floor level 2; the ground round it lets go. Each level is
    // met as the volume over its floor.
    SceneObject& platform = SceneObject::Create("Platform");
    platform.Add<PhysicsBody>().SetKinematic(true);
    AnimeRotate& turn = platform.Add<AnimeRotate>();
    turn.speed = 0.1f;
    // The deck's top is at 0.1 and its volume fills 0.1 to 2.1. The cup's floor tops out at 0.2
    // with a volume from 0.2 to 2.2, so someone in the cup is inside both, and Stage has to decide
    // who carries her.
    platform.AddChild("Deck", {0, 0.05f, 0}).Add<Collider>(BoxShape{{8, 0.1f, 8}});
    SceneObject& deck = platform.AddChild("Over the deck", {0, 1.1f, 0});
    deck.Add<Collider>(BoxShape{{8, 2, 8}}).SetTrigger(true);
    deck.Add<CupDodaiColls>().Stage = 1;
    SceneObject& cup = platform.AddChild("Cup", {2, 0, 0});
    cup.Add<PhysicsBody>().SetKinematic(true);
    cup.AddChild("Cup floor", {0, 0.15f, 0}).Add<Collider>(BoxShape{{1.6f, 0.1f, 1.6f}});
    SceneObject& cupFloor = cup.AddChild("In the cup", {0, 1.2f, 0});
    cupFloor.Add<Collider>(BoxShape{{1.6f, 2, 1.6f}}).SetTrigger(true);
    cupFloor.Add<CupDodaiColls>().Stage = 2;
    // Just over the ground, under the capsule of one who stands on the deck.
    SceneObject& ground = SceneObject::Create("Ground", {0, 0.175f, 0});
    ground.Add<Collider>(BoxShape{{40, 0.35f, 40}}).SetTrigger(true);
    ground.Add<CupDodaiColReset>();

    // At x -1 she is on the deck but clear of the cup, which covers x 1.2 to 2.8 before the
    // platform turns.
    SceneObject& rider = Walker({-1, 0.3f, 0}, "Player");
    RunSeconds(0.5f);
    EXPECT_EQ(rider.Parent(), platform) << "on the platform";
    // Carried round with it, at the platform's pace and no faster.
    const Vec3 here = rider.transform.Position();
    RunSeconds(1);
    const Vec3 there = rider.transform.Position();
    // A rider carried by a turning platform keeps her distance from its axis; sliding off or
    // lagging behind would change this or the angle below.
    EXPECT_NEAR(glm::length(Vec2{there.x, there.z}), glm::length(Vec2{here.x, here.z}), 0.1f);
    // At x -1 she starts right where atan2 jumps between 180 and -180. The first half second has
    // already turned her away from there, so both angles lie on the same side and can be
    // subtracted.
    const float turned = glm::degrees(std::atan2(there.z, there.x) - std::atan2(here.z, here.x));
    // If she were moved both as a child and by the mover, the angle would come to about 26.
    EXPECT_NEAR(std::abs(turned), 13, 2) << "13 degrees a second";

    // Into the cup, which stands above the platform: the cup carries her.
    const Vec3 cupAt = cup.transform.Position();
    // Measured from the cup's present place, since the platform has been turning; 0.35 puts her a
    // little above the cup's floor at 0.2.
    rider.Get<CharacterMover>()->SetPosition(cupAt + Vec3{0, 0.35f, 0});
    RunSeconds(0.3f);
    EXPECT_EQ(rider.Parent(), cup) << "the cup, the higher level, carries her";
    // With false the call just looks her up: a row number if she has one, -1 if not. With true it
    // would also give her a free row.
    ASSERT_GE(CupDodaiColls::CheckChara(rider, false), 0);

    // Off the far edge of the platform onto the ground: she is let go.
    rider.Get<CharacterMover>()->SetPosition({8, 0.2f, 8});
    RunSeconds(0.5f);
    EXPECT_FALSE(rider.Parent()) << "at the top of the scene again";
    EXPECT_EQ(CupDodaiColls::CheckChara(rider, false), -1) << "her row is free";
}

TEST_F(FairgroundRides, AnEleventhCharacterOnTheCupsFindsNoRowAndIsLeftWhereItIs) {
    std::vector<Ref<SceneObject>> people;
    // The rows belong to the class, so no cup is needed in the scene. They have to be empty at the
    // start, as the first rider is expected in row 0.
    for (int i = 0; i < CupDodaiColls::kRows; ++i) {
        people.push_back(SceneObject::Create(fmt::format("Rider {}", i)));
        EXPECT_EQ(CupDodaiColls::CheckChara(*people.back(), true), i);
    }
    SceneObject& eleventh = SceneObject::Create("Eleventh");
    EXPECT_EQ(CupDodaiColls::CheckChara(eleventh, true), -1);
    EXPECT_EQ(CupDodaiColls::CheckChara(*people[3], false), 3) << "the others keep theirs";
    // One who goes frees its row for the next.
    Destroy(people[4]);
    // The destroyed rider's row counts as free after this frame, and the eleventh, refused before,
    // gets that same row 4.
    RunFrames();
    EXPECT_EQ(CupDodaiColls::CheckChara(eleventh, true), 4);
    // Reset frees a row while its character still exists, so the lookup that gave 3 now gives -1.
    CupDodaiColls::Reset(*people[3]);
    EXPECT_EQ(CupDodaiColls::CheckChara(*people[3], false), -1);
}

TEST_F(FairgroundRides, TheSpinningStageTakesNineOfTheTownsPeopleButNotThePlayerAndStopsWhenTheyGo) {
    SceneObject& stage = SceneObject::Create("Stage", {0, 0.01f, 0});
    // The volume reaches 1.5 from the centre, so the people waiting at z 6 and the player at z -6
    // are well outside it.
    stage.Add<Collider>(CapsuleShape{1.5f, 4}, Vec3{0, 1, 0}).SetTrigger(true);
    RollingEnterTrigger& spin = stage.Add<RollingEnterTrigger>();
    SceneObject& street = SceneObject::Create("Street");
    std::vector<Ref<SceneObject>> people;
    for (int i = 0; i < 10; ++i) {
        SceneObject& person = Walker({-10.0f + static_cast<float>(i) * 2, 0, 6});
        person.SetParent(street);
        // The stage lets a person go under this parent, so it has to be set before anyone steps
        // on.
        person.Get<CharacterStatus>()->DefaultParent = street;
        people.push_back(person);
    }
    SceneObject& player = Walker({0, 0, -6}, "Player");
    RunFrames(2);
    EXPECT_FALSE(spin.IsEnabled()) << "still until someone steps on";
    Vec3 second;
    for (int i = 0; i < 10; ++i) {
        // All are sent to the centre; the stage itself moves those it takes to their spots.
        people[i]->Get<CharacterMover>()->SetPosition({0, 0, 0});
        RunFrames(2);
        // Read under the stage's own axes just after the second has stepped on, so the stage's
        // turning does not enter into it.
        if (i == 1) second = people[i]->transform.LocalPosition();
    }
    player.Get<CharacterMover>()->SetPosition({0.2f, 0, 0.2f});
    RunFrames(2);
    EXPECT_EQ(spin.cnt, 9);
    EXPECT_TRUE(spin.IsEnabled());
    EXPECT_FALSE(player.Parent()) << "the player is not taken";
    EXPECT_EQ(people[9]->Parent(), street) << "nor a tenth";
    for (int i = 0; i < 9; ++i) EXPECT_EQ(people[i]->Parent(), stage) << i;
    EXPECT_TRUE(people[0]->Get<GenericAnimation>()->IsActive()) << "spinning round";
    EXPECT_NEAR(second.x, 0.5f, 0.05f) << "the second stands at the second spot";
    EXPECT_NEAR(second.z, 0, 0.05f);
    RunSeconds(0.5f);
    EXPECT_GT(std::abs(spin.Kaiten), 20) << "the stage turns with them";

    // Each gets a place of its own, 8 or more from the centre, so all are out of the volume at
    // once.
    for (int i = 0; i < 10; ++i) people[i]->Get<CharacterMover>()->SetPosition({0, 0, 8.0f + static_cast<float>(i)});
    RunFrames(3);
    EXPECT_EQ(people[0]->Parent(), street) << "let go under its own parent";
    // Ten leave although nine were counted, and the check admits a count below 0.
    EXPECT_LE(spin.cnt, 0);
    EXPECT_FALSE(spin.IsEnabled()) << "and still again";
}

TEST_F(FairgroundRides, SwansComeOutOneByOneAndGoInButForTheOnesSomeoneSitsIn) {
    SceneObject& pond = SceneObject::Create("Pond");
    SwanManager& swans = pond.Add<SwanManager>();
    for (int i = 0; i < 3; ++i) {
        SceneObject& swan = pond.AddChild(fmt::format("Swan {}", i));
        swan.AddChild("Seat").Add<SitObject>();
        swans.SwanS.push_back(swan);
        // Hidden after it has joined the list; SwanShow brings out the swans it finds there.
        swan.SetActive(false);
    }
    RunFrames();
    swans.SwanShow();
    EXPECT_TRUE(swans.SwanS[0]->IsActiveSelf());
    EXPECT_FALSE(swans.SwanS[2]->IsActiveSelf()) << "one at a time";
    // The first appears within the call itself, the other two as time passes; half a second is
    // enough for both.
    RunSeconds(0.5f);
    for (const Ref<SceneObject>& swan : swans.SwanS) EXPECT_TRUE(swan->IsActiveSelf());
    SitObject& taken = *swans.SwanS[1]->GetInChildren<SitObject>();
    // Marks the seat as taken directly, without a character, since the occupied flag is what keeps
    // a swan out.
    taken.Sitting.assign(1, true);
    swans.SwanHide();
    EXPECT_FALSE(swans.SwanS[0]->IsActiveSelf());
    EXPECT_TRUE(swans.SwanS[1]->IsActiveSelf()) << "someone sits in it";
    EXPECT_FALSE(swans.SwanS[2]->IsActiveSelf());
    swans.SwanHide();
    EXPECT_TRUE(swans.SwanS[1]->IsActiveSelf()) << "hiding acts only while the first is out";
}

TEST_F(FairgroundRides, ARotatorTurnsByTheGameClockAboutItsOwnUp) {
    SystemManager& hub = SceneObject::Create("SystemManager").Add<SystemManager>();
    SceneObject& sign = SceneObject::Create("Sign", {}, FromEuler(0, 0, 30));
    TransformRotator& rotator = sign.Add<TransformRotator>();
    rotator.rotateSpeed = 2;
    // The first frame settles the rotator and the clock before the starting axes are read, so just
    // the turn that follows is measured.
    RunFrames();
    const Vec3 up = sign.transform.Up();
    const Vec3 forward = sign.transform.Forward();
    hub.GameTime += 10;  // Ten game seconds pass by the next frame: 20 degrees.
    RunFrames();
    EXPECT_NEAR(glm::dot(sign.transform.Up(), up), 1, 1e-4f) << "about its own up, tilted as it is";
    // Rounding can take the dot product slightly beyond 1, where acos gives no number, hence the
    // clamp. The turn is 10 game seconds times rotateSpeed 2.
    EXPECT_NEAR(glm::degrees(std::acos(std::clamp(glm::dot(sign.transform.Forward(), forward), -1.0f, 1.0f))), 20,
                1.5f);
}

}  // namespace
}  // namespace kiramo
