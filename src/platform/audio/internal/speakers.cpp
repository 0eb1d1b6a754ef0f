/*
 * Makes OpenAL's sources match a list of voices. Play compares the takes it already has with those
 * wanted: it deletes the missing, adjusts the known and starts the new. Sources belong to takes,
 * while buffers belong to sounds and are shared by the takes that play them. The device and its
 * context are owned here from Open to the destructor.
 */
#include "platform/audio/internal/speakers.h"

#include <algorithm>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace kiramo {

std::unique_ptr<Speakers> Speakers::OpenDevice() {
    return Open(alcOpenDevice(nullptr), nullptr);
}

std::unique_ptr<Speakers> Speakers::OpenRecorder() {
    // The list is pairs of name and value, ended by a zero. Stereo floats match the Vec2 frames
    // that Record fills.
    const ALCint format[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kSampleRate, 0};
    return Open(alcLoopbackOpenDeviceSOFT(nullptr), format);
}

// Takes over the device: it is closed here if no context can be made for it, and by the destructor
// otherwise.
std::unique_ptr<Speakers> Speakers::Open(ALCdevice* device, const ALCint* attributes) {
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    // Voices arrive with distance already in their gain, so OpenAL must not fade them a second
    // time.
    alDistanceModel(AL_NONE);
    return std::unique_ptr<Speakers>(new Speakers(device, context));
}

Speakers::~Speakers() {
    // Sources go before buffers, because OpenAL refuses to delete a buffer that a source still
    // uses. Both need the context current, so it is released only afterwards.
    for (const auto& [take, channel] : channels_) alDeleteSources(1, &channel.source);
    for (const auto& [sound, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

void Speakers::Play(const std::vector<Voice>& voices) {
    // Erasing a channel also lets go of its sound, so this comes before the search for expired
    // buffers.
    std::erase_if(channels_, [&](const auto& entry) {
        const bool over = std::ranges::find(voices, entry.first, &Voice::take) == voices.end();
        if (over) alDeleteSources(1, &entry.second.source);
        return over;
    });
    std::erase_if(buffers_, [](const auto& entry) {
        if (entry.first.expired()) alDeleteBuffers(1, &entry.second);
        return entry.first.expired();
    });
    for (const Voice& voice : voices) {
        // A known take is never moved to voice.seconds: OpenAL keeps its own position once
        // started.
        if (const auto channel = channels_.find(voice.take); channel != channels_.end())
            Adjust(channel->second.source, voice);
        else
            Start(voice);
    }
}

void Speakers::Start(const Voice& voice) {
    ALuint source = 0;
    alGenSources(1, &source);
    // No channel is recorded, so the next Play tries again with the time the voice has reached by
    // then.
    if (source == 0) return;  // Every source is in use: this voice comes in when one is free.
    channels_[voice.take] = {source, voice.sound};
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(voice.sound)));
    // Positions count from the listener, which is what a voice's direction holds.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(source, AL_SEC_OFFSET, voice.seconds);
    // Set before playing, so that the first samples already have the right loudness and direction.
    Adjust(source, voice);
    alSourcePlay(source);
}

void Speakers::Adjust(ALuint source, const Voice& voice) {
    alSourcef(source, AL_GAIN, voice.gain);
    alSourcef(source, AL_PITCH, voice.pitch);
    alSourcei(source, AL_LOOPING, voice.loop);
    // OpenAL's listener faces -z.
    alSource3f(source, AL_POSITION, voice.direction.x, voice.direction.y, -voice.direction.z);
}

ALuint Speakers::BufferOf(const SoundPtr& sound) {
    // A new entry starts at 0, which is never a real buffer's name. Keys compare by owner, so an
    // expired sound keeps its place in the map and a new sound at the same address is not mistaken
    // for it.
    ALuint& buffer = buffers_[sound];
    if (buffer == 0) {
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO16, sound->samples.data(),
                     static_cast<ALsizei>(sound->samples.size() * sizeof(std::int16_t)), kSampleRate);
    }
    return buffer;
}

std::vector<Vec2> Speakers::Record(float seconds) {
    // One Vec2 is one frame: half a second makes 22050 of them, and the render call counts frames,
    // not floats.
    std::vector<Vec2> frames(RoundToInt(seconds * kSampleRate));
    alcRenderSamplesSOFT(device_, frames.data(), static_cast<ALCsizei>(frames.size()));
    return frames;
}

}  // namespace kiramo
