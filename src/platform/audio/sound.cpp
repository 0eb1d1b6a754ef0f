/*
 * Stores sounds as 16-bit samples and keeps a per-run register of how to make them. Register only
 * files the maker under its path. Find runs it on first request and keeps the result, and InFolder
 * goes through Find for each match.
 */
#include "platform/audio/sound.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <utility>

#include "platform/system/per_run.h"

namespace kiramo {

Sound::Sound(std::string name, const Samples& samples) : name(std::move(name)), samples(samples.size()) {
    // Clamping comes first, since a larger value would not fit 16 bits. A sample of 0.5 becomes
    // 16384.
    std::ranges::transform(samples, this->samples.begin(), [](float sample) {
        return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * kFullScale));
    });
}

}  // namespace kiramo

namespace kiramo::Sounds {

namespace {
struct Entry {
    std::function<Samples()> make;
    SoundPtr sound;
};
PerRun<std::map<std::string, Entry, std::less<>>> entries;
}  // namespace

void Register(std::string path, std::function<Samples()> make) {
    // A path already taken keeps its first maker.
    if (!entries->emplace(path, Entry{std::move(make), {}}).second)
        throw std::logic_error("the sound \"" + path + "\" is registered twice");
}

SoundPtr Find(std::string_view path) {
    const auto found = entries->find(path);
    if (found == entries->end()) return {};
    auto& [make, sound] = found->second;
    // Later requests share this one sound. A path without a slash is its own name, as npos + 1
    // wraps to 0.
    if (!sound) sound = std::make_shared<Sound>(Sound{std::string(path.substr(path.rfind('/') + 1)), make()});
    return sound;
}

std::vector<SoundPtr> InFolder(std::string_view folder) {
    // The slash keeps "Music2/theme" out of the folder "Music".
    const std::string prefix = std::string(folder) + '/';
    std::vector<SoundPtr> sounds;
    for (const auto& [path, entry] : *entries)
        if (path.starts_with(prefix)) sounds.push_back(Find(path));
    return sounds;
}

}  // namespace kiramo::Sounds
