/*
 * Plays the human animation set on newly built rigs and checks where the bones end up and which
 * events are raised. In most tests Start builds a body and points skeleton and player at it, a
 * state is played or a parameter set, frames are run, and bone positions or the heard list are
 * then compared with expected values. Hear works on the current player, so it has to follow Start,
 * and it has to come before the motion whose events are wanted. The two tests on sets and loops
 * need no body, and the kick's pose test samples its clip directly instead of running frames.
 */
#include "content/people/motions.h"

#include "content/people/rig.h"
#include "platform/animation/animation_player.h"
#include "platform/character/motion_states.h"
#include "platform/scene/events.h"
#include "support/clip_pose.h"
#include "support/fixtures.h"

namespace kiramo::People {
namespace {

namespace M = MotionStates;
using enum AnimationLayer;
using testing::ElementsAre;

// Tests count one of these for each RunFrames(1), so it has to equal the step that a test frame
// takes. Otherwise the sliding test would move the body at a speed that does not match its gait.
constexpr float kFrameSeconds = 1 / 30.0f;

class Motions : public EngineTest {
protected:
    // Builds another body on each call and leaves any earlier one in the scene. A test that calls
    // it in a loop destroys the old body first and runs a frame before the next round.
    AnimationPlayer& Start() {
        SceneObject& body = SceneObject::Create("Boy");
        skeleton = BuildRig(body, Build::Boy);
        return *(player = body.Add<AnimationPlayer>(HumanMotions()));
    }
    /// Notes each of the named events as it is raised, and footsteps as "OnFootstep:0" or "OnFootstep:1".
    void Hear(std::initializer_list<std::string_view> events) {
        // The listener copies the view but not its characters, so the names passed in must outlive
        // the player. The callers pass literals and named constants.
        for (const std::string_view event : events)
            Listen(player->Object(), Event<>{event}, *player, [this, event] { heard.emplace_back(event); });
        // Footsteps carry the foot as an int, so they need a listener of their own type. It is
        // added whatever the list holds, which is why Hear({}) still records steps.
        Listen(player->Object(), Event<int>{M::kOnFootstep}, *player,
               [this](int foot) { heard.push_back(fmt::format("{}:{}", M::kOnFootstep, foot)); });
    }
    // The bone sits at the ankle rather than the sole, so a foot flat on the ground reads about
    // 0.075 in height, not 0.
    Vec3 FootAt(Bone foot) const { return skeleton->Find(foot)->Position(); }

    Ref<Skeleton> skeleton;
    Ref<AnimationPlayer> player;
    // In the order raised. Start does not empty it, so a test that builds several bodies has to
    // clear it between them.
    std::vector<std::string> heard;
};

TEST_F(Motions, EveryStateAndParameterThatTheControllerNamesIsOnItsLayer) {
    // The layer matters as much as the name: kTakeHandedItem is listed twice because both Base and
    // UpperBody must have it.
    const std::pair<AnimationLayer, std::string_view> kStates[] = {
        {Base, M::kMovement},
        {Base, M::kTurn},
        {Base, M::kCrouch},
        {Base, M::kJump},
        {Base, M::kFall},
        {Base, M::kLand},
        {Base, M::kSwim},
        {Base, M::kDive},
        {Base, M::kRide},
        {Base, M::kSit},
        {Base, M::kLie},
        {Base, M::kGetUp},
        {Base, M::kGetUpFaceDown},
        {Base, M::kFireDamage},
        {Base, M::kPickUp},
        {Base, M::kKick},
        {UpperBody, M::kPunch},
        {UpperBody, M::kAimPistol},
        {UpperBody, M::kAimRifle},
        {UpperBody, M::kThrow},
        {UpperBody, M::kReload},
        {Base, M::kTakeHandedItem},
        {UpperBody, M::kTakeHandedItem},
        {Additive, M::kFrontDamage},
        {Additive, M::kBackDamage},
    };
    const AnimationSetPtr set = HumanMotions();
    for (const auto& [layer, state] : kStates) EXPECT_TRUE(set->HasState(layer, state)) << state;
    for (const std::string_view parameter : {M::kForward, M::kHorizontal, M::kYaw, M::kGrounded, M::kHeight})
        EXPECT_NO_THROW(set->Parameter(parameter)) << parameter;
    // Asking twice must give back the same set, not merely an equal one built anew for each body.
    EXPECT_EQ(HumanMotions(), set) << "every body shares one set";
    // A small rider's set differs only in how it rides.
    const AnimationSetPtr small = HumanMotions(Stance::ArmsDown, RiderSize::Small);
    EXPECT_NE(small, set);
    for (const auto& [layer, state] : kStates) EXPECT_TRUE(small->HasState(layer, state)) << state;
    EXPECT_EQ(HumanMotions(Stance::ArmsDown, RiderSizeOf(Build::Child)), small);
    // A girl counts as the default rider size, so she shares the common set, while a child gets
    // the small rider's.
    EXPECT_EQ(HumanMotions(Stance::ArmsDown, RiderSizeOf(Build::Girl)), set);
}

TEST_F(Motions, LoopsJoinAndEveryClipStaysWithinItsLength) {
    const std::vector<std::string> names = MotionNames();
    // Without a lower bound, an empty list of names would let the loop below pass with nothing
    // checked.
    EXPECT_GE(names.size(), 30u);
    for (const std::string& name : names) {
        const ClipPtr clip = Motion(name);
        if (!clip->Loops()) continue;
        for (const Clip::Track& track : clip->Tracks()) {
            // A loop jumps from its last moment straight to its first, so a difference between the
            // two would show as a jerk on each pass.
            const Vec3 start = track.curve.At(0), end = track.curve.At(clip->Seconds());
            // Rotations are compared as quaternions because different Euler angles can describe
            // the same turn. The sign is dropped since q and -q are one rotation, so a track that
            // ends a full turn on still joins. A dot product of 0.9999 allows a gap of about 1.6
            // degrees.
            if (track.channel.kind == ClipChannel::Kind::Rotation)
                EXPECT_GT(std::abs(glm::dot(FromEuler(start), FromEuler(end))), 0.9999f) << name;
            else
                EXPECT_THAT(end, IsNear(start)) << name;
        }
    }
}

/// At each speed that a gait is made for, a foot on the ground stays where it was put down while the body moves on.
TEST_F(Motions, PlantedFeetDoNotSlideAtTheSpeedsThatGaitsAreMadeFor) {
    struct Gait {
        std::string_view state;
        float speed;
    };
    const Gait kGaits[] = {{M::kMovement, 0},    {M::kMovement, 0.56f}, {M::kMovement, 1.4f}, {M::kMovement, 3},
                           {M::kMovement, 5.5f}, {M::kCrouch, 0},       {M::kCrouch, 0.4f},   {M::kCrouch, 1}};
    // Slowing the player to a fifth gives five times as many samples of each step. Covering 2.5
    // seconds of motion then takes 12.5 seconds of frames, about 375 of them.
    constexpr float kSlowMotion = 0.2f, kSeconds = 2.5f;
    // The ankle's height over a flat foot plus 4 mm of tolerance: anything above 0.079 counts as
    // lifted.
    constexpr float kGroundedAnkle = 0.075f + 0.004f, kMostSlide = 0.015f;
    for (const auto& [state, speed] : kGaits) {
        SCOPED_TRACE(fmt::format("{} at {} m/s", state, speed));
        AnimationPlayer& walker = Start();
        walker.speed = kSlowMotion;
        walker.SetFloat(M::kForward, speed);
        walker.Play(Base, state, 0);
        RunFrames(2);

        struct Footing {
            Bone foot;
            // Empty while the foot is in the air, so each step is measured from its own landing
            // place and not from that of the step before.
            std::optional<Vec3> putDown;
            float worstSlide = 0;
            int plantedFrames = 0;
        };
        Footing feet[] = {{Bone::LeftFoot}, {Bone::RightFoot}};
        for (float seconds = 0; seconds < kSeconds / kSlowMotion; seconds += kFrameSeconds) {
            // The body has to be slowed by the same factor as its animation, or planted feet would
            // seem to slide. At 1.4 m/s it moves 1.4 * 0.2 / 30, a little over 9 mm a frame.
            walker.Object().transform.Move(kForward * speed * kSlowMotion * kFrameSeconds);
            RunFrames(1);
            for (Footing& footing : feet) {
                const Vec3 at = FootAt(footing.foot);
                if (at.y > kGroundedAnkle) {
                    footing.putDown.reset();
                    continue;
                }
                ++footing.plantedFrames;
                if (!footing.putDown) footing.putDown = at;
                // Only the distance along the ground counts, since the ankle may still rise a
                // little within the grounded tolerance. The largest value over all the steps is
                // kept.
                footing.worstSlide = std::max(
                    footing.worstSlide, glm::distance(Vec2(at.x, at.z), Vec2(footing.putDown->x, footing.putDown->z)));
            }
        }
        for (const Footing& footing : feet) {
            // A foot that never came down would have a slide of 0 and pass the next check, so it
            // must first be seen planted.
            EXPECT_GT(footing.plantedFrames, 10) << BoneName(footing.foot);
            EXPECT_LT(footing.worstSlide, kMostSlide) << BoneName(footing.foot);
        }
        Destroy(walker.Object());
        RunFrames(1);
    }
}

TEST_F(Motions, AWalkStandsTallOverTheFootBeneathItAndSwingsItsArms) {
    // At mid-stance, with the foot flat under the hip, the leg that bears the body is all but straight: a walk, not a
    // crouched shuffle. The arms swing forward and back with the legs.
    constexpr float kGroundedAnkle = 0.075f + 0.004f, kUnderTheHip = 0.06f;
    constexpr float kMostStanceBend = 18, kLeastArmSwing = 30;  // Degrees.
    AnimationPlayer& walker = Start();
    walker.SetFloat(M::kForward, kWalkSpeed);
    walker.Play(Base, M::kMovement, 0);
    RunFrames(2);
    const auto at = [&](Bone bone) { return skeleton->Find(bone)->Position(); };
    const auto degreesBetween = [](const Vec3& a, const Vec3& b) {
        // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN,
        // hence the clamp. A straight leg measures 0 because both vectors point down it.
        return Degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
    };
    constexpr Bone kLegs[2][3] = {{Bone::LeftUpperLeg, Bone::LeftLowerLeg, Bone::LeftFoot},
                                  {Bone::RightUpperLeg, Bone::RightLowerLeg, Bone::RightFoot}};
    // A bend of -1 means that the foot has not yet been seen at mid-stance. The arm's range starts
    // inside out so that the first sample sets both ends.
    float stanceBend[2] = {-1, -1}, armFrom = 1e9f, armTo = -1e9f;
    // One full pass of the clip brings each foot under its hip once and takes the arm through its
    // whole swing.
    for (float seconds = 0; seconds < Motion("Walk")->Seconds(); seconds += kFrameSeconds) {
        RunFrames(1);
        for (int side = 0; side < 2; ++side) {
            const Vec3 hip = at(kLegs[side][0]), knee = at(kLegs[side][1]), ankle = at(kLegs[side][2]);
            // Keeps only mid-stance: the foot down, and its ankle within 6 cm of the hip fore and
            // aft. The knee may bend freely in the rest of the stride.
            if (ankle.y > kGroundedAnkle || std::abs(ankle.z - hip.z) > kUnderTheHip) continue;
            stanceBend[side] = std::max(stanceBend[side], degreesBetween(knee - hip, ankle - knee));
        }
        const Vec3 upperArm = at(Bone::LeftLowerArm) - at(Bone::LeftUpperArm);
        // The angle of the upper arm from hanging straight down, positive when the elbow is
        // forward. An elbow as far ahead of the shoulder as below it gives 45 degrees.
        const float swing = Degrees(std::atan2(upperArm.z, -upperArm.y));
        armFrom = std::min(armFrom, swing);
        armTo = std::max(armTo, swing);
    }
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side == 0 ? "left" : "right");
        // Fails if the value is still -1, which would otherwise slip under the upper limit on the
        // next line.
        EXPECT_GE(stanceBend[side], 0) << "the foot stands under the hip at some moment";
        EXPECT_LE(stanceBend[side], kMostStanceBend);
    }
    EXPECT_GE(armTo - armFrom, kLeastArmSwing);
}

TEST_F(Motions, ASeatedBodyMeetsItsSeatAndALyingOneLiesFlat) {
    Start();
    const auto at = [&](Bone bone) { return skeleton->Find(bone)->Position(); };
    player->Play(Base, M::kSit, 0);
    RunSeconds(1);
    // Thighs level and on the seat, shins down to the floor.
    constexpr float kThighUnderBone = 0.06f;
    EXPECT_NEAR(at(Bone::Hips).y - kThighUnderBone, kSeatTop, 0.01f);
    // The lower leg's bone is at the knee, so a knee as high as the hips means a level thigh.
    EXPECT_NEAR(at(Bone::LeftLowerLeg).y, at(Bone::Hips).y, 0.01f);
    EXPECT_NEAR(at(Bone::RightFoot).y, 0.075f, 0.04f);
    EXPECT_NEAR(at(Bone::RightFoot).z, at(Bone::RightLowerLeg).z, 0.05f);
    // Hands on the lap: above the thighs, between the hips and the knees.
    for (const Bone hand : {Bone::LeftHand, Bone::RightHand}) {
        EXPECT_GT(at(hand).y, at(Bone::Hips).y);
        EXPECT_LT(at(hand).y, at(Bone::Hips).y + 0.15f);
        EXPECT_GT(at(hand).z, at(Bone::Hips).z + 0.1f);
        EXPECT_LT(at(hand).z, at(Bone::LeftLowerLeg).z);
    }

    player->Play(Base, M::kLie, 0);
    RunSeconds(1);
    EXPECT_NEAR(at(Bone::Hips).y, kLyingHips, 0.01f);
    // Parts from the chest to a foot must be within 5 cm of the hips' height, which rules out a
    // body that is tilted or still folded from sitting.
    for (const Bone bone : {Bone::Chest, Bone::LeftFoot, Bone::RightLowerLeg})
        EXPECT_NEAR(at(bone).y, kLyingHips, 0.05f) << BoneName(bone);
    EXPECT_GT(at(Bone::Head).y, kLyingHips) << "on a pillow";
    EXPECT_LT(at(Bone::Head).y, kLyingHips + 0.15f);
}

TEST_F(Motions, ARiderSitsOnTheSaddleAstrideTheBackWithBothHandsOnTheGrip) {
    Start();
    const auto at = [&](Bone bone) { return skeleton->Find(bone)->Position(); };
    // Astride, the undersides of the thighs, where they rest on the saddle, lie further below the hips bone than a
    // sitter's level thighs do.
    constexpr float kSeatUnderHips = 0.097f, kHalfBack = 0.2f, kLegRadius = 0.06f, kHandToGrip = 0.1f;
    // The grip lies on the middle line of the mount. Hands are compared with it only in height and
    // distance ahead, because they hold it on either side of the middle.
    const Vec3 grip{0, kSaddleTop + kSaddleGripAbove, kSaddleGripAhead};
    for (const float speed : {0.0f, 6.0f}) {
        SCOPED_TRACE(fmt::format("at {} m/s", speed));
        player->SetFloat(M::kForward, speed);
        player->Play(Base, M::kRide, 0);
        // The body may rise and fall with the mount, so only its lowest point in the 90 frames has
        // to meet the saddle. A higher one would mean that it hovers, a lower one that it sinks
        // in.
        float lowest = 1e9f;
        for (int frame = 0; frame < 90; ++frame) {
            RunFrames(1);
            lowest = std::min(lowest, at(Bone::Hips).y - kSeatUnderHips);
            // Each knee must be more than 0.26 from the middle: half the back's width, 0.2, plus
            // the leg's own radius, 0.06.
            for (const Bone knee : {Bone::LeftLowerLeg, Bone::RightLowerLeg})
                EXPECT_GT(std::abs(at(knee).x), kHalfBack + kLegRadius) << "a knee in the mount's side";
            for (const Bone hand : {Bone::LeftHand, Bone::RightHand})
                ASSERT_LT(glm::distance(Vec2(at(hand).y, at(hand).z), Vec2(grip.y, grip.z)), kHandToGrip)
                    << BoneName(hand) << " let go at frame " << frame;
            // Hands placed as mirror images have x values that cancel, such as 0.1 and -0.1, so
            // their sum stays near 0.
            EXPECT_LT(std::abs(at(Bone::LeftHand).x + at(Bone::RightHand).x), 0.02f) << "hands either side alike";
        }
        EXPECT_NEAR(lowest, kSaddleTop, 0.015f) << "down on the saddle, not in it";
    }
}

TEST_F(Motions, AKickRaisesItsStartHitAndEndOnceEachInOrderAndPutsItsHitBoxAwayOnLeaving) {
    Start();
    Hear({M::kOnKickAttackStart, M::kOnMeleeHit, M::kOnKickAttackEnd, "KickAttackStartEnd"});
    player->Play(Base, M::kKick);
    // Long enough for the kick to finish and hand the layer back to movement, which the last check
    // needs.
    RunSeconds(3);
    // The whole list has to match, so an event that is repeated, missing or out of order fails.
    // "OnFootstep:1" is the kicking right foot coming down again, and "KickAttackStartEnd" follows
    // it as the state is left.
    EXPECT_THAT(heard, ElementsAre(M::kOnKickAttackStart, M::kOnMeleeHit, M::kOnKickAttackEnd, "OnFootstep:1",
                                   "KickAttackStartEnd"));
    EXPECT_EQ(player->StateName(Base), M::kMovement);
}

TEST_F(Motions, AKickLeadsWithTheKneeSnapsTheShinOutBelowTheHipsAndStandsBalancedOnAPlantedFoot) {
    // A cartoon snap kick: at the chamber the knee is up with the shin hanging back under it; as the kick lands the
    // shin has snapped out ahead of the knee, still bent, with the foot well below the hips rather than a straight leg
    // swung up level with them. Throughout, the standing foot keeps its place flat on the ground, and the body's
    // weight stays over it.
    constexpr float kGroundedAnkle = 0.075f, kMostSink = 0.01f, kMostSlide = 0.02f, kOffTheGround = 0.05f;
    constexpr float kFootBelowTheHips = 0.2f, kLeastKneeBend = 12;  // Degrees.
    // The share of a body's weight in each part, carried at the middle of its bones.
    struct Part {
        Bone from, to;
        float weight;
    };
    // The weights add up to 1. The head names the same bone twice, which puts its weight at that
    // bone instead of halfway along a pair.
    constexpr Part kParts[] = {{Bone::Hips, Bone::Chest, 0.5f},
                               {Bone::Head, Bone::Head, 0.08f},
                               {Bone::LeftUpperLeg, Bone::LeftLowerLeg, 0.1f},
                               {Bone::RightUpperLeg, Bone::RightLowerLeg, 0.1f},
                               {Bone::LeftLowerLeg, Bone::LeftFoot, 0.06f},
                               {Bone::RightLowerLeg, Bone::RightFoot, 0.06f},
                               {Bone::LeftUpperArm, Bone::LeftLowerArm, 0.03f},
                               {Bone::RightUpperArm, Bone::RightLowerArm, 0.03f},
                               {Bone::LeftLowerArm, Bone::LeftHand, 0.02f},
                               {Bone::RightLowerArm, Bone::RightHand, 0.02f}};
    // Over the standing foot: between its heel and its toes, and within its width either side.
    constexpr float kHeel = 0.06f, kToes = 0.18f, kFootSide = 0.06f;
    Start();
    const ClipPtr kick = Motion("Kick");
    const auto at = [&](Bone bone) { return skeleton->Find(bone)->Position(); };
    const auto degreesBetween = [](const Vec3& a, const Vec3& b) {
        return Degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
    };
    // Posing straight from the clip gives exact moments with no blending from another state. The
    // left foot's place at time 0 is the reference for the slide check in the loop below.
    PoseFromClip(skeleton->Object(), *kick, 0);
    const Vec3 stood = at(Bone::LeftFoot);

    PoseFromClip(skeleton->Object(), *kick, CueSeconds(*kick, M::kOnKickAttackStart));
    EXPECT_GT(at(Bone::RightLowerLeg).y, at(Bone::RightFoot).y + 0.2f) << "the knee is drawn up over the foot";
    EXPECT_GT(at(Bone::RightLowerLeg).z, at(Bone::RightFoot).z) << "the shin hangs back under the knee";

    PoseFromClip(skeleton->Object(), *kick, CueSeconds(*kick, M::kOnMeleeHit));
    // Read while the hit pose is held, since the next PoseFromClip moves these bones.
    const Vec3 hip = at(Bone::RightUpperLeg), knee = at(Bone::RightLowerLeg), foot = at(Bone::RightFoot);
    EXPECT_GT(foot.z, knee.z) << "the shin snaps out ahead of the knee";
    // Measured against the standing leg's hip, because the kicking hip may itself be raised by the
    // kick.
    EXPECT_LT(foot.y, at(Bone::LeftUpperLeg).y - kFootBelowTheHips) << "the foot is well below the hips";
    EXPECT_GE(degreesBetween(knee - hip, foot - knee), kLeastKneeBend) << "the knee stays bent";

    // Both ends are included, so 35 poses are checked, evenly spaced from the clip's start to its
    // finish.
    constexpr int kMoments = 34;
    for (int moment = 0; moment <= kMoments; ++moment) {
        const float seconds = kick->Seconds() * static_cast<float>(moment) / kMoments;
        SCOPED_TRACE(fmt::format("at {} s", seconds));
        PoseFromClip(skeleton->Object(), *kick, seconds);
        const Vec3 standing = at(Bone::LeftFoot);
        EXPECT_NEAR(standing.y, kGroundedAnkle, kMostSink) << "the standing foot stays on the ground";
        EXPECT_LT(glm::distance(Vec2(standing.x, standing.z), Vec2(stood.x, stood.z)), kMostSlide)
            << "the standing foot keeps its place";
        // On both feet the weight lies between them.
        if (at(Bone::RightFoot).y < kGroundedAnkle + kOffTheGround) continue;
        // Reached only when the right ankle is at 0.125 or higher, so the left foot bears the body
        // alone. The sum becomes the centre of weight once it is divided by the total.
        Vec3 weight{0};
        float total = 0;
        for (const Part& part : kParts) {
            weight += part.weight * (at(part.from) + at(part.to)) / 2.0f;
            total += part.weight;
        }
        weight /= total;
        EXPECT_LT(std::abs(weight.x - standing.x), kFootSide) << "the weight is over the standing foot";
        EXPECT_GT(weight.z, standing.z - kHeel) << "the weight is over the standing foot";
        EXPECT_LT(weight.z, standing.z + kToes) << "the weight is over the standing foot";
    }
}

TEST_F(Motions, OneOffMotionsRaiseTheirEventsAndGiveTheBodyBack) {
    struct Case {
        AnimationLayer layer;
        std::string_view state;
        std::vector<std::string> events;
        // Base falls back to movement, while the layers above it are left with no state, which
        // reads as an empty name.
        std::string_view after;  ///< The layer's state once it is over.
    };
    const std::string complete(M::kOnDamageComplete);
    // Footsteps belong in these lists too, because Hear records them in each case.
    const Case kCases[] = {
        {UpperBody, M::kPunch, {std::string(M::kOnMeleeHit)}, ""},
        {Additive, M::kFrontDamage, {complete}, ""},
        {Additive, M::kBackDamage, {complete}, ""},
        {Base, M::kPickUp, {std::string(M::kOnPickedUp)}, M::kMovement},
        {Base, M::kGetUp, {"OnFootstep:0", std::string(M::kOnGetUpEnd)}, M::kMovement},
        {Base, M::kGetUpFaceDown, {"OnFootstep:0", "OnFootstep:1", std::string(M::kOnGetUpEnd)}, M::kMovement},
        {Base, M::kFireDamage, {"OnFootstep:0", "OnFootstep:1", "OnFootstep:0", complete}, M::kMovement},
    };
    for (const Case& one : kCases) {
        SCOPED_TRACE(one.state);
        Start();
        // Events from the previous case would otherwise count against this one.
        heard.clear();
        // Listens for all four events whichever motion is played, so one that raises another
        // motion's event fails as well.
        Hear({M::kOnMeleeHit, M::kOnDamageComplete, M::kOnPickedUp, M::kOnGetUpEnd});
        player->Play(one.layer, one.state);
        RunSeconds(2.5f);
        EXPECT_EQ(heard, one.events);
        EXPECT_EQ(player->StateName(one.layer), one.after);
        Destroy(player->Object());
        RunFrames(1);
    }
}

TEST_F(Motions, WalkingStepsLeftThenRightOnEachPassAndAJumpFallsAndLands) {
    Start();
    // Nothing but footsteps is wanted here, and those are recorded even for an empty list.
    Hear({});
    player->SetFloat(M::kForward, 1.4f);
    // No state is played first: a new body is expected to start in movement. Stopping one frame
    // short of two full passes keeps a step at the start of a third out of the list.
    RunSeconds(Motion("Walk")->Seconds() * 2 - kFrameSeconds);
    EXPECT_THAT(heard, ElementsAre("OnFootstep:0", "OnFootstep:1", "OnFootstep:0", "OnFootstep:1"));

    player->Play(Base, M::kJump);
    // The jump holds while the height is 3. Setting it to -2 must bring on the fall in a single
    // frame, and kGrounded at 1 must then bring on the landing just as quickly.
    player->SetFloat(M::kHeight, 3);
    RunSeconds(0.5f);
    EXPECT_EQ(player->StateName(Base), M::kJump);
    player->SetFloat(M::kHeight, -2);
    RunFrames(1);
    EXPECT_EQ(player->StateName(Base), M::kFall);
    player->SetFloat(M::kGrounded, 1);
    RunFrames(1);
    EXPECT_EQ(player->StateName(Base), M::kLand);
    // Landing needs no further parameter: it has to run out and return to movement by itself
    // within a second.
    RunSeconds(1);
    EXPECT_EQ(player->StateName(Base), M::kMovement);
}

}  // namespace
}  // namespace kiramo::People
