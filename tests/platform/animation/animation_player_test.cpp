/*
 * Plays small hand-made clips on a stick figure or a door and compares bone angles, positions and
 * raised events with values worked out by hand. A test describes its states with AddClip or Pitch,
 * which only collect them; Start hands them to the shared set and creates the player, so states
 * come before Start and listeners after it. Find and PitchOf read from the player started last.
 * RunFrames advances a thirtieth of a second a frame, so 15 frames are half a second, and most
 * expected numbers follow from that.
 */
#include "platform/animation/animation_player.h"

#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "platform/scene/clock.h"
#include "platform/scene/events.h"
#include "support/fixtures.h"
#include "support/stick_figure.h"

namespace kiramo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum AnimationLayer;
using Is = AnimationSet::Condition::Is;

// The arm belongs to the upper body and the leg does not, which lets a test see where the
// upper-body layer stops.
constexpr Bone kArm = Bone::LeftUpperArm;
constexpr Bone kLeg = Bone::LeftUpperLeg;

// Climbs in a straight line from zero, so the value at any moment is the end times the share of
// the seconds gone: Ramp(1, {60, 0, 0}) stands at 30 after half a second.
Clip::Keys Ramp(float seconds, const Vec3& end) {
    return {{0, {}, Between::Linear}, {seconds, end}};
}

/// One triangle with one blend shape.
Model& AddFace(SceneObject& parent) {
    // The shape carries one offset for each of the three vertices. The tests only look at its
    // weight, not at the moved mesh.
    const Mesh mesh{.vertices = {{{0, 0, 0}}, {{0, 0.2f, 0}}, {{0.2f, 0, 0}}},
                    .indices = {0, 1, 2},
                    .shapes = {{"MouthOpen", std::vector<Vec3>(3)}}};
    return parent.AddChild("face").Add<Model>(std::make_shared<Mesh>(mesh));
}

class Animation : public EngineTest {
protected:
    // Added before anything a test adds, so it is the first base state and the one a player is in
    // until another is played.
    Animation() { Pitch(Base, "idle", {}); }

    Clip& AddClip(AnimationLayer layer, const std::string& state, float seconds = 1,
                  Clip::Ending ending = Clip::Ending::Hold) {
        // The clip is owned by a shared pointer, so the returned reference stays good for chained
        // calls even when the vector grows and moves its elements.
        return *clips.emplace_back(layer, state, std::make_shared<Clip>(seconds, ending)).clip;
    }
    /// A state that holds some bones at a pitch.
    void Pitch(AnimationLayer layer, const std::string& state, const std::map<Bone, float>& degrees) {
        Clip& clip = AddClip(layer, state);
        for (const auto& [bone, pitch] : degrees) clip.Rotate(bone, {{0, {pitch, 0, 0}}});
    }
    AnimationSet& Set() {
        // The exchange empties the list as it is read. Set can thus be called many times, by a
        // test and again by Start, without adding a state twice.
        for (const auto& [layer, state, clip] : std::exchange(clips, {})) set->AddState(layer, state, clip);
        return *set;
    }
    AnimationPlayer& Start(SceneObject& object) {
        Set();
        // Also replaces the player that the helpers read, so after a second Start they no longer
        // see the first figure.
        return *(player = object.Add<AnimationPlayer>(set));
    }
    AnimationPlayer& Start(float size = 1) { return Start(MakeStickFigure(size).Object()); }

    Transform& Find(Bone bone) const { return *player->Object().Get<Skeleton>()->Find(bone); }
    // Gives a signed turn from zero, so an arm at -40 reads as -40 even if the Euler angle comes
    // back as 320.
    float PitchOf(Bone bone) const { return TurnBetween(0, Find(bone).LocalEuler().x); }
    void On(std::string_view event, std::function<void()> function) {
        Listen(player->Object(), Event<>{event}, *player, std::move(function));
    }
    void Hear(const std::vector<std::string>& events) {
        // The name is captured by copy because the vector is often a temporary that is gone by the
        // time the event comes.
        for (const std::string& event : events) On(event, [this, event] { heard.push_back(event); });
    }

    struct Added {
        AnimationLayer layer;
        std::string state;
        std::shared_ptr<Clip> clip;
    };
    std::vector<Added> clips;
    std::shared_ptr<AnimationSet> set = std::make_shared<AnimationSet>();
    Ref<AnimationPlayer> player;
    std::vector<std::string> heard;
};

TEST_F(Animation, OneClipFitsBodiesOfAnySizeAndPassesOverBonesTheyLack) {
    AddClip(Base, "sit").Move(Bone::Hips, {{0, {0, -0.4f, 0}}}).Rotate(Bone::UpperChest, {{0, {9, 0, 0}}});
    for (const float size : {1.0f, 0.5f}) {
        Start(size).Play(Base, "sit");
        RunFrames();
        // The clip lowers the hips by 0.4 from a height of 0.85, and that offset shrinks with the
        // body: at half size 0.425 less 0.2 is 0.225. The figure has no upper chest, and the key
        // for it is passed over.
        EXPECT_THAT(Find(Bone::Hips).Position(), IsNear(Vec3{0, 0.45f * size, 0}));
    }
}

TEST_F(Animation, ACloneOfAHiddenBodyHasBonesOfItsOwnAndPlaysOnFromWhereItsSourceWas) {
    AddClip(Base, "raise").Rotate(kArm, Ramp(1, {60, 0, 0}));
    AnimationPlayer& source = Start();
    source.Play(Base, "raise");
    RunFrames(15);
    source.Object().SetActive(false);
    SceneObject& copy = Clone(source.Object());
    EXPECT_EQ(copy.Get<Skeleton>()->Find(kArm), copy.FindChild("root/hips/spine/arm")->transform);

    copy.SetActive(true);
    RunFrames(5);
    // The player variable still points to the source, which is inactive and stays at its 15
    // frames, 30 degrees. The copy goes on for 5 more frames and reaches 40.
    EXPECT_NEAR(PitchOf(kArm), 30, 0.01f);
    player = copy.Get<AnimationPlayer>();
    EXPECT_NEAR(PitchOf(kArm), 40, 0.01f);
}

TEST_F(Animation, LayersReplaceTheUpperBodyAddToItAndClear) {
    Pitch(Base, "walk", {{kLeg, 10}, {kArm, 20}, {Bone::Head, 5}});
    Pitch(UpperBody, "eat", {{kLeg, 70}, {kArm, 50}});
    Pitch(Additive, "flinch", {{kLeg, 1}, {kArm, 2}});
    Start().Play(Base, "walk");
    player->Play(UpperBody, "eat");
    player->Play(Additive, "flinch");
    const auto pitches = [&] {
        // Long enough for the default fade to finish, so settled poses are compared.
        RunSeconds(0.3f);
        return Vec3{PitchOf(kLeg), PitchOf(kArm), PitchOf(Bone::Head)};
    };
    // The leg is 10 + 1, as the upper-body layer's 70 does not reach it. The arm is 50 + 2, with
    // the walk's 20 replaced. The head is not in the upper clip and keeps the walk's 5.
    EXPECT_THAT(pitches(), IsNear(Vec3{11, 52, 5}));
    player->Play(UpperBody, "");
    player->Clear(Additive);
    EXPECT_THAT(pitches(), IsNear(Vec3{10, 50, 5}));
    player->Clear(UpperBody);
    EXPECT_THAT(pitches(), IsNear(Vec3{10, 20, 5}));
    player->Play(Base, "idle");
    EXPECT_THAT(pitches(), IsNear(Vec3{}));
}

TEST_F(Animation, FadesThatAreCutShortNeverJump) {
    for (const AnimationLayer layer : kAnimationLayers) {
        Pitch(layer, "up", {{kArm, 40}});
        Pitch(layer, "down", {{kArm, -40}});
    }
    for (const AnimationLayer layer : kAnimationLayers) {
        Start();
        RunFrames();
        float before = 0;
        for (const char* state : {"up", "down", "", "up", "down"}) {
            *state ? player->Play(layer, state, 1) : player->Clear(layer, 1);
            // Twelve frames are 0.4 seconds of a one-second fade, so each change starts from a
            // pose that is still on its way.
            for (int frame = 0; frame < 12; ++frame) {
                RunFrames();
                // Compares this frame's angle with the last one and stores it in the same step. A
                // whole fade from 40 to -40 takes about 2.7 degrees a frame, so a limit of 4 lets
                // smooth fades pass and catches a jump.
                ASSERT_NEAR(PitchOf(kArm), std::exchange(before, PitchOf(kArm)), 4) << state;
            }
            EXPECT_TRUE(player->IsInTransition(layer));
        }
        // With the 0.4 seconds already gone this makes 1.1, just past the end of the last fade.
        RunSeconds(0.7f);
        EXPECT_FALSE(player->IsInTransition(layer));
        EXPECT_NEAR(PitchOf(kArm), -40, 0.01f);
    }
}

TEST_F(Animation, TimeRunsOnPastTheEndAndOnlyReplayStartsItAgain) {
    AddClip(Base, "wave", 2).Rotate(kArm, Ramp(2, {60, 0, 0}));
    Start().speed = 2;
    for (int frame = 0; frame < 45; ++frame) {
        // Asking for the state that is already playing must not restart it. 45 frames at double
        // speed are 3 clip seconds, 1.5 times the length of 2, while the arm holds its last key.
        player->Play(Base, "wave");
        RunFrames();
    }
    EXPECT_NEAR(player->NormalizedTime(Base), 1.5f, 1e-3f);
    EXPECT_NEAR(PitchOf(kArm), 60, 0.01f);

    player->Replay(Base, "wave");
    // With time stopped, the clip is back at its start but the fade from the old pose cannot
    // advance, so the arm still shows 60.
    Clock::SetTimeScale(0);
    RunFrames(5);
    EXPECT_EQ(player->NormalizedTime(Base), 0);
    EXPECT_NEAR(PitchOf(kArm), 60, 0.01f);
}

TEST_F(Animation, WhatCannotBePlayedIsAFaultAndTheRestGoesOn) {
    // The door has neither a child named "leaf" nor a skeleton. Both are reported although this
    // state never gets to play, and once each over three frames.
    AddClip(Base, "open").Rotate("leaf", Ramp(1, {0, 90, 0})).Rotate(kArm, {{0, {}}});
    Start(SceneObject::Create("door")).Play(UpperBody, "open");
    player->Play(Base, "opne");
    RunFrames(3);
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("\"open\" on the upper-body"), HasSubstr("opne"), HasSubstr("leaf"),
                                          HasSubstr("Skeleton")));
    EXPECT_EQ(player->StateName(Base), "idle");
}

TEST_F(Animation, EventsComeOnceForEachPassWhateverTheLengthOfAFrame) {
    AddClip(Base, "loop", 0.5f, Clip::Ending::Loop).AddEvent(0.5f, "z").AddEvent(0, "a").AddEvent(0.25f, "m");
    AddClip(Base, "once", 0.5f).AddEvent(0, "a").AddEvent(0.5f, "z");
    // Without the higher limit the longest step, 1.125 seconds, could be cut short.
    Clock::SetMaxFrameStep(10);
    // Powers of two put frames exactly on the events and the seams.
    for (const double frameSeconds : {1.0 / 64, 0.125, 0.375, 1.125}) {
        for (const std::string state : {"loop", "once"}) {
            Start().Play(Base, state);
            Hear({"a", "m", "z"});
            // The steps are exact in binary, so the sum reaches 1.125 without rounding and each
            // step size covers the same time. That is two passes of the loop and a quarter second
            // short of the middle event of... the third, which has only raised its first.
            for (double seconds = 0; seconds < 1.125; seconds += frameSeconds) engine->RunFrame(frameSeconds);
            // A silent player cannot add to the list while the next figure runs.
            player->SetEnabled(false);
            if (state == "loop")
                EXPECT_THAT(heard, ElementsAre("a", "m", "z", "a", "m", "z", "a")) << frameSeconds;
            else
                EXPECT_THAT(heard, ElementsAre("a", "z")) << frameSeconds;
            heard.clear();
        }
    }
}

TEST_F(Animation, AClipOnTwoLayersRaisesItsEventsOnceWithTheirArguments) {
    const auto clip = std::make_shared<Clip>(0.5f);
    clip->AddEvent(0.1f, "sound", "hit1").AddEvent(0.5f, "end", 7);
    // The first call to Set also hands over the waiting "idle", which therefore still comes before
    // "kick".
    for (const AnimationLayer layer : {Base, UpperBody}) Set().AddState(layer, "kick", clip, "exit");
    Start();
    Listen(player->Object(), Event<std::string>{"sound"}, *player, [&](std::string name) { heard.push_back(name); });
    Listen(player->Object(), Event<int>{"end"}, *player, [&](int move) { heard.push_back(std::to_string(move)); });
    Hear({"exit"});
    for (const AnimationLayer layer : {Base, UpperBody}) player->Play(layer, "kick");
    RunSeconds(1);
    for (const AnimationLayer layer : {Base, UpperBody}) player->Clear(layer);
    RunSeconds(1);
    EXPECT_THAT(heard, ElementsAre("hit1", "7", "exit"));
}

TEST_F(Animation, AReplacedStateFinishesItsInstantAndRaisesNothingMoreButItsExit) {
    const auto kick = std::make_shared<Clip>(1.0f);
    kick->AddEvent(0.1f, "stop").AddEvent(0.1f, "same").AddEvent(0.11f, "later").AddEvent(0.3f, "later");
    Set().AddState(Base, "kick", kick, "exit");
    AddClip(Base, "next").AddEvent(0, "next");
    Start().Play(Base, "kick");
    Hear({"stop", "same", "later", "exit", "next"});
    // The first frame of 0.2 seconds covers the events at 0.1 and 0.11. Switching state at the
    // first of them still lets the other event of that instant through but drops the later one,
    // and the one at 0.3 stays silent during the fade.
    On("stop", [&] { player->Play(Base, "next", 1); });
    for (int frame = 0; frame < 5; ++frame) engine->RunFrame(0.2);
    EXPECT_THAT(heard, ElementsAre("stop", "same", "exit", "next"));
}

TEST_F(Animation, ABlendKeepsItsClipsInStepAndRaisesOneSetOfEvents) {
    const auto gait = [](float seconds, float swing, const char* event) {
        const auto clip = std::make_shared<Clip>(seconds, Clip::Ending::Loop);
        clip->Rotate(kLeg, Ramp(seconds, {swing, 0, 0})).AddEvent(seconds / 4, event);
        return clip;
    };
    Set().AddParameter("pace");
    Set().AddBlend(Base, "move", "pace", {{1, gait(1, 20, "step")}, {5, gait(0.5f, 60, "stride")}});
    Start().Play(Base, "move");
    Hear({"step", "stride"});
    player->SetFloat("pace", 4);
    RunFrames(12);
    // Pace 4 is three quarters of the way from 1 to 5. The rates of 1 and 2 passes a second blend
    // to 1.75, which over 0.4 seconds makes 0.7, and the swing blends to 50. Only the heavier clip
    // raises its event.
    EXPECT_NEAR(player->NormalizedTime(Base), 0.7f, 1e-3f);
    EXPECT_NEAR(PitchOf(kLeg), 0.7f * 50, 0.01f);
    player->SetFloat("pace", 0);
    RunFrames(18);
    // A pace below the first entry counts as that entry: one pass a second and a swing of 20. The
    // 0.6 seconds take the phase from 0.7 over the seam to 0.3.
    EXPECT_NEAR(PitchOf(kLeg), 0.3f * 20, 0.01f);
    EXPECT_THAT(heard, ElementsAre("stride", "step"));
}

TEST_F(Animation, ParametersWorkADoorFromItsPlaceOfRest) {
    AddClip(Base, "opening", 0.5f)
        .Move("frame/leaf", Ramp(0.5f, {1, 0, 0}))
        .Rotate("frame/leaf", Ramp(0.5f, {0, 30, 0}))
        .Scale("frame/leaf", {{0, {2, 1, 1}}});
    Set().AddParameter("Open");
    Set().AddTransition(Base, {.to = "opening", .when = {{"Open"}}});
    // Two passes of half a second: the door may close one second after it began to open, not
    // before.
    Set().AddTransition(Base, {.from = "opening", .to = "idle", .when = {{"Open", Is::Equal, 0}}, .afterPasses = 2});
    SceneObject& door = SceneObject::Create("door");
    Start(door);
    // Added after the player but before the first frame, so the clip still finds it. The pose
    // given here is the rest to which the clip adds its move and turn and by which it multiplies
    // its scale.
    Transform& leaf = door.AddChild("frame").AddChild("leaf", {0, 1, 0}, FromEuler(0, 90, 0)).transform;
    leaf.SetLocalScale(Vec3{3});

    player->SetBool("Open", true);
    RunFrames(18);
    player->SetBool("Open", false);
    RunFrames(9);
    // At 0.9 seconds the parameter is already false but the second pass is not over, so the door
    // is still fully open.
    EXPECT_THAT(leaf.LocalPosition(), IsNear(Vec3{1, 1, 0}));
    EXPECT_THAT(leaf.LocalEuler(), IsNear(Vec3{0, 120, 0}));
    EXPECT_THAT(leaf.LocalScale(), IsNear(Vec3{6, 3, 3}));
    RunSeconds(0.5f);
    EXPECT_THAT(leaf.LocalPosition(), IsNear(Vec3{0, 1, 0}));
    EXPECT_THAT(leaf.LocalScale(), IsNear(Vec3{3}));
}

TEST_F(Animation, RootMotionAddsUpAcrossSeamsAndFitsTheBody) {
    AddClip(Base, "march", 0.7f, Clip::Ending::Loop).Travel(Ramp(0.7f, {0, 0, 1.4f}));
    Start(0.5f).Play(Base, "march");
    Transform& body = player->GetTransform();
    body.SetEuler({0, 90, 0});
    Vec3 told;
    // Reports the travel whether or not the body follows it, so the sum also holds the first
    // second.
    player->travelled.Listen(*player, [&](Vec3 offset) { told += offset; });
    RunFrames(30);
    EXPECT_THAT(body.Position(), IsNear(Vec3{}));
    player->movesBody = true;
    RunFrames(60);
    // The clip covers 2 units a second, halved for the half-size body, and the turn of 90 degrees
    // points it along x. Two seconds with movesBody on give 2, and three seconds of reports give
    // 3.
    EXPECT_THAT(body.Position(), IsNear(Vec3{2, 0, 0}));
    EXPECT_THAT(told, IsNear(Vec3{3, 0, 0}));
}

TEST_F(Animation, FollowingThePhysicsStepsRaisesEventsThereAndStillPosesEvenly) {
    AddClip(Base, "raise").Rotate(kArm, Ramp(1, {60, 0, 0})).AddEvent(0.1f, "mark");
    Start().followsPhysicsSteps = true;
    player->Play(Base, "raise");
    On("mark", [&] { heard.push_back(Clock::InPhysicsStep() ? "step" : "frame"); });
    for (int frame = 1; frame < 10; ++frame) {
        RunFrames();
        // The time moves in physics steps, yet the pose has to gain the same 2 degrees in each
        // frame.
        EXPECT_NEAR(PitchOf(kArm), 2.0f * frame, 0.01f);
    }
    EXPECT_THAT(heard, ElementsAre("step"));
}

TEST_F(Animation, DisabledItLeavesTheBonesAloneAndCanEaseBackFromThem) {
    Pitch(Base, "stand", {{kArm, 20}});
    Start().Play(Base, "stand");
    RunFrames();
    player->SetEnabled(false);
    // Stands for a pose set by something else while the player is off; its bones must not be
    // pulled back.
    Find(Bone::Head).SetLocalPose({0, 0.7f, 0}, FromEuler(80, 0, 0));
    RunFrames(5);
    EXPECT_NEAR(PitchOf(Bone::Head), 80, 0.01f);

    player->SetEnabled(true);
    player->BlendFromPresentPose(1);
    // Half of the one-second blend: the turn is halfway from 80 to 0, and the height halfway from
    // 0.7 to the rest of 0.5.
    RunFrames(15);
    EXPECT_NEAR(PitchOf(Bone::Head), 40, 0.01f);
    EXPECT_THAT(Find(Bone::Head).LocalPosition(), IsNear(Vec3{0, 0.6f, 0}));
    RunFrames(16);
    EXPECT_NEAR(PitchOf(Bone::Head), 0, 0.01f);
}

TEST_F(Animation, AShapeIsTheGamesExceptWhileAClipKeysItOnWhateverFaceIsWorn) {
    AddClip(UpperBody, "yawn").Shape({Bone::Head, "face"}, "MouthOpen", {{0, 80}});
    Start();
    // The second round puts a new face on the same figure, so the clip has to find the new model
    // and not hold on to the destroyed one.
    for (int face = 0; face < 2; ++face) {
        Model& model = AddFace(Find(Bone::Head).Object());
        model.SetShapeWeight(0, 20);
        RunFrames();
        player->Play(UpperBody, "yawn", 1);
        RunFrames(15);
        // Halfway through the fade from the game's 20 to the clip's 80. After the layer is
        // cleared, the 20 comes back by itself.
        EXPECT_NEAR(model.ShapeWeight(0), 50, 0.01f);
        player->Clear(UpperBody);
        RunSeconds(0.3f);
        EXPECT_EQ(model.ShapeWeight(0), 20);
        model.SetShapeWeight(0, 100);
        RunFrames();
        EXPECT_EQ(model.ShapeWeight(0), 100);
        Destroy(model.Object());
        RunFrames();
    }
}

TEST_F(Animation, OffScreenOnlyThePoseWaitsAndItIsRightInTheFirstFrameBack) {
    AddClip(Base, "raise").Rotate(kArm, Ramp(1, {60, 0, 0})).AddEvent(0.2f, "mark");
    Start().posesOffScreen = false;
    player->Play(Base, "raise");
    Hear({"mark"});
    // Gives the body a model that the camera can have in view or not.
    AddFace(player->Object());
    Transform& camera = SceneObject::Create("camera", {0, 0, 5}).Add<Camera>().GetTransform();
    RunFrames(14);
    // The clip has run for 14 frames and raised its event at 0.2 seconds, but the bones have not
    // been touched.
    EXPECT_EQ(PitchOf(kArm), 0);
    EXPECT_THAT(heard, ElementsAre("mark"));
    camera.LookAt({});
    RunFrames();
    // The fifteenth frame shows the full 30 degrees at once, with no catching up from 0.
    EXPECT_NEAR(PitchOf(kArm), 30, 0.01f);
}

}  // namespace
}  // namespace kiramo
