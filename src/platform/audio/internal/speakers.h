#pragma once

#include <map>
#include <memory>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>

#include "platform/audio/sound.h"
#include "platform/math/math.h"

namespace kiramo {

/// One sound as it is to be heard now.
struct Voice {
    int take = 0;
    SoundPtr sound;
    float seconds = 0;  ///< Where in the sound to come in.
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    Vec3 direction{};  ///< From the listener, in its own axes; zero for a sound from nowhere.
};

/// The OpenAL end.
class Speakers {
public:
    /// Null when there is no sound device.
    static std::unique_ptr<Speakers> OpenDevice();
    /// Speakers whose output goes to Record.
    static std::unique_ptr<Speakers> OpenRecorder();
    ~Speakers();

    /// Starts, adjusts and stops sounds until these are the ones heard.
    void Play(const std::vector<Voice>& voices);
    /// The next `seconds` of a recorder's output, as left and right.
    std::vector<Vec2> Record(float seconds);

private:
    struct Channel {
        ALuint source = 0;
        SoundPtr sound;  ///< Holds the buffer for as long as the source uses it.
    };

    static std::unique_ptr<Speakers> Open(ALCdevice* device, const ALCint* attributes);
    Speakers(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
    ALuint BufferOf(const SoundPtr& sound);
    void Start(const Voice& voice);
    static void Adjust(ALuint source, const Voice& voice);

    ALCdevice* device_;
    ALCcontext* context_;
    std::map<int, Channel> channels_;  ///< By take.
    std::map<std::weak_ptr<const Sound>, ALuint, std::owner_less<>> buffers_;
};

}  // namespace kiramo
