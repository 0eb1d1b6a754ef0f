/*
 * Runs sitting and sleeping through live movers, animation players and physics on a small built
 * scene. A typical test builds a seat or bed and a stick-figure body, lets a few frames pass, sets
 * the target on the ability and then asks the mover to start it. That order matters, because the
 * start call carries no seat and relies on the one set before. Results are read from both sides:
 * the ability's flags and the body's pose on one, the free or taken places of the seat on the
 * other.
 */
#include <gtest/gtest.h>

#include "characters/character_status.h"
#include "characters/controller/seats.h"
#include "characters/controller/sit.h"
#include "characters/controller/sleep.h"
#include "charamake/yuremono/yure_manager.h"
#include "core/hub/system_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/animation/animation_player.h"
#include "platform/character/character_mover.h"
#include "platform/character/motion_states.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/scene_object.h"
#include "support/fixtures.h"
#include "support/stick_figure.h"

namespace kiramo {
namespace {

// Both spine keys are equal, so a state using this clip has something to play for its one second
// without changing the pose. Tests can then compare state names and positions without animation
// getting in the way.
ClipPtr Still() {
    auto clip = std::make_shared<Clip>(1.0f);
    clip->Rotate(Bone::Spine, {{0, {}}, {1, {}}});
    return clip;
}

/// Stick figures with movers, sit and sleep abilities, on a floor, and seats to put them on.
class SitAndSleep : public EngineTest {
protected:
    SitAndSleep() {
        // Centred half a metre down, a slab one metre thick has its top at height 0, the height at
        // which the bodies are put down.
        SceneObject& floor = SceneObject::Create("floor", {0, -0.5f, 0});
        floor.Add<Collider>(BoxShape{{40, 1, 40}});
    }

    // The yaw is in degrees. Abilities go on last, after the animation player and the mover that
    // drives them, and the caller can still add to the body afterwards.
    SceneObject& Body(const Vec3& at, float yaw = 0) {
        SceneObject& body = MakeStickFigure().Object();
        body.transform.SetPose(at, FromEuler(0, yaw, 0));
        const auto set = std::make_shared<AnimationSet>();
        for (const std::string_view parameter : {MotionStates::kForward, MotionStates::kHorizontal, MotionStates::kYaw,
                                                 MotionStates::kGrounded, MotionStates::kHeight})
            set->AddParameter(std::string(parameter));
        set->AddState(AnimationLayer::Base, std::string(MotionStates::kMovement), Still());
        // The sitting and lying states exist on both the base and the upper-body layer, while
        // movement is needed on the base layer alone.
        for (const std::string_view state : {MotionStates::kSit, std::string_view("bed_01")}) {
            set->AddState(AnimationLayer::Base, std::string(state), Still());
            set->AddState(AnimationLayer::UpperBody, std::string(state), Still());
        }
        body.Add<AnimationPlayer>(set);
        body.Add<CharacterMover>();
        body.Add<Sit>();
        // This name has to match a state added to the set above, since it is the one the bed test
        // expects to see playing.
        body.Add<Sleep>().AnimeName = {"bed_01"};
        return body;
    }

    /// A seat whose point is turned to `yaw`, with `places` points 0.6 m apart.
    SitObject& Seat(const Vec3& at, float yaw, int places) {
        // SitPosition is added without an offset, so it coincides with the seat itself and tests
        // can expect a sitter at `at`. Place points are added only for two places or more: with
        // three they would lie at x 0, 0.6 and 1.2 from the seat. A one-place seat leaves
        // SitPoints empty.
        SceneObject& seat = SceneObject::Create("Bench", at, FromEuler(0, yaw, 0));
        SitObject& sit = seat.Add<SitObject>();
        sit.SitPosition = seat.AddChild("SitPosition").transform;
        if (places > 1)
            for (int place = 0; place < places; ++place)
                sit.SitPoints.push_back(seat.AddChild("Place", {0.6f * place, 0, 0}).transform);
        sit.MoveInstant = true;
        sit.OnWake();  // As a scene's seat wakes with its places set.
        return sit;
    }

    // The seat is set before the start is tried, and stays set on the ability even if the start is
    // refused. The result is the mover's own answer, so false means the body did not sit down.
    bool SitOn(SceneObject& body, SitObject& seat) {
        body.Get<Sit>()->SetSitObject(seat);
        return body.Get<CharacterMover>()->TryStartAbility(*body.Get<Sit>());
    }
    // The mover's answer is dropped, so tests must look at the seat and the ability to learn what
    // happened. They do so straight after the call, without running a frame, which means the
    // release has to be finished when it returns.
    void StandUp(SceneObject& body) { body.Get<CharacterMover>()->TryStopAbility(*body.Get<Sit>(), true); }
};

// Covers the whole life of a shared seat: filling in order, refusal when full, and reuse of a gap.
TEST_F(SitAndSleep, ABenchGivesEachSitterTheNextPlaceRefusesAFullOneAndFreesAPlaceOnStanding) {
    SitObject& bench = Seat({0, 0, 3}, 0, 2);
    RunFrames(2);
    SceneObject& first = Body({-2, 0, 0});
    SceneObject& second = Body({2, 0, 0});
    SceneObject& third = Body({4, 0, 0});
    RunFrames(2);

    ASSERT_TRUE(SitOn(first, bench));
    ASSERT_TRUE(SitOn(second, bench));
    RunFrames(2);
    // Places are numbered from 0 in the order of sitting. The bench is not turned, so place 0 lies
    // at its own position and place 1 lies 0.6 further along x.
    EXPECT_EQ(first.Get<Sit>()->Sitting, 0);
    EXPECT_EQ(second.Get<Sit>()->Sitting, 1);
    EXPECT_NEAR(glm::length(first.transform.Position() - Vec3{0, 0, 3}), 0, 0.01f);
    EXPECT_NEAR(glm::length(second.transform.Position() - Vec3{0.6f, 0, 3}), 0, 0.01f);
    EXPECT_FALSE(bench.CanSit());
    EXPECT_FALSE(SitOn(third, bench)) << "no place is left on the bench";

    // Only the leaver's place may open, while the neighbour's stays taken. The third body then
    // gets index 0, the gap, and its earlier refusal must not stand in the way.
    StandUp(first);
    EXPECT_TRUE(bench.CanSit());
    EXPECT_FALSE(bench.Sitting[0]);
    EXPECT_TRUE(bench.Sitting[1]);
    EXPECT_TRUE(SitOn(third, bench));
    RunFrames(2);
    EXPECT_EQ(third.Get<Sit>()->Sitting, 0);
}

// The body starts at yaw 0 and the seat is at 137, so the final facing can only have come from
// sitting there.
TEST_F(SitAndSleep, AOnePlaceSeatIsTakenWhileSatOnAndTheBodyStandsUpFacingAsItSat) {
    SitObject& chair = Seat({1, 0, 2}, 137, 1);
    SceneObject& body = Body({0, 0, 0});
    RunFrames(2);
    // The second round repeats everything with the same body and chair, which fails if standing up
    // leaves a flag or a claimed place behind.
    for (int time = 0; time < 2; ++time) {
        ASSERT_TRUE(SitOn(body, chair)) << "sitting down, time " << time;
        RunFrames(2);
        EXPECT_FALSE(chair.CanSit());
        // The two flags mark different moments: SatOnFlag is already up after two frames, while
        // isSat must wait until the body has settled, which 1.2 seconds is enough for.
        EXPECT_TRUE(body.Get<Sit>()->SatOnFlag);
        EXPECT_FALSE(body.Get<Sit>()->isSat) << "not settled at once, time " << time;
        RunSeconds(1.2f);
        EXPECT_TRUE(body.Get<Sit>()->isSat);
        EXPECT_EQ(body.Get<AnimationPlayer>()->StateName(AnimationLayer::Base), MotionStates::kSit);
        StandUp(body);
        EXPECT_FALSE(body.Get<Sit>()->isSat);
        EXPECT_FALSE(body.Get<Sit>()->SatOnFlag);
        EXPECT_TRUE(chair.CanSit());
        EXPECT_NEAR(YawOf(body.transform.Forward()), 137, 1) << "time " << time;
        // An up vector with y near 1 shows that the body is upright again, with no tilt kept from
        // the seat.
        EXPECT_NEAR(body.transform.Up().y, 1, 1e-4f);
    }
}

TEST_F(SitAndSleep, PullingBackStandsASettledBodyUpAndPushingForwardDoesNot) {
    SitObject& chair = Seat({0, 0, 1}, 0, 1);
    SceneObject& body = Body({0, 0, 0});
    RunFrames(2);
    ASSERT_TRUE(SitOn(body, chair));
    // The wait lets the body settle first, as it is a settled body whose pull back counts here.
    RunSeconds(1.2f);
    CharacterMover& mover = *body.Get<CharacterMover>();
    // Forward is tried before back: had any input ended the sitting, the first check would already
    // fail.
    mover.Move(0, 1);
    RunFrames(3);
    EXPECT_TRUE(body.Get<Sit>()->IsActive());
    mover.Move(0, -1);
    RunFrames(3);
    EXPECT_FALSE(body.Get<Sit>()->IsActive());
}

// Repeats the pull-back check for seats that hold the body in physics, where input could no longer
// move it in the ordinary way.
TEST_F(SitAndSleep, ASeatThatHoldsTheBodyStillOrFrozenIsStoodUpFromByPullingBack) {
    for (const bool kinematic : {true, false}) {
        SCOPED_TRACE(kinematic ? "kinematic" : "frozen");
        // The rounds use x 5 and x -5, well apart, because the first seat and body stay in the
        // scene during the second round.
        SitObject& chair = Seat({kinematic ? 5.0f : -5.0f, 0, 1}, 0, 1);
        (kinematic ? chair.IsKinematicON : chair.Freeze) = true;
        SceneObject& body = Body({chair.Object().transform.Position().x, 0, 0});
        RunFrames(2);
        ASSERT_TRUE(SitOn(body, chair));
        RunSeconds(1.2f);
        ASSERT_TRUE(body.Get<Sit>()->isSat);
        CharacterMover& mover = *body.Get<CharacterMover>();
        mover.Move(0, 1);
        RunFrames(3);
        EXPECT_TRUE(body.Get<Sit>()->IsActive());
        mover.Move(0, -1);
        RunFrames(3);
        EXPECT_FALSE(body.Get<Sit>()->IsActive());
        // Whatever hold the seat put on the body has to be undone on leaving, or the mover could
        // not walk it away.
        EXPECT_FALSE(body.Get<PhysicsBody>()->IsKinematic());
        // This body lives on through the next round, so its backward input is cleared first.
        mover.Move(0, 0);
    }
}

TEST_F(SitAndSleep, ASeatDestroyedUnderTheBodyStandsItUpWithoutAFault) {
    SitObject& chair = Seat({0, 0, 1}, 0, 1);
    chair.ColliderON = false;
    SceneObject& body = Body({0, 0, 0});
    RunFrames(2);
    ASSERT_TRUE(SitOn(body, chair));
    RunSeconds(1.2f);
    // Nothing calls StandUp here. The ability is still active when its seat goes, so it has to
    // notice the loss and end by itself within the next frames, giving the capsule back as solid.
    Destroy(chair.Object());
    RunFrames(3);
    EXPECT_FALSE(body.Get<Sit>()->IsActive());
    EXPECT_FALSE(body.Get<Sit>()->isSat);
    EXPECT_EQ(body.Get<CharacterMover>()->GetCapsuleMode(), CapsuleMode::Solid);
}

TEST_F(SitAndSleep, ASeatThatAsksForItStopsThePlayersHairSwayingUntilSheStandsEvenWhenTheSeatGoes) {
    // One hair manager serves both rounds, so the second also depends on the first having switched
    // it on again.
    Yuremono::YureManager& hair = SceneObject::Create("hair").Add<Yuremono::YureManager>();
    for (const bool seatGoes : {false, true}) {
        SCOPED_TRACE(seatGoes ? "the seat destroyed under her" : "standing up");
        SitObject& ride = Seat({seatGoes ? 2.0f : -2.0f, 0, 1}, 0, 1);
        ride.HairPhysicsOFF = true;
        SceneObject& player = Body({ride.GetTransform().Position().x, 0, 0});
        // The tag is what makes this body the player; the rider after the loop has none.
        player.tag = "Player";
        RunFrames(2);
        ASSERT_TRUE(SitOn(player, ride));
        // The switch is expected as part of starting, before any frame has run.
        EXPECT_FALSE(hair.IsEnabled());
        RunSeconds(1.2f);
        EXPECT_FALSE(hair.IsEnabled()) << "while she sits";
        if (seatGoes)
            Destroy(ride.Object());
        else
            StandUp(player);
        RunFrames(3);
        EXPECT_FALSE(player.Get<Sit>()->IsActive());
        EXPECT_TRUE(hair.IsEnabled());
        // Removing her leaves no earlier player in the scene for the next round or for the
        // untagged rider after the loop.
        Destroy(player);
    }
    // Anyone else sitting there leaves it alone.
    SitObject& ride = Seat({0, 0, 4}, 0, 1);
    ride.HairPhysicsOFF = true;
    SceneObject& rider = Body({0, 0, 3});
    RunFrames(2);
    ASSERT_TRUE(SitOn(rider, ride));
    // Checked straight after the start, the same moment at which the player's hair was already
    // off.
    EXPECT_TRUE(hair.IsEnabled());
}

TEST_F(SitAndSleep, StandingUpFromAServedTableClearsTheDishWhatTheHandHeldAndTheMealsTalk) {
    SitObject& table = Seat({0, 0, 1}, 0, 1);
    table.SitEventON = true;
    SceneObject& body = Body({0, 0, 0});
    CharacterStatus& status = body.Add<CharacterStatus>();
    body.Get<Sit>()->m_CharacterStatus = status;  // A town's body has its status before its abilities.
    CharacterAI& brain = body.Add<CharacterAI>();
    RunFrames(2);
    ASSERT_TRUE(SitOn(body, table));
    RunSeconds(1.2f);
    // Served as a guard is: a dish on the table, cutlery in the hand, and the meal's words said.
    SceneObject& dish = SceneObject::Create("Pizza");
    // Kept as a Ref because standing up may destroy the fork; the Ref then tests false, where a
    // plain reference would dangle.
    const Ref<SceneObject> fork = SceneObject::Create("Fork");
    body.Get<Sit>()->DisableObject = dish;
    brain.WillDestoryObj.push_back(fork);
    status.EatChatEnd = status.DrinkChatEnd = true;

    StandUp(body);
    RunFrames(2);
    EXPECT_FALSE(body.Get<Sit>()->DisableObject);
    EXPECT_TRUE(brain.WillDestoryObj.empty());
    // Two outcomes are accepted: the fork is gone, or it still exists but hangs on nothing.
    EXPECT_TRUE(!fork || !fork->Parent()) << "put away";
    EXPECT_FALSE(status.EatChatEnd || status.DrinkChatEnd);
}

TEST_F(SitAndSleep, ABedIsFreeAgainOnceItsSleeperGetsUp) {
    SceneObject& bedObject = SceneObject::Create("Bed", {0, 0.5f, 2});
    SleepObject& bed = bedObject.Add<SleepObject>();
    bed.SleepPosition = bedObject.AddChild("SleepPosition").transform;
    bed.MoveInstant = true;
    // The body starts turned by 75 degrees, so it enters the bed from a facing that is not the
    // bed's own.
    SceneObject& body = Body({0, 0, 0}, 75);
    RunFrames(2);
    ASSERT_TRUE(bed.CanSleep());
    body.Get<Sleep>()->SetSleepObject(bed);
    ASSERT_TRUE(body.Get<CharacterMover>()->TryStartAbility(*body.Get<Sleep>()));
    RunFrames(2);
    EXPECT_FALSE(bed.CanSleep());
    EXPECT_EQ(body.Get<AnimationPlayer>()->StateName(AnimationLayer::Base), "bed_01");
    body.Get<CharacterMover>()->TryStopAbility(*body.Get<Sleep>(), true);
    // As with seats, the bed has to be free as soon as the stop call returns, and the body upright
    // again.
    EXPECT_TRUE(bed.CanSleep());
    EXPECT_NEAR(body.transform.Up().y, 1, 1e-4f);
}

TEST_F(SitAndSleep, SittingOrLyingDownSwitchesAnAnimatorThatWasOffOnForThePose) {
    SitObject& chair = Seat({0, 0, 1}, 0, 1);
    SceneObject& bedObject = SceneObject::Create("Bed", {3, 0.5f, 2});
    SleepObject& bed = bedObject.Add<SleepObject>();
    bed.SleepPosition = bedObject.AddChild("SleepPosition").transform;
    bed.MoveInstant = true;
    SceneObject& body = Body({0, 0, 0});
    RunFrames(2);
    AnimationPlayer& animator = *body.Get<AnimationPlayer>();
    CharacterMover& mover = *body.Get<CharacterMover>();

    animator.SetEnabled(false);
    ASSERT_TRUE(SitOn(body, chair));
    // The animator must be on when the start returns. One that stayed off could not show the pose
    // in the following frames.
    EXPECT_TRUE(animator.IsEnabled());
    RunFrames(2);
    EXPECT_EQ(animator.StateName(AnimationLayer::Base), MotionStates::kSit);
    StandUp(body);

    // Switched off once more, so that lying down has to turn it on by itself and does not profit
    // from the earlier sitting.
    animator.SetEnabled(false);
    body.Get<Sleep>()->SetSleepObject(bed);
    ASSERT_TRUE(mover.TryStartAbility(*body.Get<Sleep>()));
    EXPECT_TRUE(animator.IsEnabled());
}

// The mover is disabled and the physics body is both kinematic and frozen, so neither walking nor
// physics can bring the body to the chair. The ability must still start, progress over the frames
// and place it.
TEST_F(SitAndSleep, ABodyOutOfSightWithItsMoverOffStillSitsDownAndIsHeldOnTheSeat) {
    SitObject& chair = Seat({2, 0, 3}, 90, 1);
    SceneObject& body = Body({0, 0, 0});
    RunFrames(2);
    CharacterMover& mover = *body.Get<CharacterMover>();
    mover.SetEnabled(false);
    body.Get<PhysicsBody>()->SetKinematic(true);
    body.Get<PhysicsBody>()->SetFrozen(Freeze::All);
    ASSERT_TRUE(SitOn(body, chair));
    RunFrames(5);
    EXPECT_TRUE(body.Get<Sit>()->IsSeated());
    EXPECT_NEAR(glm::length(body.transform.Position() - Vec3{2, 0, 3}), 0, 0.01f);
    StandUp(body);
    EXPECT_TRUE(chair.CanSit());
}

TEST_F(SitAndSleep, ACapsuleSwitchedOnWhileTheBodyIsHeldPassesThroughWhatItStandsInAndStaysSolid) {
    SitObject& chair = Seat({0, 0, 1}, 0, 1);
    SceneObject& body = Body({0, 0, 0});
    RunFrames(2);
    CharacterMover& mover = *body.Get<CharacterMover>();
    // Sat down out of sight, with its capsule off; a desk edge reaches into where the capsule will be.
    mover.SetCapsuleMode(CapsuleMode::Off);
    ASSERT_TRUE(SitOn(body, chair));
    RunFrames(5);
    ASSERT_TRUE(body.Get<Sit>()->IsSeated());
    // The box is centred 0.8 above the body's position and 0.15 in front of it, so it overlaps the
    // space the capsule will fill.
    SceneObject::Create("Desk", body.transform.Position() + Vec3{0, 0.8f, 0.15f})
        .Add<Collider>(BoxShape{{1, 0.1f, 0.3f}});
    const Vec3 held = body.transform.Position();

    // Coming into view switches the capsule on, solid.
    mover.Capsule().SetEnabled(true);
    mover.Capsule().SetTrigger(false);
    // Compared with the starting position in every frame, so a short push that is later corrected
    // fails as well as a slow drift.
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames(1);
        ASSERT_LT(glm::distance(body.transform.Position(), held), 1e-4f);
    }
    EXPECT_EQ(mover.GetCapsuleMode(), CapsuleMode::Solid) << "still there to be hit";
    StandUp(body);
    EXPECT_EQ(mover.GetCapsuleMode(), CapsuleMode::Solid);
}

// Four size points are set but only two beds exist. Small1 is the last of the points, so marking
// every bed up to it would run past the end of Sleeping; the marks have to stop at index 1.
TEST_F(SitAndSleep, FewerBedsThanSizePointsMarkNoFurtherThanTheLastBed) {
    SceneObject& room = SceneObject::Create("Beds");
    SleepObject& beds = room.Add<SleepObject>();
    beds.SleepPosition = room.AddChild("SleepPosition").transform;
    beds.HowManyBed = 2;
    beds.PositionBig1 = room.AddChild("Big1", {-1, 0, 0}).transform;
    beds.PositionBig2 = room.AddChild("Big2", {0, 0, 0}).transform;
    beds.PositionMiddle1 = room.AddChild("Middle1", {1, 0, 0}).transform;
    beds.PositionSmall1 = room.AddChild("Small1", {2, 0, 0}).transform;
    // Called by hand once the bed count is set, since the length of Sleeping has to follow
    // HowManyBed.
    beds.OnWake();
    std::vector<int> marked;
    const Ref<Transform> at = beds.GetSitPosition({}, CharacterHeightTypeID::Small1, &marked);
    ASSERT_TRUE(at);
    EXPECT_EQ(at.Get(), beds.PositionSmall1.Get());
    EXPECT_EQ(beds.Sleeping.size(), 2u);
    EXPECT_EQ(marked, (std::vector<int>{0, 1}));
    // The list of marks is handed back unchanged to free the beds, so it must hold nothing but
    // valid indexes.
    beds.FreeBeds(marked);
    EXPECT_TRUE(beds.CanSleep());
}

}  // namespace
}  // namespace kiramo
