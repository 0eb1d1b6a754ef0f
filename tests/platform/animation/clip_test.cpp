/*
 * Checks keyed curves, the clips built from them and the sets that arrange clips into states. The
 * curve tests sample At() around and between keys, including across the seam of a loop. The others
 * compare a track's rotations bit for bit with FromEuler, and make sure that bad clips, states,
 * blends and transitions throw at the call that adds them.
 */
#include <array>
#include <cstdint>
#include <cstring>

#include "platform/animation/animation_set.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

// Estimates the change of x per second from two samples a millisecond apart, the later one after
// the given time.
float Slope(const KeyCurve& curve, float seconds) {
    return (curve.At(seconds + 0.001f).x - curve.At(seconds).x) / 0.001f;
}

TEST(KeyCurves, EachWayBetweenTwoKeys) {
    const std::pair<Between, float> kAQuarterOn[] = {
        {Between::Linear, 25}, {Between::Eased, 15.625f}, {Between::Held, 0}};
    for (const auto& [onward, expected] : kAQuarterOn) {
        // Time 2 is a quarter of the way from 1 to 5. Linear gives 25, eased gives 3t² - 2t³ =
        // 0.15625 of 100, and held stays on the first key. Times 0 and 9 lie outside the keys and
        // take the nearest one's value.
        const KeyCurve curve({{1, {}, onward}, {5, {100, 0, 0}}});
        EXPECT_FLOAT_EQ(curve.At(0).x, 0);
        EXPECT_FLOAT_EQ(curve.At(2).x, expected);
        EXPECT_FLOAT_EQ(curve.At(9).x, 100);
    }
}

TEST(KeyCurves, SmoothKeysAreFlowedThroughAndNeverOvershot) {
    // The rise is 10 a second before the key at 1 and 800 a second after it. The curve must pass
    // that key faster than 10, yet not swing below 0 or above 90.
    const KeyCurve knee({{0, {}}, {1, {10, 0, 0}}, {1.1f, {90, 0, 0}}, {3, {}}});
    EXPECT_GT(Slope(knee, 1), 10);
    for (float seconds = 0; seconds < 3; seconds += 0.01f)
        ASSERT_THAT(knee.At(seconds).x, testing::AllOf(testing::Ge(0), testing::Le(90.001f))) << seconds;
}

TEST(KeyCurves, ALoopHasNoSeam) {
    // The last gap wraps round: from -30 at 0.8 to 0 at 1.1, which is 0.1 of the next round. That
    // averages 100 a second, so the slope at time 0, inside this gap, has to be well above rest.
    const KeyCurve swing({{0.1f, {}}, {0.3f, {30, 0, 0}}, {0.8f, {-30, 0, 0}}}, 1.0f);
    EXPECT_THAT(swing.At(0), IsNear(swing.At(1)));
    EXPECT_NEAR(Slope(swing, 0), Slope(swing, 0.999f), 2);
    EXPECT_GT(Slope(swing, 0), 50);

    // A full turn per round must keep an even speed through the seam: 36 degrees after a tenth of
    // it. Easing out of rest would give only about 10.
    const KeyCurve spin({{0, {}}, {1, {360, 0, 0}}}, 1.0f);
    EXPECT_NEAR(spin.At(0.1f).x, 36, 0.01f);
    EXPECT_EQ(KeyCurve({{1, {5, 0, 0}}}, 1.0f).At(0.3f).x, 5);
}

TEST(Clips, ATrackTurnsItsDegreesToTheBitAsFromEulerWhateverItWasAskedBefore) {
    Clip clip(1);
    clip.Rotate(Bone::Head, {{0, {25, 0, 0}}});
    const Clip::Track& track = clip.Tracks().front();
    // Compares raw bits because == on floats takes -0 and 0 for the same. The keys {-0, 90, 0} and
    // {0, 90, 0} follow each other below for that reason: an answer kept from the first must not
    // be handed out for the second if their bits differ.
    const auto bits = [](const Quat& turn) {
        std::array<std::uint32_t, 4> all;
        std::memcpy(all.data(), &turn, sizeof all);
        return all;
    };
    // The same degrees again, others, and back to the first.
    for (const Vec3& keyed :
         {Vec3{25, 0, 0}, Vec3{25, 0, 0}, Vec3{25, 0, 10}, Vec3{-0.0f, 90, 0}, Vec3{0, 90, 0}, Vec3{25, 0, 0}})
        EXPECT_EQ(bits(track.TurnOf(keyed)), bits(FromEuler(keyed))) << keyed.x << " " << keyed.y << " " << keyed.z;
}

TEST(AnimationSets, MistakesThrowAsTheyAreMade) {
    constexpr auto kBase = AnimationLayer::Base;
    const auto clip = std::make_shared<Clip>(1.0f);
    clip->Rotate(Bone::Head, {{0, {}}});
    EXPECT_ANY_THROW(Clip(0));
    // The clip is one second long and already turns the head. The calls from here on add a second
    // track for that bone, a track without keys, two keys at one time, and an event past the end.
    EXPECT_ANY_THROW(clip->Rotate(Bone::Head, {{0, {}}}));
    EXPECT_ANY_THROW(clip->Move("door", {}));
    EXPECT_ANY_THROW(clip->Move("door", {{0.5f, {}}, {0.5f, {}}}));
    EXPECT_ANY_THROW(clip->AddEvent(1.01f, "never"));

    AnimationSet set;
    set.AddParameter("speed");
    set.AddState(kBase, "idle", clip);
    EXPECT_ANY_THROW(set.AddState(kBase, "idle", clip));
    EXPECT_ANY_THROW(set.AddState(kBase, "walk", nullptr));
    // The blend's clips have to come in rising order of the parameter; here 1 stands before 0.
    EXPECT_ANY_THROW(set.AddBlend(kBase, "move", "speed", {{1, clip}, {0, clip}}));
    // "walk" was refused above, so this transition leads to a state the set does not have. The
    // next one tests a misspelt parameter.
    EXPECT_ANY_THROW(set.AddTransition(kBase, {.from = "idle", .to = "walk"}));
    EXPECT_ANY_THROW(set.AddTransition(kBase, {.to = "idle", .when = {{"sped"}}}));
}

}  // namespace
}  // namespace kiramo
