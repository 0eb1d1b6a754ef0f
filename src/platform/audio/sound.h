#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kiramo {

inline constexpr int kSampleRate = 44100;

/// One channel of samples, each from -1 to 1.
using Samples = std::vector<float>;

/// A sound ready to play. Its samples are kept as 16-bit steps, half the memory of floats and finer than anyone hears;
/// the speakers take them as they are.
struct Sound {
    /// Samples beyond -1 to 1 are clipped.
    Sound(std::string name, const Samples& samples);

    std::string name;
    std::vector<std::int16_t> samples;

    float Seconds() const { return static_cast<float>(samples.size()) / kSampleRate; }

    /// The step that a sample of 1 is kept as.
    static constexpr float kFullScale = 32767;
};

using SoundPtr = std::shared_ptr<const Sound>;

/// Sounds by a path such as "Sound_SE/buis", whose last piece is the sound's name.
namespace Sounds {

/// `make` runs when the sound is first asked for.
void Register(std::string path, std::function<Samples()> make);
/// Empty for an unknown path.
SoundPtr Find(std::string_view path);
/// Every sound in the folder or below it, in the order of their paths.
std::vector<SoundPtr> InFolder(std::string_view folder);

}  // namespace Sounds
}  // namespace kiramo
