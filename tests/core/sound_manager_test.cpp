/*
 * Asks a sound manager for effects, voices, loops and music, runs frames, and checks which sources
 * are playing and at what level and channel. Effects and voices are requested first and heard
 * after a frame has run, while a loop starts within the call. Busy and Playing search the whole
 * scene for sources, so they see whatever the manager started without knowing how it keeps them.
 * The clips are one second long, which is what the waiting times in the tests are measured
 * against.
 */
#include "core/sound/sound_manager.h"

#include "platform/audio/mixer.h"
#include "platform/scene/clock.h"
#include "platform/scene/scenes.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class SoundRequests : public EngineTest {
protected:
    SoundRequests() {
        const auto oneSecond = [] { return Samples(kSampleRate); };
        // Nine digits make one effect more than the manager keeps waiting. RobotNaki has a clip
        // like the others, so its silence in a later test is not due to a missing sound.
        for (const char* name : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "buis", "RobotNaki"})
            Sounds::Register(std::string("Sound_SE/") + name, oneSecond);
        Sounds::Register("Sound_VOICE/scream", oneSecond);
        manager = SceneObject::Create("SoundManager").Add<SoundManager>();
    }

    // Sources that have finished are dropped and the rest keep the order of FindAll. The tests
    // rely on that order when they take the effect as the first and the voice as the second.
    std::vector<Ref<SoundSource>> Busy() {
        std::vector<Ref<SoundSource>> sources = FindAll<SoundSource>();
        std::erase_if(sources, [](const Ref<SoundSource>& source) { return !source->IsPlaying(); });
        return sources;
    }
    std::vector<std::string> Playing() {
        std::vector<std::string> names;
        for (const Ref<SoundSource>& source : Busy()) names.push_back(source->sound->name);
        return names;
    }

    Ref<SoundManager> manager;
};

TEST_F(SoundRequests, ARepeatedRequestPlaysOnceButAPlayingSoundCanBeAskedForAgain) {
    // With game time stopped, requests must still be served.
    Clock::SetTimeScale(0);
    // Three equal requests made before a frame count as one. Once the sound has started, asking
    // again adds a second source beside the first.
    for (int i = 0; i < 3; ++i) manager->PlaySe("buis");
    RunFrames(3);
    EXPECT_THAT(Playing(), ElementsAre("buis"));
    manager->PlaySe("buis");
    RunFrames();
    EXPECT_THAT(Playing(), ElementsAre("buis", "buis"));
}

TEST_F(SoundRequests, OneEffectAndOneVoiceStartInAFrameAndTheNinthEffectIsLost) {
    // Of nine requests in one frame "0" to "7" are kept and "8" is dropped. One effect starts per
    // frame, so ten more frames are enough for the seven still waiting.
    for (int i = 0; i < 9; ++i) manager->PlaySe(std::to_string(i));
    manager->PlayVoice("scream");
    RunFrames();
    EXPECT_THAT(Playing(), ElementsAre("0", "scream"));
    RunFrames(10);
    EXPECT_THAT(Playing(), ElementsAre("0", "1", "2", "3", "4", "5", "6", "7", "scream"));
    RunSeconds(1);
    EXPECT_THAT(Playing(), IsEmpty());
}

TEST_F(SoundRequests, UnknownAndIgnoredNamesPlayNothingAndHoldNothingUp) {
    // The playable name comes last and is heard after a single frame, so the names before it do
    // not use up that frame's turn. "scream" is registered only as a voice and is therefore
    // unknown as an effect.
    for (const char* name : {"RobotNaki", "no such clip", "scream", "buis"}) manager->PlaySe(name);
    manager->PlayVoice(99);
    manager->PlayBgm("bgm_95964s");
    RunFrames();
    EXPECT_THAT(Playing(), ElementsAre("buis"));
}

TEST_F(SoundRequests, ALoopStartsAtOnceAndStopSeEndsItAndTheQueue) {
    // No frame runs before the first check, and three seconds outlast the one-second clip, so the
    // sound must be repeating.
    manager->PlaySeLoop("1");
    EXPECT_THAT(Playing(), ElementsAre("1"));
    RunSeconds(3);
    EXPECT_THAT(Playing(), ElementsAre("1"));

    // "2" is still waiting when StopSe comes and is lost with the loop; "3" is asked for
    // afterwards and plays. It ends after its second, so the looping does not carry over to it.
    manager->PlaySe("2");
    manager->StopSe();
    manager->PlaySe("3");
    RunFrames(2);
    EXPECT_THAT(Playing(), ElementsAre("3"));
    RunSeconds(1.2f);
    EXPECT_THAT(Playing(), IsEmpty());
}

TEST_F(SoundRequests, LevelsReachTheSourcesAndAreSavedWithoutTheMute) {
    manager->LoadVolumeAll();
    EXPECT_EQ(manager->volume.bgm, 0.7f);
    manager->volume = {.bgm = 0.1f, .se = 0.2f, .voice = 0.3f, .mute = true};
    manager->PlaySe("buis");
    manager->PlayVoice("scream");
    RunFrames();
    ASSERT_THAT(Busy(), SizeIs(2));
    // The mute reaches the effect but not the voice.
    EXPECT_EQ(std::pair(Busy()[0]->volume, Busy()[0]->mute), std::pair(0.2f, true));
    EXPECT_EQ(std::pair(Busy()[1]->volume, Busy()[1]->mute), std::pair(0.3f, false));

    // Saved while muted, the levels come back after the restart but the mute does not.
    EXPECT_TRUE(manager->SaveVolumeAll().Written());
    Restart();
    manager = SceneObject::Create("SoundManager").Add<SoundManager>();
    manager->LoadVolumeAll();
    const auto [bgm, se, voice, mute] = manager->volume;
    EXPECT_EQ(std::tuple(bgm, se, voice, mute), std::tuple(0.1f, 0.2f, 0.3f, false));
}

TEST_F(SoundRequests, EffectsAndVoicesPlayThroughTheChannelsOfTheirSlidersAsLoaded) {
    manager->volume = {.bgm = 1, .se = 0.5f, .voice = 0.25f};
    ASSERT_TRUE(manager->SaveVolumeAll().Written());
    manager->volume = {};
    // The levels are reset first, so the decibels below can come only from loading. They all fit
    // 80 × (level − 1): 0.5 gives -40, 0.25 gives -60 and 1 gives 0.
    manager->LoadVolumeAll();
    // Loaded, the levels sound as they did when the sliders set them.
    EXPECT_FLOAT_EQ(MainMixer().Decibels(SoundManager::kEffectsChannel), -40);
    EXPECT_FLOAT_EQ(MainMixer().Decibels(SoundManager::kVoicesChannel), -60);
    EXPECT_FLOAT_EQ(MainMixer().Decibels(SoundManager::kMusicChannel), 0);
    manager->PlaySe("buis");
    manager->PlayVoice("scream");
    RunFrames();
    ASSERT_THAT(Busy(), SizeIs(2));
    EXPECT_EQ(Busy()[0]->mixerChannel, SoundManager::kEffectsChannel);
    EXPECT_EQ(Busy()[1]->mixerChannel, SoundManager::kVoicesChannel);
}

TEST_F(SoundRequests, TheFirstManagerOutlivesScenesAndASecondRemovesItself) {
    Scenes::Register("title", [] { SceneObject::Create("copy").Add<SoundManager>(); });
    Scenes::Load("title");
    RunFrames(3);
    EXPECT_THAT(FindAll<SoundManager>(), ElementsAre(manager));
    // The surplus manager removes its component only; the object it was added to stays.
    EXPECT_THAT(FindByName("copy")->GetAll<Component>(), IsEmpty());
}

}  // namespace
}  // namespace kiramo
