/*
 * Checks sound from synthesis to what the mixer puts out. The fixture's tests play a one-second
 * beep through a SoundSource and either record the output, measuring loudness and pitch, or run
 * frames without a recorder and watch when playing ends. Recording tests must call
 * AudioLoop::OpenRecorder before they listen. The remaining tests work straight on samples from
 * Synth and Sound.
 */
#include "platform/audio/loop.h"
#include "platform/audio/mixer.h"
#include "platform/audio/sound_source.h"
#include "platform/audio/synth.h"
#include "platform/render/camera.h"
#include "platform/scene/clock.h"
#include "platform/scene/find.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

// Root mean square of the samples. It must not be given an empty list, as it divides by the count.
float Loudness(const Samples& samples) {
    float sum = 0;
    for (const float sample : samples) sum += sample * sample;
    return std::sqrt(sum / samples.size());
}

// Counts the upward crossings of zero, one for each cycle of a simple wave, and scales them to a
// second. Over 0.1 s one crossing more or less is 10 Hz, which is why the recorded checks allow
// 15; over a full second it is 1 Hz.
float PitchOf(const Samples& samples) {
    int rises = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
    return static_cast<float>(rises) * kSampleRate / samples.size();
}

// No attack or release, so the level is even from end to end and a looped beep has no dip that
// would disturb the loudness.
SoundPtr Beep() {
    return std::make_shared<Sound>(Sound{"beep", Synth().Add({.length = 1, .attack = 0, .release = 0}).Finish()});
}

class Audio : public EngineTest {
protected:
    struct Heard {
        Samples left, right;
    };

    Audio() { source.sound = Beep(); }

    /// A tenth of a second from the real mixer, once a change has settled.
    Heard Listen() {
        RunFrames();
        // This first stretch is thrown away, so that the change from the old level to the new is
        // not measured.
        AudioLoop::Record(0.05f);
        Heard heard;
        for (const Vec2& frame : AudioLoop::Record(0.1f)) {
            heard.left.push_back(frame.x);
            heard.right.push_back(frame.y);
        }
        return heard;
    }

    SoundSource& source = SceneObject::Create("source").Add<SoundSource>();
};

TEST_F(Audio, VolumePitchAndTheMixerReachTheSpeakers) {
    AudioLoop::OpenRecorder();
    source.loop = true;
    source.mixerChannel = "SEVolume";
    source.Play();
    const Heard plain = Listen();
    const float full = Loudness(plain.left);
    EXPECT_GT(full, 0.1f);
    EXPECT_NEAR(PitchOf(plain.left), 440, 15);

    source.pitch = 2;
    source.volume = 0.5f;
    MainMixer().SetDecibels("SEVolume", -20);
    const Heard changed = Listen();
    // Half the volume times -20 dB, which is a factor of 0.1, leaves 0.05 of the first loudness.
    EXPECT_NEAR(Loudness(changed.left) / full, 0.05f, 0.005f);
    EXPECT_NEAR(PitchOf(changed.left), 880, 15);

    source.mute = true;
    EXPECT_LT(Loudness(Listen().left), 1e-4f);
    source.mute = false;
    EXPECT_GT(Loudness(Listen().left), 1e-3f);
    source.Object().SetActive(false);
    EXPECT_LT(Loudness(Listen().left), 1e-4f);
}

TEST_F(Audio, ASpatialSoundComesFromItsSideAndFadesWithDistance) {
    AudioLoop::OpenRecorder();
    // A yaw of 90 turns the camera from +z to face +x, which puts -z on its right.
    SceneObject& camera = SceneObject::Create("camera", {}, FromEuler(0, 90, 0));
    camera.tag = "MainCamera";
    camera.Add<Camera>();
    source.spatial = source.loop = true;
    source.Play();

    source.GetTransform().SetPosition({0, 0, -2});
    const Heard near = Listen();
    EXPECT_GT(Loudness(near.right), 3 * Loudness(near.left)) << "facing east, south is on the right";
    source.GetTransform().SetPosition({0, 0, -8});
    // Four times the distance, 8 against 2, leaves a quarter of the loudness.
    EXPECT_NEAR(Loudness(Listen().right) / Loudness(near.right), 0.25f, 0.02f);
    source.GetTransform().SetPosition({0, 0, -source.maxDistance});
    EXPECT_LT(Loudness(Listen().right), 1e-4f);
}

TEST_F(Audio, WithoutADeviceASoundStillTakesItsTimeEvenWhilePaused) {
    Clock::SetTimeScale(0);
    // At double pitch the one-second beep lasts 0.5 s, so it still plays after 0.45 s and has
    // ended by 0.6 s, although the time scale is 0.
    source.pitch = 2;
    source.Play();
    engine->RunFrame(2);  // A long frame before it begins is not taken off it.
    RunSeconds(0.45f);
    EXPECT_TRUE(source.IsPlaying());
    // A clone of a playing source starts out silent.
    EXPECT_FALSE(Clone(source.Object()).Get<SoundSource>()->IsPlaying());
    RunSeconds(0.15f);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.Play();
    RunSeconds(3);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(Audio, AOneShotCleansUpAfterItself) {
    // The count has to be taken before the sound is placed, as the test ends by comparing with it.
    // The beep lasts a second: at 0.9 s it must still play, and by 1.4 s its object must be gone.
    const int before = LiveObjectCount();
    PlaySoundAt(Beep(), {1, 2, 3});
    RunSeconds(0.9f);
    EXPECT_TRUE(FindAll<SoundSource>().back()->IsPlaying());
    RunSeconds(0.5f);
    EXPECT_EQ(LiveObjectCount(), before);
}

TEST(Synthesiser, TonesHaveTheirPitchAndFiltersTheirEffect) {
    for (const Wave wave : {Wave::Sine, Wave::Triangle, Wave::Square, Wave::Saw})
        EXPECT_NEAR(PitchOf(Synth().Add({.wave = wave, .pitch = {NoteHertz("F#5")}, .length = 1}).Finish()), 740, 2);
    EXPECT_THROW(NoteHertz("H2"), std::invalid_argument);

    // Gives the share of a 1000 Hz tone's loudness that is left after the filter. Dividing by the
    // same tone unfiltered makes the limits below independent of the default volume and envelope.
    const auto through = [](Filter::Kind kind, float hertz) {
        const Tone tone{.pitch = {1000}, .filter = {kind, {hertz}}};
        return Loudness(Synth().Add(tone).Finish()) / Loudness(Synth().Add({.pitch = {1000}}).Finish());
    };
    // Both cutoffs lie a factor of ten on the wrong side of the tone, so under 5% may remain. The
    // band pass is centred on the tone and must leave it as it was.
    EXPECT_LT(through(Filter::Kind::LowPass, 100), 0.05f);
    EXPECT_LT(through(Filter::Kind::HighPass, 10000), 0.05f);
    EXPECT_NEAR(through(Filter::Kind::BandPass, 1000), 1, 0.05f);
}

TEST(Sounds, KeepTheirSamplesToTheNearest16BitStepAndClipWhatIsBeyondFullScale) {
    const Samples made = Synth().Add({.wave = Wave::Saw, .pitch = {NoteHertz("C4")}, .length = 0.5f}).Finish();
    const Sound sound("saw", made);
    ASSERT_EQ(sound.samples.size(), made.size());
    float worst = 0;
    for (std::size_t i = 0; i < made.size(); ++i)
        worst = std::max(worst, std::abs(static_cast<float>(sound.samples[i]) / Sound::kFullScale - made[i]));
    EXPECT_LE(worst, 0.501f / Sound::kFullScale);  // Half a step, and what float division adds.
    EXPECT_FLOAT_EQ(sound.Seconds(), 0.5f);

    // Clipping is symmetrical: -2 becomes -32767, not the type's lowest value of -32768.
    EXPECT_EQ(Sound("loud", {2, -2, 0.5f, 0}).samples, (std::vector<std::int16_t>{32767, -32767, 16384, 0}));
}

TEST(Synthesiser, ALoudLoopNeitherClipsNorClicks) {
    // Volume 3 would go far beyond full scale if nothing held it back, and without attack or
    // release there is no fade to silence that would hide a jump at the ends.
    const Samples loop =
        Synth().Add({.pitch = {103}, .length = 1, .volume = 3, .attack = 0, .release = 0}).FinishLoop(0.13f);
    EXPECT_LE(std::ranges::max(loop), 1);
    // In a loop the last sample is followed by the first, so a large step between them would be
    // heard as a click.
    EXPECT_NEAR(loop.back(), loop.front(), 0.02f);
}

}  // namespace
}  // namespace kiramo
