/*
 * Drives a stick figure through its CharacterMover and checks two things: which abilities run and
 * which animation states they put on each layer, and how the body gets about among floors, stairs,
 * furniture, walkers and a car. The fixture builds the figure with its animation set, and Probe
 * abilities record their turns. Tests set a wish with Move or start an ability, run frames, then
 * read the result. A wish stays in force until it is changed, so some tests clear it between
 * steps.
 */
#include <fmt/format.h>

#include "platform/animation/animation_player.h"
#include "platform/character/abilities/fall_ability.h"
#include "platform/character/abilities/generic_ability.h"
#include "platform/character/abilities/generic_animation.h"
#include "platform/character/character_events.h"
#include "platform/character/character_mover.h"
#include "platform/character/character_player_input.h"
#include "platform/character/motion_states.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/vehicle/car_controller.h"
#include "support/fixtures.h"
#include "support/stick_figure.h"

namespace kiramo {
namespace {

/// An ability that does nothing but take its turn, with the answers a test gives it.
struct Probe : GenericAbility {
    bool concurrent = false;
    bool canStop = true;
    // The state this probe wants on the upper body; empty leaves that layer to others.
    std::string upperBody;
    int starts = 0, stops = 0;

    bool IsConcurrent() const override { return concurrent; }
    bool CanStop() override { return canStop; }
    // The view points into upperBody, so it is valid only until that string is changed. Every
    // other layer gets an empty view, which is why probes leave the base layer on movement.
    std::string_view StateFor(AnimationLayer layer) const override {
        return layer == AnimationLayer::UpperBody ? std::string_view(upperBody) : std::string_view{};
    }
    void Started() override { ++starts; }
    void Stopped() override { ++stops; }
};

/// Holds a pose for a second on the base layer.
ClipPtr Pose(float seconds) {
    // The length must be above 0, since a Clip refuses 0 and two keys may not share a time.
    auto clip = std::make_shared<Clip>(seconds);
    clip->Rotate(Bone::Spine, {{0, {}}, {seconds, {30, 0, 0}}});
    return clip;
}

/// A stick figure with a mover, standing on a floor.
class CharacterAbilities : public EngineTest {
protected:
    CharacterAbilities() {
        // A slab 1 thick centred at -0.5, so its top is at y 0. This is the height the tests
        // expect of feet that stand.
        SceneObject& floor = SceneObject::Create("floor", {0, -0.5f, 0});
        floor.Add<Collider>(BoxShape{{20, 1, 20}});
        // Parameters and states are put in before the player receives the set.
        const auto set = std::make_shared<AnimationSet>();
        for (const std::string_view parameter : {MotionStates::kForward, MotionStates::kHorizontal, MotionStates::kYaw,
                                                 MotionStates::kGrounded, MotionStates::kHeight})
            set->AddParameter(std::string(parameter));
        set->AddState(AnimationLayer::Base, std::string(MotionStates::kMovement), Pose(1));
        // "Bow" is wrapped because the elements of a braced list in a range-for must all have one
        // type.
        for (const std::string_view state : {MotionStates::kFall, MotionStates::kLand, std::string_view("Bow")})
            set->AddState(AnimationLayer::Base, std::string(state), Pose(1));
        set->AddState(AnimationLayer::UpperBody, "Wave", Pose(0.5f));
        set->AddState(AnimationLayer::UpperBody, "Point", Pose(0.5f));
        body.Add<AnimationPlayer>(set);
        // Added here, ahead of anything a test adds, so it has a higher place than those
        // abilities. The fall test relies on this order.
        body.Add<GenericAnimation>();
        mover = body.Add<CharacterMover>();
        RunFrames(2);
    }

    // Call order matters: a probe added earlier ranks above a later one.
    Probe& AddProbe(std::string name, bool concurrent = false) {
        Probe& probe = body.Add<Probe>();
        probe.genericName = std::move(name);
        probe.concurrent = concurrent;
        return probe;
    }
    std::string_view Playing(AnimationLayer layer) const { return body.Get<AnimationPlayer>()->StateName(layer); }

    SceneObject& body = MakeStickFigure().Object();
    Ref<CharacterMover> mover;
};

TEST_F(CharacterAbilities, OneThatIsNotConcurrentRunsAtATimeAndTheOneAddedFirstWins) {
    Probe& first = AddProbe("first");
    Probe& second = AddProbe("second");
    Probe& beside = AddProbe("beside", true);
    int announced = 0;
    Listen(body, CharacterEvents::kOnAbilityActive, first, [&](const Ref<CharacterAbility>&, bool) { ++announced; });

    EXPECT_TRUE(mover->TryStartAbility(second));
    EXPECT_TRUE(mover->TryStartAbility(beside));
    // The first probe starts although the second, also not concurrent, is running, because it
    // ranks higher; the second is stopped to make room. The concurrent one is left alone.
    EXPECT_TRUE(mover->TryStartAbility(first));
    EXPECT_FALSE(second.IsActive()) << "stopped by the higher one";
    EXPECT_TRUE(beside.IsActive());
    EXPECT_FALSE(mover->TryStartAbility(second)) << "the higher one is in the way";

    // canStop makes TryStopAbility refuse, but StopAllAbilities stops the ability regardless.
    first.canStop = false;
    EXPECT_FALSE(mover->TryStopAbility(first));
    mover->StopAllAbilities();
    EXPECT_FALSE(first.IsActive() || second.IsActive() || beside.IsActive());
    // One stop each: the second was stopped when the first began, and StopAllAbilities must not
    // stop it again.
    EXPECT_EQ(first.stops + second.stops + beside.stops, 3);
    EXPECT_EQ(announced, 6) << "three starts, and three stops of what ran";
}

TEST_F(CharacterAbilities, TheLastToStartHasTheLayerAndGivesItBackOnStopping) {
    Probe& waving = AddProbe("waving", true);
    waving.upperBody = "Wave";
    Probe& pointing = AddProbe("pointing", true);
    pointing.upperBody = "Point";
    mover->TryStartAbility(waving);
    // Pointing was added after waving yet takes the layer, so among concurrent abilities the later
    // start decides, not the order of adding.
    mover->TryStartAbility(pointing);
    RunFrames(2);
    EXPECT_EQ(Playing(AnimationLayer::UpperBody), "Point");
    mover->TryStopAbility(pointing);
    RunFrames(2);
    EXPECT_EQ(Playing(AnimationLayer::UpperBody), "Wave");
    mover->TryStopAbility(waving);
    RunFrames(2);
    // With no claimant left the upper body has no state at all, while the base layer falls back to
    // movement.
    EXPECT_EQ(Playing(AnimationLayer::UpperBody), "");
    EXPECT_EQ(Playing(AnimationLayer::Base), MotionStates::kMovement);
}

TEST_F(CharacterAbilities, GenericAbilitiesAreStartedAndStoppedByName) {
    Probe& dance = AddProbe("Dance");
    Probe& sing = AddProbe("Sing", true);
    // A name that no ability carries is refused with false and does not throw.
    EXPECT_FALSE(mover->TryStartGeneric("Juggle"));
    EXPECT_TRUE(mover->TryStartGeneric("Dance"));
    EXPECT_TRUE(mover->TryStartGeneric("Sing"));
    mover->TryStopGeneric("Dance");
    EXPECT_FALSE(dance.IsActive());
    EXPECT_TRUE(sing.IsActive());
    mover->TryStopAllGeneric();
    EXPECT_FALSE(sing.IsActive());
}

TEST_F(CharacterAbilities, AGenericAnimationThatStopsByItselfEndsOnceItsStateHasPlayedThrough) {
    const Ref<GenericAnimation> animation = mover->Ability<GenericAnimation>();
    // Bow lasts 1 s and Wave 0.5 s. The ability is still active at 0.9 s and has ended by about
    // 1.4 s, so the longer base state sets the end here.
    mover->TryStartGenericAnime("Bow", "Wave", false, false, true);
    RunFrames(1);
    EXPECT_EQ(Playing(AnimationLayer::Base), "Bow");
    EXPECT_EQ(Playing(AnimationLayer::UpperBody), "Wave");
    // The wish is given while the animation runs and must not shift the body until it is over.
    mover->Move(0, 2);
    RunSeconds(0.9f);
    EXPECT_TRUE(animation->IsActive());
    EXPECT_THAT(body.transform.Position(), IsNear(Vec3{}, 0.01f)) << "it may not move meanwhile";
    RunSeconds(0.5f);
    EXPECT_FALSE(animation->IsActive());
    EXPECT_EQ(Playing(AnimationLayer::Base), MotionStates::kMovement);

    // Clears the wish, which would otherwise still be walking the figure along z.
    mover->Move(0, 0);
    mover->TryStartGenericAnime("", "Wave", false, true, false);
    // Four times the length of Wave, so an animation that ended with its state would be long over.
    RunSeconds(2);
    EXPECT_TRUE(animation->IsActive()) << "without stopping by itself it plays on";
    EXPECT_EQ(Playing(AnimationLayer::Base), MotionStates::kMovement) << "and leaves the base layer alone";
    mover->TryStopGenericAnime();
    EXPECT_FALSE(animation->IsActive());
}

TEST_F(CharacterAbilities, AnAbilityAddedInPlayTakesPartAndAFallGivesWayToAGenericAnimation) {
    body.Add<FallAbility>();
    // From 3 m up the ground is about 0.8 s away, so after 0.3 s the figure is surely still in the
    // air.
    mover->SetPosition({0, 3, 0});
    RunSeconds(0.3f);
    EXPECT_TRUE(mover->IsAbilityActive<FallAbility>());
    mover->TryStartGenericAnime("Bow", "", false, false, true);
    EXPECT_FALSE(mover->IsAbilityActive<FallAbility>());
    RunSeconds(2);
    EXPECT_NEAR(body.transform.Position().y, 0, 0.01f);
    EXPECT_TRUE(mover->IsGrounded());
}

TEST_F(CharacterAbilities, AWalkToAPointArrivesFacingAsAskedAndCallsBackOnce) {
    int arrivals = 0;
    Vec3 there;
    float facing = 0;
    // A standing wish to go west, opposite to the walk east. The walk must set it aside and leave
    // it in place for afterwards.
    mover->Move(-3, 0);
    // The callback notes position and heading at the moment of arrival, because by the time the
    // test reads them the old wish has already carried the body away.
    mover->WalkTo({2, 0, 1}, FromEuler(0, -90, 0), 0.5f, [&] {
        ++arrivals;
        there = body.transform.Position();
        facing = body.transform.Euler().y;
    });
    RunSeconds(3);
    EXPECT_EQ(arrivals, 1);
    EXPECT_THAT(there, IsNear(Vec3{2, 0, 1}, 0.08f));
    // Compares the turn between the headings, as -90 and 270 are the same direction but different
    // numbers.
    EXPECT_NEAR(TurnBetween(facing, -90), 0, 1);
    EXPECT_FALSE(mover->IsWalkingToPoint());
    EXPECT_LT(body.transform.Position().x, there.x - 0.5f) << "and the wish it set aside takes over again";
}

TEST_F(CharacterAbilities, ACloneStartsIdleAndFallsAndWalksOnItsOwn) {
    Probe& probe = AddProbe("probe");
    // The ability is running and gravity is off when the copy is made. The copy must start without
    // the running ability, and what is then set on it must not reach the original, which is
    // expected to stay at the origin.
    mover->TryStartAbility(probe);
    mover->SetUsesGravity(false);
    SceneObject& copy = Clone(body, {3, 1, 0}, {});
    const Ref<CharacterMover> copyMover = copy.Get<CharacterMover>();
    EXPECT_FALSE(copy.Get<Probe>()->IsActive());
    copyMover->SetUsesGravity(true);
    copyMover->Move(0, 1);
    RunSeconds(1.5f);
    EXPECT_NEAR(copy.transform.Position().y, 0, 0.01f);
    EXPECT_GT(copy.transform.Position().z, 0.5f);
    EXPECT_THAT(body.transform.Position(), IsNear(Vec3{}, 0.01f));
    EXPECT_TRUE(probe.IsActive());
}

TEST_F(CharacterAbilities, OneWhoGetsUpInAChairAtADeskStepsOutOfItButNotThroughTheFloorOrAWall) {
    // A pupil's chair where the body sat, and the desk in front, whose edge the capsule reaches into.
    SceneObject& chair = SceneObject::Create("chair", {0, 0.225f, 0});
    chair.Add<Collider>(BoxShape{{0.4f, 0.45f, 0.4f}});
    SceneObject::Create("chair back", {0, 0.65f, -0.2f}).Add<Collider>(BoxShape{{0.4f, 0.4f, 0.03f}});
    SceneObject::Create("desk", {0, 0.35f, 0.43f}).Add<Collider>(BoxShape{{0.65f, 0.7f, 0.45f}});
    SceneObject::Create("wall", {3, 1.5f, 0}).Add<Collider>(BoxShape{{0.2f, 3, 4}});
    // Off and then solid again puts the capsule back while it overlaps chair and desk. The mover
    // lists such colliders in PassingThrough and lets the body leave them.
    mover->SetCapsuleMode(CapsuleMode::Off);
    RunFrames(1);
    mover->SetCapsuleMode(CapsuleMode::Solid);
    // The floor also touches the capsule, but if it were passed through, the figure would drop out
    // of the scene.
    for (const Ref<Collider>& passed : mover->PassingThrough()) EXPECT_NE(passed->Object().name, "floor");

    mover->Move(2, 0);
    RunSeconds(3);
    // Neither lifted onto the seat, whose top is at 0.45, nor sunk into the floor.
    EXPECT_NEAR(body.transform.Position().y, 0, 0.02f);
    EXPECT_GT(body.transform.Position().x, 2) << "out into the aisle";
    // The wall is 0.2 thick around x 3, so its near face is at 2.9. The capsule's centre has to
    // stop a radius short of that, with 0.02 to spare.
    EXPECT_LT(body.transform.Position().x, 3 - 0.1f - mover->radius + 0.02f) << "held by the wall";
    EXPECT_TRUE(mover->PassingThrough().empty()) << "clear of chair and desk, which it meets again";
}

TEST_F(CharacterAbilities, OneWhoseFootRayMeetsTheVeryEdgeOfAStepClimbsTheStairs) {
    // Steps of 0.17 on treads of 0.28 going up toward -z; the first one's edge is at z -0.28.
    constexpr float kRise = 0.17f, kTread = 0.28f;
    // Each step is a box from the floor up to its own height, 2 deep, with its front face at z
    // -0.28 times its number. The boxes overlap behind that face, so there are no gaps: step 3 is
    // 0.51 high and begins at -0.84.
    for (int step = 1; step <= 6; ++step)
        SceneObject::Create(fmt::format("step {}", step), {0, kRise * step / 2, -kTread * step - 1})
            .Add<Collider>(BoxShape{{2, kRise * step, 2}});
    // Standing so that the ray under the front of the feet comes down on that edge, and with the capsule off, as for
    // one walked out of sight.
    mover->SetCapsuleMode(CapsuleMode::Off);
    for (const float nudge : {0.0f, 1e-4f, -1e-4f, 2e-4f, -2e-4f}) {
        // Sets the centre 0.8 of a scaled radius in front of the edge, where the front ray falls
        // exactly on it. The nudges try a hair to either side too, as rounding may decide whether
        // the ray meets the step or the floor.
        mover->SetPosition({0, 0, -kTread + 0.8f * mover->radius * mover->Size() + nudge});
        RunFrames(2);
        mover->Move(0, -2);
        RunSeconds(2);
        mover->Move(0, 0);
        // More than 0.51, so the figure has climbed beyond the third step and has not stuck at the
        // first.
        EXPECT_GT(body.transform.Position().y, 3 * kRise) << nudge;
    }
}

TEST_F(CharacterAbilities, TwoWalkersMeetingHeadOnPassThroughEachOtherAfterAWhile) {
    SceneObject& other = Clone(body, {0, 0, 3}, {});
    const Ref<CharacterMover> otherMover = other.Get<CharacterMover>();
    // They start 3 apart and close at 4 a second, so unhindered they would have crossed after 0.75
    // s. Still being in order at 1 s shows that they block each other at first.
    mover->Move(0, 2);
    otherMover->Move(0, -2);
    RunSeconds(1);
    EXPECT_LT(body.transform.Position().z, other.transform.Position().z) << "they meet";
    RunSeconds(3);
    EXPECT_GT(body.transform.Position().z, 3.5f);
    EXPECT_LT(other.transform.Position().z, -0.5f);
    // Once they are apart the exception is dropped, and they would block each other again.
    EXPECT_TRUE(mover->PassingThrough().empty());
}

TEST_F(CharacterAbilities, AWalkerHeldUpByThePlayersBodyDoesNotPassIntoIt) {
    // She stands in his way, played (her input has no stick to give), her back to a wall.
    SceneObject& walker = Clone(body, {0, 0, 3}, {});
    // The wall's near face is at z -0.3, just behind her, so she cannot simply be pushed out of
    // the walker's way.
    SceneObject::Create("wall", {0, 1.5f, -0.4f}).Add<Collider>(BoxShape{{4, 3, 0.2f}});
    const Ref<CharacterMover> walking = walker.Get<CharacterMover>();
    // This component is what sets her apart from the walkers of the test before, who do pass
    // through each other when held up.
    body.Add<CharacterPlayerInput>();
    walking->Move(0, -2);
    RunSeconds(4);
    const Vec3 apart = walker.transform.Position() - body.transform.Position();
    // Two capsules that touch have their centres two radii apart; 0.05 allows for a little
    // overlap. Height is left out of the distance.
    EXPECT_GT(std::hypot(apart.x, apart.z), 2 * mover->radius - 0.05f) << "he walks into her";
    EXPECT_TRUE(walking->PassingThrough().empty());
}

TEST_F(CharacterAbilities, FeetPressedDownIntoTheFloorStandOnItAgain) {
    // Shallower than the rays under the feet start, and deeper than half the floor, which the floor alone would push
    // on out through its underside.
    for (const float depth : {0.1f, 0.3f, 0.7f}) {
        // The floor reaches from y 0 down to -1. At 0.7 deep the underside is only 0.3 away, so
        // the shortest way out would be the wrong one.
        mover->SetPosition({0, -depth, 0});
        RunSeconds(1);
        EXPECT_NEAR(body.transform.Position().y, 0, 0.02f) << depth;
        EXPECT_TRUE(mover->IsGrounded()) << depth;
    }
}

TEST_F(CharacterAbilities, AWalkerHeldUpByACarPassesThroughAllOfItButThePlayerGoesRound) {
    // A car of two blocks, its lower body and its narrower cabin, parked across the way.
    SceneObject& car = SceneObject::Create("car", {0, 0, 2});
    car.Add<PhysicsBody>().mass = 1000;
    car.Add<CarController>();
    // The lower block covers z 1.15 to 2.85 and the cabin 1.35 to 2.65, so a walker from the
    // origin meets the lower one first.
    car.AddChild("lower", {0, 0.6f, 0}).Add<Collider>(BoxShape{{4, 0.6f, 1.7f}});
    car.AddChild("cabin", {0, 1.15f, 0}).Add<Collider>(BoxShape{{2, 0.5f, 1.3f}});
    SceneObject& walker = Clone(body, {0.5f, 0, 0}, {});
    const Ref<CharacterMover> walking = walker.Get<CharacterMover>();
    walking->Move(0, 1.5f);
    RunSeconds(2.5f);
    // Both blocks are listed, though the lower one is met first. Passing only that one would leave
    // the walker stuck against the cabin.
    EXPECT_EQ(walking->PassingThrough().size(), 2u) << "the car is passed whole";
    RunSeconds(3);
    EXPECT_GT(walker.transform.Position().z, 3.2f) << "out the far side";
    EXPECT_NEAR(walker.transform.Position().y, 0, 0.02f);
    EXPECT_TRUE(walking->PassingThrough().empty());

    // Played, with her controls held off so that the test walks her.
    body.Add<CharacterPlayerInput>().SetAllowed(false);
    mover->SetPosition({-0.5f, 0, 0});
    mover->Move(0, 1.5f);
    RunSeconds(4);
    EXPECT_GT(body.transform.Position().z, 0.5f) << "she walks";
    // The near side is at 2 - 0.85 = 1.15, and her centre stops a radius before it, give or take
    // 0.05.
    EXPECT_LT(body.transform.Position().z, 2 - 0.85f - mover->radius + 0.05f) << "she stops at its side";
    EXPECT_TRUE(mover->PassingThrough().empty());
}

TEST_F(CharacterAbilities, TheMoverLeavesAKinematicBodyWhereItIsAndFallsOnlyWithGravity) {
    mover->SetPosition({0, 2, 0});
    mover->SetUsesGravity(false);
    RunSeconds(0.5f);
    EXPECT_NEAR(body.transform.Position().y, 2, 1e-3f);
    mover->SetUsesGravity(true);
    // With gravity back on and a wish to walk, only the kinematic flag can be what keeps the body
    // in place.
    mover->Body().SetKinematic(true);
    mover->Move(1, 1);
    RunSeconds(0.5f);
    EXPECT_THAT(body.transform.Position(), IsNear(Vec3{0, 2, 0}, 1e-3f));
    // The wish was not cleared, so once the body is free it both falls the 2 m and walks on along
    // x.
    mover->Body().SetKinematic(false);
    RunSeconds(1);
    EXPECT_NEAR(body.transform.Position().y, 0, 0.01f);
    EXPECT_GT(body.transform.Position().x, 0.5f);

    for (const CapsuleMode mode : {CapsuleMode::Trigger, CapsuleMode::Off, CapsuleMode::Solid}) {
        mover->SetCapsuleMode(mode);
        EXPECT_EQ(mover->GetCapsuleMode(), mode);
    }
}

}  // namespace
}  // namespace kiramo
