#pragma once

#include <string>

#include "platform/audio/sound.h"
#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace kiramo {

/// Plays one sound at a time, in real time: pausing the game does not hold it. The fields may be changed while it
/// plays. Whether it is playing is the same with a sound device and without.
class SoundSource : public Component {
public:
    static constexpr RunOrder kRunOrder = RunOrder::Platform;

    SoundPtr sound;  ///< Taken up by the next Play.
    float volume = 1;
    float pitch = 1;  ///< 2 is twice as fast and an octave up. The sign is ignored.
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    std::string mixerChannel;  ///< None when empty.

    /// Heard from where the object is, by the main camera: at full volume within `minDistance`, fading with distance
    /// and silent from `maxDistance` on.
    bool spatial = false;
    float minDistance = 2;
    float maxDistance = 60;

    /// From the start. Does nothing while the source is not running.
    void Play();
    void Stop();
    bool IsPlaying() const { return playback_->sound != nullptr; }

    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    friend class SoundStage;

    struct Playback {
        SoundPtr sound;
        float seconds = 0;
        int take = 0;  ///< Tells one Play from the next.
        bool begun = false;
    };
    NotCloned<Playback> playback_;
};

/// Plays a sound once at a point in the world, from a source of its own. Does nothing for an empty sound.
void PlaySoundAt(const SoundPtr& sound, const Vec3& point, float volume = 1);

}  // namespace kiramo
