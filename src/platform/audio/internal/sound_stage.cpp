/*
 * Advances the playback of each started source and turns what is audible into voices for the
 * speakers. Start puts a source on the list under a new take number. Update moves its time on,
 * drops it once it has stopped or gone, and then sends the voices. Time is kept here and not read
 * back from the speakers, so sounds end alike without a device.
 */
#include "platform/audio/internal/sound_stage.h"

#include <algorithm>

#include "platform/audio/mixer.h"
#include "platform/render/camera.h"
#include "platform/scene/clock.h"
#include "platform/scene/transform.h"

namespace kiramo {

namespace {
/// The outer share of a source's range, over which what is left of its sound fades to nothing.
constexpr float kFadeShare = 0.25f;

// Full within minDistance, then falling as one over the distance. With the default 2 and 60, the
// extra fade begins at 60 * 0.75 = 45: a source at 30 has 2 / 30, and one at 52.5 has half of 2 /
// 52.5.
float DistanceGain(const SoundSource& source, float distance) {
    if (distance <= source.minDistance) return 1;
    return source.minDistance / distance *
           Fraction(source.maxDistance, source.maxDistance * (1 - kFadeShare), distance);
}
}  // namespace

// The new take makes the speakers begin afresh even when the same sound is restarted.
void SoundStage::Start(SoundSource& source) {
    *source.playback_ = {source.sound, 0, ++takes_};
    // A source stopped and replayed between updates is still listed. A second entry would advance
    // its time twice per update.
    if (std::ranges::find(playing_, Ref(source)) == playing_.end()) playing_.push_back(source);
}

void SoundStage::Update() {
    std::erase_if(playing_, [](const Ref<SoundSource>& source) {
        if (!source || !source->IsPlaying()) return true;
        SoundSource::Playback& playback = *source->playback_;
        // The time before its first frame at the speakers is not the sound's.
        if (std::exchange(playback.begun, true)) playback.seconds += Clock::RealDelta() * std::abs(source->pitch);
        // Wrapping comes before the end test, so a looping sound is not stopped for reaching its
        // end.
        if (source->loop) playback.seconds = Wrap(playback.seconds, playback.sound->Seconds());
        if (playback.seconds >= playback.sound->Seconds()) source->Stop();
        // Asked again because Stop may just have emptied the playback.
        return !source->IsPlaying();
    });
    if (speakers) speakers->Play(AudibleVoices());
}

std::vector<Voice> SoundStage::AudibleVoices() const {
    std::vector<Voice> voices;
    const Ref<Camera> listener = Camera::Main();
    for (const Ref<SoundSource>& source : playing_) {
        const SoundSource::Playback& playback = *source->playback_;
        Voice voice{.take = playback.take,
                    .sound = playback.sound,
                    .seconds = playback.seconds,
                    .gain = source->mute ? 0 : Clamp01(source->volume) * MainMixer().Gain(source->mixerChannel),
                    .pitch = std::abs(source->pitch),
                    .loop = source->loop};
        // Without a main camera, a spatial source is heard like a flat one, with no fading and no
        // direction.
        if (source->spatial && listener) {
            const Transform& ears = listener->GetTransform();
            const Vec3 offset = ears.DirectionToLocal(source->GetTransform().Position() - ears.Position());
            voice.gain *= DistanceGain(*source, glm::length(offset));
            voice.direction = Normalized(offset);
        }
        // A voice left out loses its place at the speakers, but its time runs on here. When it is
        // audible again it comes in at the point it has reached.
        if (voice.gain > 0 && voice.pitch > 0) voices.push_back(std::move(voice));
    }
    return voices;
}

}  // namespace kiramo
