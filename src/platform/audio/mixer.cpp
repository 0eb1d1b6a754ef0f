/*
 * Looks up a channel's decibels, 0 for an unknown name, and turns them into a factor.
 */
#include "platform/audio/mixer.h"

#include <cmath>

#include "platform/system/per_run.h"

namespace kiramo {

float Mixer::Decibels(std::string_view channel) const {
    const auto found = decibels_.find(channel);
    return found != decibels_.end() ? found->second : 0;
}

float Mixer::Gain(std::string_view channel) const {
    const float decibels = Decibels(channel);
    // 0 dB gives 1, -20 dB gives 0.1, and the floor gives exact silence.
    return decibels <= kSilentDecibels ? 0 : std::pow(10.0f, decibels / 20);
}

Mixer& MainMixer() {
    return Service<Mixer>();
}

}  // namespace kiramo
