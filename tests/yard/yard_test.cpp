/*
 * Plays the yard in short scenes, each on a fresh copy, and checks how the student moves through
 * it. A test usually sets her down at one of the named places, lets her settle, works the stick,
 * buttons or keys for a while, and then reads her position, her active abilities or the text on
 * screen. Two small abilities defined here are added during play to check how input is blocked and
 * how a button starts an ability. Distances and times depend on the yard's measures, so a change
 * to the layout can upset them.
 */
#include "yard/yard.h"

#include <algorithm>

#include "platform/character/abilities/dive_ability.h"
#include "platform/character/abilities/jump_ability.h"
#include "platform/character/abilities/ride.h"
#include "platform/character/abilities/swim_ability.h"
#include "platform/character/character_events.h"
#include "platform/character/character_mover.h"
#include "platform/scene/find.h"
#include "play/playthrough.h"
#include "support/fixtures.h"
#include "vehicles/jet_pack/fly.h"
#include "vehicles/jet_pack/jet_pack_open_close.h"

namespace kiramo {
namespace {

using namespace YardPlaces;

/// The yard, with the student put somewhere facing north and a note of the heights it passes through.
struct Yard {
    Playthrough play{{.registerContent = RegisterYard}};
    // Must stay below `play`: members are initialised in the order they are declared, and the
    // student can be found only once the scene is there.
    CharacterMover& student = *FindByName("Student")->Get<CharacterMover>();

    Vec3 Position() const { return student.GetTransform().Position(); }

    // Yaw 0 faces north, 180 south. The short wait lets the body settle on what is under it, so
    // the first height read afterwards is not that of a fall.
    void Place(const Vec3& at, float yaw = 0) {
        student.SetPosition(at);
        student.SetRotation(FromEuler(0, yaw, 0));
        play.Wait(0.3f);
    }

    /// Pushes the stick straight up, which is north while the camera looks north.
    std::vector<float> WalkNorth(float seconds, float deflection = 1) {
        // One height for each tenth of a second, taken after the push, so the starting height is
        // not among them.
        std::vector<float> heights;
        for (float t = 0; t < seconds; t += 0.1f) {
            play.Stick({0, deflection}, 0.1f);
            heights.push_back(Position().y);
        }
        return heights;
    }
};

// From 1 m before the stair, one second at full stick has to bring her past z = 6.6, a metre
// beyond the platform's front edge at 5.56. Checking the heights in between catches a body that
// sinks or hops on the way, which the end position alone would not show.
TEST(Yard, TheStairIsClimbedToThePlatformInOneSteadyRise) {
    Yard yard;
    yard.Place(kStairFoot - Vec3{0, 0, 1});
    const std::vector<float> heights = yard.WalkNorth(1);
    EXPECT_NEAR(yard.Position().y, kPlatformTop.y, 0.02f);
    EXPECT_GT(yard.Position().z, kPlatformTop.z - 2);
    for (std::size_t i = 1; i < heights.size(); ++i)
        EXPECT_GE(heights[i], heights[i - 1] - 0.01f) << "at " << i * 0.1f << " s the body sank back";
    // A tenth of a second of walking lifts the body by less than two steps at once: it rises, it does not hop.
    for (std::size_t i = 1; i < heights.size(); ++i) EXPECT_LT(heights[i] - heights[i - 1], 0.4f);

    // And down again, keeping to the treads.
    std::vector<float> down;
    // Six seconds backwards at a gentler pace. Being grounded after each push means she follows
    // the treads down and does not sail off them.
    for (int i = 0; i < 60; ++i) {
        yard.play.Stick({0, -0.6f}, 0.1f);
        down.push_back(yard.Position().y);
        EXPECT_TRUE(yard.student.IsGrounded()) << "at " << i;
    }
    EXPECT_NEAR(down.back(), 0, 0.01f);
    for (std::size_t i = 1; i < down.size(); ++i) EXPECT_LE(down[i], down[i - 1] + 0.01f);
}

// Half stick keeps the walk short: the low block is only 2 m deep, and going over its far side
// would put her back at height 0. At the high step the height must stay 0 and her position short
// of z = 3, the block's face.
TEST(Yard, AStepOfAQuarterMetreIsTakenAndOneOfFortyCentimetresIsNot) {
    Yard yard;
    yard.Place(kLowStep + Vec3{0, 0, -1});
    yard.WalkNorth(2, 0.5f);
    EXPECT_NEAR(yard.Position().y, 0.25f, 0.02f);
    EXPECT_GT(yard.Position().z, kLowStep.z + 0.3f);

    yard.Place(kHighStep + Vec3{0, 0, -1});
    yard.WalkNorth(1.5f, 0.5f);
    EXPECT_NEAR(yard.Position().y, 0, 0.02f);
    EXPECT_LT(yard.Position().z, kHighStep.z);
}

TEST(Yard, AGentleSlopeIsWalkedUpAndTheSteepRampIsNot) {
    Yard yard;
    yard.Place(kSlopeFoot + Vec3{0, 0, -1});
    // The slope levels out at about z = 5.57 and its top goes on for 2 m, so she has to stop
    // within that stretch to stand at 1.2 m.
    yard.WalkNorth(3, 0.6f);
    EXPECT_NEAR(yard.Position().y, 1.2f, 0.03f) << "on top of the slope";

    yard.Place(kSteepFoot + Vec3{0, 0, -1});
    const std::vector<float> heights = yard.WalkNorth(3);
    // The highest point of the whole walk is what counts, as she could climb some way and slide
    // back before the end.
    EXPECT_LT(*std::ranges::max_element(heights), 0.3f);
    EXPECT_LT(yard.Position().z, kSteepFoot.z + 0.4f);

    // At 55 degrees the surface 0.7 m in from the foot is 1 m up (0.7 x 1.43), so she starts right
    // on the ramp and not inside it or high above.
    yard.Place(kSteepFoot + Vec3{0, 1, 0.7f});
    yard.play.Wait(2);
    EXPECT_NEAR(yard.Position().y, 0, 0.02f) << "put on the ramp, it slides down";
    EXPECT_LT(yard.Position().z, kSteepFoot.z + 0.1f);
}

TEST(Yard, TheStudentRidesTheMovingAndTheTurningPlatformAndTurnsWithIt) {
    Yard yard;
    // Done at once, while the platform is still near the middle of its swing. There it moves at
    // about 2.6 m/s, so a tenth of a second's delay would set her down some 0.26 m off centre and
    // fail the comparison with the platform's x below.
    yard.Place(kMovingPlatform + Vec3{0, 0.2f, 0});
    float leftmost = 1e9f, rightmost = -1e9f;
    // Thirty waits of 0.2 s make 6 s, one whole swing, so both ends are passed wherever in the
    // swing the count begins.
    for (int i = 0; i < 30; ++i) {
        yard.play.Wait(0.2f);
        leftmost = std::min(leftmost, yard.Position().x);
        rightmost = std::max(rightmost, yard.Position().x);
        EXPECT_NEAR(yard.Position().y, 0.2f, 0.02f);
    }
    EXPECT_GT(rightmost - leftmost, 4) << "carried most of the 5 m swing";
    const Vec3 platform = FindByName("Moving platform")->transform.Position();
    EXPECT_NEAR(yard.Position().x, platform.x, 0.05f) << "and where it stood on it";

    // A metre off the middle, so that the turning has to carry her round a circle as well as turn
    // her on the spot.
    const Vec3 offCentre{1, 0.2f, 0};
    yard.Place(kTurningPlatform + offCentre, 0);
    const Transform& turntable = FindByName("Turning platform")->transform;
    // Her place as seen from the table. If she is carried properly it stays the same while her
    // place in the world changes.
    const Vec3 onTable = turntable.PointToLocal(yard.Position());
    const float tableYaw = turntable.Euler().y, ownYaw = yard.student.GetTransform().Euler().y;
    yard.play.Wait(3);
    EXPECT_THAT(turntable.PointToLocal(yard.Position()), IsNear(onTable, 0.05f));
    EXPECT_NEAR(TurnBetween(ownYaw, yard.student.GetTransform().Euler().y), TurnBetween(tableYaw, turntable.Euler().y),
                1);
    // Three seconds at 30 degrees a second is about 90. Without this check, a table that stood
    // still would pass the two before it.
    EXPECT_GT(std::abs(TurnBetween(tableYaw, turntable.Euler().y)), 60);
}

TEST(Yard, AJumpRisesAboutItsHeightAndLandsAgain) {
    Yard yard;
    yard.Place(kStart + Vec3{0, 0, -4});
    yard.play.Tap("Jump");
    float highest = 0;
    // Looked at after every frame, so that the top of the jump is not missed between samples.
    for (int i = 0; i < 20; ++i) {
        yard.play.RunFrames(1);
        highest = std::max(highest, yard.Position().y);
    }
    // The expected height grows with the student's size, so it holds for a taller or shorter body
    // too.
    const float jumpHeight = 0.9f * yard.student.Size();
    EXPECT_NEAR(highest, jumpHeight, 0.1f);
    yard.play.Wait(1);
    EXPECT_NEAR(yard.Position().y, 0, 0.01f);
    EXPECT_TRUE(yard.student.IsGrounded());
}

TEST(Yard, TheKeysWalkJumpCrouchAndUseAsTheControlsDo) {
    Yard yard;
    yard.Place(kStart + Vec3{0, 0, -4});
    yard.play.KeyDown("W");
    yard.play.Wait(1);
    yard.play.KeyUp("W");
    // She starts at z = -4, so a second of walking has to cover more than 2 m.
    EXPECT_GT(yard.Position().z, -4 + 2) << "W walks forward";
    yard.play.Wait(0.5f);

    yard.play.KeyDown("Space");
    yard.play.Wait(0.2f);
    yard.play.KeyUp("Space");
    EXPECT_GT(yard.Position().y, 0.4f) << "Space jumps";
    yard.play.Wait(1.5f);

    yard.play.KeyDown("C");
    yard.play.Wait(0.3f);
    yard.play.KeyUp("C");
    EXPECT_LT(yard.student.CapsuleHeight(), 1.5f * yard.student.Size()) << "C crouches";
    yard.play.Tap("Crouch");
    yard.play.Wait(0.5f);

    // E rings the bell, from in front of it.
    yard.Place(kBell + Vec3{0, 0, -1.2f});
    yard.play.KeyDown("E");
    yard.play.Wait(0.2f);
    yard.play.KeyUp("E");
    yard.play.Wait(0.3f);
    // The key was down for 0.2 s, yet the count must be exactly 1: holding it does not ring again.
    EXPECT_THAT(yard.play.Texts(), testing::Contains("Rings: 1"));
}

TEST(Yard, InThePoolTheStudentSwimsAtTheSurfaceAndDivesUnder) {
    Yard yard;
    // Dropped in from half a metre above the ground's level; the 3 s that follow give her time to
    // sink, rise and come to rest.
    yard.Place(kPoolMiddle + Vec3{0, 0.5f, 0});
    yard.play.Wait(3);
    EXPECT_TRUE(yard.student.IsAbilityActive<SwimAbility>());
    // Her position is measured at the feet, which hang 1.25 sizes below the surface. For a size of
    // 1 that is -1.4 m, a metre clear of the floor at -2.4.
    const float floatHeight = kPoolSurface - 1.25f * yard.student.Size();
    EXPECT_NEAR(yard.Position().y, floatHeight, 0.05f);

    yard.play.Tap("Crouch");
    yard.play.Wait(0.5f);
    EXPECT_TRUE(yard.student.IsAbilityActive<DiveAbility>());
    const float headHeight = 1.5f * yard.student.Size();
    EXPECT_LT(yard.Position().y + headHeight, kPoolSurface) << "the head is under";
    EXPECT_GT(yard.Position().y, kPoolFloor - 0.01f);

    // Nothing is pressed here, so the dive has to end by itself.
    yard.play.Wait(6);
    EXPECT_TRUE(yard.student.IsAbilityActive<SwimAbility>()) << "drifted back up";
    EXPECT_NEAR(yard.Position().y, floatHeight, 0.05f);

    // North up the ramp to where the feet find the floor, and out.
    yard.WalkNorth(8);
    EXPECT_FALSE(yard.student.IsAbilityActive<SwimAbility>());
    EXPECT_NEAR(yard.Position().y, 0, 0.02f);
}

TEST(Yard, ThePonyCarriesItsRiderWhereTheStickSays) {
    Yard yard;
    const Transform& pony = FindByName("Pony")->transform;
    yard.Place(pony.Position() + Vec3{0, 0, -1.6f});
    yard.play.Tap("Action");
    // Time for the mounting to finish before the seat is compared.
    yard.play.Wait(3);
    const Ref<Ride> ride = yard.student.Ability<Ride>();
    ASSERT_TRUE(ride->IsMounted());
    // A reference to the live transform, so the second comparison, after the ride, uses where the
    // seat is by then.
    const Transform& seat = FindByName("Seat")->transform;
    EXPECT_THAT(yard.Position(), IsNear(seat.Position(), 0.01f));

    yard.play.Tap("Jump");
    EXPECT_FALSE(yard.student.IsAbilityActive<JumpAbility>()) << "no jumping from the saddle";
    // A copy, unlike `pony`, which goes on following the animal.
    const Vec3 start = pony.Position();
    yard.WalkNorth(2);
    EXPECT_GT(pony.Position().z - start.z, 3);
    EXPECT_THAT(yard.Position(), IsNear(seat.Position(), 0.01f));

    yard.play.Tap("Action");
    yard.play.Wait(0.5f);
    EXPECT_FALSE(ride->IsActive());
    const Vec3 afoot = yard.Position();
    yard.WalkNorth(1);
    EXPECT_GT(yard.Position().z - afoot.z, 0.5f) << "the student walks again";
    EXPECT_NEAR(pony.Position().z, FindByName("Pony")->transform.Position().z, 1e-4f);
}

TEST(Yard, TheJetButtonUnfoldsThePackOnHerBackAndFliesHer) {
    Yard yard;
    const Ref<Fly> fly = yard.student.Object().Get<Fly>();
    // Stops the test here if there is no pack, as the lines below reach through it.
    ASSERT_TRUE(fly->m_JetPack) << "no pack on her back";
    EXPECT_FLOAT_EQ(fly->m_JetPack->GetTransform().LocalScale().x, 0) << "folded away until she flies";
    yard.play.Tap("JetPack");
    yard.play.Wait(1);
    EXPECT_TRUE(fly->IsActive());
    EXPECT_FLOAT_EQ(fly->m_JetPack->GetTransform().LocalScale().x, 1) << "the pack unfolds";
    yard.play.Tap("JetPack");
    yard.play.Wait(2);
    EXPECT_FALSE(fly->IsActive());
    EXPECT_FLOAT_EQ(fly->m_JetPack->GetTransform().LocalScale().x, 0) << "and folds away again";
}

TEST(Yard, TheBellRingsWhenUsedInReachAndFacingIt) {
    Yard yard;
    yard.Place(kBell + Vec3{0, 0, -3});
    yard.play.Tap("Action");
    EXPECT_THAT(yard.play.Texts(), testing::Contains("Rings: 0")) << "out of reach";
    yard.Place(kBell + Vec3{0.1f, 0, -1});
    EXPECT_THAT(yard.play.Texts(), testing::Contains("Action: Use"));
    yard.play.Tap("Action");
    EXPECT_THAT(yard.play.Texts(), testing::Contains("Rings: 1"));
    // The same spot as before but turned to face south, so the facing alone makes the difference.
    // The count staying at 1 shows that the press did nothing.
    yard.Place(kBell + Vec3{0.1f, 0, -1}, 180);
    yard.play.Tap("Action");
    EXPECT_THAT(yard.play.Texts(), testing::Contains("Rings: 1")) << "facing away";
}

TEST(Yard, WithGameplayInputOffTheStickMovesNoOneUntilItIsOnAgain) {
    Yard yard;
    yard.Place(kStart);
    Raise(yard.student.Object(), CharacterEvents::kOnAllowGameplayInput, false);
    yard.WalkNorth(1);
    yard.play.Tap("Jump");
    yard.play.Wait(0.3f);
    // Read 0.3 s after the tap, when a jump would still have her in the air, so this one check
    // covers both the stick and the button.
    EXPECT_THAT(yard.Position(), IsNear(kStart, 0.01f));
    Raise(yard.student.Object(), CharacterEvents::kOnAllowGameplayInput, true);
    yard.WalkNorth(1);
    EXPECT_GT(yard.Position().z, 1);
}

/// Keeps the player's hands off the body while it runs, as a knock-down would.
struct Stunned : CharacterAbility {
    bool BlocksPlayerInput() const override { return true; }
};

TEST(Yard, AnAbilityThatBlocksPlayerInputHoldsTheStickAndTheButtons) {
    Yard yard;
    yard.Place(kStart);
    Stunned& stunned = yard.student.Object().Add<Stunned>();
    // If the ability did not start, nothing would be held back and the checks below would mean
    // nothing.
    ASSERT_TRUE(stunned.TryStart());
    yard.WalkNorth(1);
    yard.play.Tap("Jump");
    EXPECT_THAT(yard.Position(), IsNear(kStart, 0.01f));
    EXPECT_FALSE(yard.student.IsAbilityActive<JumpAbility>());
    // Walking straight afterwards shows that the block lasts only as long as the ability runs.
    stunned.TryStop();
    yard.WalkNorth(1);
    EXPECT_GT(yard.Position().z, 1);
}

/// Started by a double press of its button and stopped by letting go.
struct Sprint : CharacterAbility {
    Sprint() {
        inputName = "Zoom";
        startType = AbilityStart::DoublePress;
        stopType = AbilityStop::ButtonUp;
    }
};

TEST(Yard, AnAbilityAddedInPlayAnswersItsButton) {
    Yard yard;
    Sprint& sprint = yard.student.Object().Add<Sprint>();
    yard.play.Tap("Zoom");
    EXPECT_FALSE(sprint.IsActive()) << "one press is not enough";
    // Long enough for the first press to be forgotten, or the next tap would count as its second
    // half.
    yard.play.Wait(1);
    yard.play.Tap("Zoom");
    // The second press is held, not tapped, since letting go is what stops this ability.
    yard.play.Press("Zoom");
    yard.play.Wait(0.2f);
    EXPECT_TRUE(sprint.IsActive());
    yard.play.Release("Zoom");
    yard.play.RunFrames(1);
    EXPECT_FALSE(sprint.IsActive());
}

TEST(Yard, TheSameSeedAndInputsGiveTheSameRun) {
    // Each run has a yard of its own, torn down when the lambda returns, so the second starts from
    // a newly built scene.
    const auto run = [] {
        Yard yard;
        yard.play.PlayAtRandom(3, 12);
        return std::pair(yard.Position(), yard.student.GetTransform().Rotation());
    };
    const auto first = run();
    // Compared exactly, with no tolerance: even the smallest difference in position or rotation
    // means that something other than the seed and the inputs had a say.
    EXPECT_TRUE(run() == first);
}

}  // namespace
}  // namespace kiramo
