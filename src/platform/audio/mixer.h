#pragma once

#include <map>
#include <string>
#include <string_view>

namespace kiramo {

/// Named volume controls. A SoundSource names the one it plays through. Each is at 0 dB until set.
class Mixer {
public:
    /// At or below this, a channel is silent.
    static constexpr float kSilentDecibels = -80;

    float Decibels(std::string_view channel) const;
    void SetDecibels(std::string channel, float decibels) { decibels_[std::move(channel)] = decibels; }
    /// What the channel multiplies a sound by.
    float Gain(std::string_view channel) const;

private:
    std::map<std::string, float, std::less<>> decibels_;
};

Mixer& MainMixer();

}  // namespace kiramo
