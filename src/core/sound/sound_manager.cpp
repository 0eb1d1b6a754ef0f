/*
 * Plays effects and voices through two banks, each with its own clips, sources and queue. A name
 * becomes a clip index, Request queues the index, and OnFrame starts the oldest one of each bank
 * after copying the volumes to the sources. OnWake has to come first, since it creates the sources
 * that the other methods use unchecked. Saving and loading walk one table of levels, and loading
 * also sets the mixer.
 */
#include "core/sound/sound_manager.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "platform/storage/save_store.h"

namespace kiramo {

namespace {
// PlaySe drops these when asked by name; the index and loop calls do not look here.
constexpr std::string_view kIgnoredEffects[] = {"RobotNaki", "sen_ge_teubou_naguru01"};

constexpr std::pair<const char*, float SoundVolume::*> kSavedLevels[] = {
    {"VolumeBGM", &SoundVolume::bgm}, {"VolumeSE", &SoundVolume::se}, {"VolumeVoice", &SoundVolume::voice}};
constexpr std::pair<const char*, float SoundVolume::*> kChannelLevels[] = {
    {SoundManager::kMusicChannel, &SoundVolume::bgm},
    {SoundManager::kEffectsChannel, &SoundVolume::se},
    {SoundManager::kVoicesChannel, &SoundVolume::voice}};
}  // namespace

float SoundManager::LevelDecibels(float level) {
    // Clamped first, so 1.5 gives 0 decibels just as 1 does; a level of 0.5 lies halfway between
    // kSilentDecibels and 0.
    return std::lerp(Mixer::kSilentDecibels, 0.0f, std::clamp(level, 0.0f, 1.0f));
}

void SoundManager::OnWake() {
    LogON = true;
    Log::SetEnabled(true);
    // A second copy leaves before it has any sources, so it is disabled to keep OnFrame from
    // reaching for them.
    if (DestroyIfSecondCopy()) return SetEnabled(false);

    bgmSource = Object().Add<SoundSource>();
    bgmSource->loop = true;
    bgmSource->mixerChannel = kMusicChannel;
    se.SetUp(Object(), "Sound_SE", kEffectsChannel);
    voice.SetUp(Object(), "Sound_VOICE", kVoicesChannel);
}

void SoundManager::OnFirstFrame() {
    KeepAcrossScenes(Object());
}

void SoundManager::OnFrame() {
    bgmSource->mute = volume.mute;
    bgmSource->volume = volume.bgm;
    for (const Ref<SoundSource>& source : se.sources) {
        source->mute = volume.mute;
        source->volume = volume.se;
    }
    for (const Ref<SoundSource>& source : voice.sources) source->volume = volume.voice;

    se.StartOldestRequest();
    voice.StartOldestRequest();
}

void SoundManager::PlaySe(std::string_view name) {
    if (std::ranges::count(kIgnoredEffects, name) == 0) PlaySe(GetSeIndex(name));
}

void SoundManager::StopBgm() {
    bgmSource->Stop();
    bgmSource->sound.reset();
}

SaveStore::Writing SoundManager::SaveVolumeAll() const {
    SaveStore::Writing writing = SaveStore::TransactionInBackground([this] {
        for (const auto& [key, level] : kSavedLevels) SaveStore::Save(key, volume.*level);
    });
    writing.IfNotWritten([] { Log::Error("The volumes could not be saved."); });
    // Logged as the write is handed over, not when it is done.
    Log::Info(fmt::format("Save Volumebgm {}", volume.bgm));
    return writing;
}

void SoundManager::LoadVolumeAll() {
    for (const auto& [key, level] : kSavedLevels) SaveStore::LoadInto(key, volume.*level);
    for (const auto& [channel, level] : kChannelLevels) m_AudioMixer.SetDecibels(channel, LevelDecibels(volume.*level));
    Log::Info(fmt::format("Load Volumebgm {}", volume.bgm));
}

void SoundManager::Bank::SetUp(SceneObject& object, std::string_view folder, const char* channel) {
    for (Ref<SoundSource>& source : sources) {
        source = object.Add<SoundSource>();
        source->mixerChannel = channel;
    }
    clips = Sounds::InFolder(folder);
    // An index is the clip's place in clips; if two clips share a name, the later one takes it.
    for (int index = 0; index < std::ssize(clips); ++index) indexes[clips[index]->name] = index;
}

int SoundManager::Bank::IndexOf(std::string_view name) const {
    const auto found = indexes.find(name);
    return found != indexes.end() ? found->second : -1;
}

void SoundManager::Bank::Request(int index) {
    // IndexOf's -1 for an unknown name ends here; an index past the end is caught in Start.
    if (index >= 0 && std::ranges::count(requestQueue, index) == 0) requestQueue.push_back(index);
}

void SoundManager::Bank::StartOldestRequest() {
    if (requestQueue.empty()) return;
    Start(requestQueue.front(), false);
    requestQueue.pop_front();
}

void SoundManager::Bank::Start(int index, bool loop) {
    if (index < 0 || index >= std::ssize(clips)) return;
    const auto idle =
        std::ranges::find_if(sources, [](const Ref<SoundSource>& source) { return !source->IsPlaying(); });
    if (idle == sources.end()) return;
    SoundSource& source = **idle;
    // A one-shot leaves the flag alone; Stop is what clears it.
    source.loop |= loop;
    source.sound = clips[index];
    source.Play();
}

void SoundManager::Bank::Stop() {
    requestQueue.clear();
    for (const Ref<SoundSource>& source : sources) {
        source->loop = false;
        source->Stop();
        source->sound.reset();
    }
}

}  // namespace kiramo
