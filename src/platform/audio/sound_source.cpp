/*
 * Starts and stops a source by filling or emptying its playback, which SoundStage moves on.
 */
#include "platform/audio/sound_source.h"

#include "platform/audio/internal/sound_stage.h"
#include "platform/scene/scene_object.h"
#include "platform/system/per_run.h"

namespace kiramo {

void SoundSource::Play() {
    // Comes before the checks, so a Play that cannot start still ends the old sound.
    Stop();
    if (sound && !sound->samples.empty() && IsRunning()) Service<SoundStage>().Start(*this);
}

void SoundSource::Stop() {
    playback_->sound.reset();
}

void SoundSource::OnEnable() {
    if (playOnEnable) Play();
}

void PlaySoundAt(const SoundPtr& sound, const Vec3& point, float volume) {
    if (!sound) return;
    // OnEnable must not come before the fields below are set, or nothing would play.
    const Assembly untilSetUp;
    SceneObject& object = SceneObject::Create("One-shot sound", point);
    SoundSource& source = object.Add<SoundSource>();
    source.sound = sound;
    source.volume = volume;
    source.spatial = source.playOnEnable = true;
    constexpr float kLingerSeconds = 0.2f;
    // Time counts only from the first update after the start, so the sound outlasts its bare
    // length slightly.
    Destroy(object, sound->Seconds() + kLingerSeconds);
}

}  // namespace kiramo
