#pragma once

#include <array>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/sound/sound_volume.h"
#include "core/utilities/scene_singleton.h"
#include "platform/audio/mixer.h"
#include "platform/audio/sound_source.h"
#include "platform/storage/save_store.h"

namespace kiramo {

/// Plays the game's effects ("Se") and voices by name. Requests are queued, and one of each kind starts in a frame; one
/// that is already waiting is not queued again, and one that finds all its sources busy is lost. An unknown name or
/// index plays nothing. It lives from before the first scene to the end, and works while the game is paused.
class SoundManager : public SceneSingleton<SoundManager> {
public:
    static constexpr int cNumChannel = 8;
    /// The mixer's channels that the music, effect and voice sources play through, and that the sliders set.
    static constexpr const char* kMusicChannel = "BGMVolume";
    static constexpr const char* kEffectsChannel = "SEVolume";
    static constexpr const char* kVoicesChannel = "VoiceVolume";

    /// A slider's level from 0 to 1 as its channel's volume: silent at 0, full at 1, and a straight line of decibels
    /// between.
    static float LevelDecibels(float level);

    Mixer& m_AudioMixer = MainMixer();  ///< The volume sliders write to it.
    SoundVolume volume;                 ///< Reaches the sources in the next frame.
    bool LogON = false;                 ///< The developer tools show their display only while this is set.

    void PlaySe(std::string_view name);
    void PlaySe(int index) { se.Request(index); }
    /// Starts at once and repeats until StopSe.
    void PlaySeLoop(std::string_view name) { PlaySeLoop(GetSeIndex(name)); }
    void PlaySeLoop(int index) { se.Start(index, true); }
    void StopSe() { se.Stop(); }
    void ClearAllSeRequest() { se.requestQueue.clear(); }

    void PlayVoice(std::string_view name) { PlayVoice(GetVoiceIndex(name)); }
    void PlayVoice(int index) { voice.Request(index); }
    void StopVoice() { voice.Stop(); }
    void ClearAllVoiceRequest() { voice.requestQueue.clear(); }

    /// -1 for a name without a clip.
    int GetSeIndex(std::string_view name) const { return se.IndexOf(name); }
    int GetVoiceIndex(std::string_view name) const { return voice.IndexOf(name); }
    int GetBgmIndex(std::string_view /*name*/) const { return -1; }

    // The game has no music: it chooses some, but asking for it has no effect.
    void PlayBgm(std::string_view /*name*/) {}
    void PlayBgm(int /*index*/) {}
    void PauseBgm(std::string_view /*name*/) {}
    void PauseBgm(int /*index*/) {}
    void ResumeBgm(std::string_view /*name*/) {}
    void ResumeBgm(int /*index*/) {}
    void StopBgm();

    /// Writes the levels on a thread of its own (see SaveStore::Writing).
    SaveStore::Writing SaveVolumeAll() const;
    /// A level that was never saved stays as it is. The mixer's channels then stand as the sliders would set them for
    /// the levels, so that a level sounds the same whether it was set in this run or loaded.
    void LoadVolumeAll();

    void DebugLogStart() { LogON = true; }

    void OnWake() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    /// The clips, sources and waiting requests of one kind of sound.
    struct Bank {
        std::vector<SoundPtr> clips;
        std::map<std::string, int, std::less<>> indexes;
        std::array<Ref<SoundSource>, cNumChannel> sources;
        std::deque<int> requestQueue;

        void SetUp(SceneObject& object, std::string_view folder, const char* channel);
        int IndexOf(std::string_view name) const;
        void Request(int index);
        void StartOldestRequest();
        void Start(int index, bool loop);
        void Stop();
    };

    Ref<SoundSource> bgmSource;
    Bank se;
    Bank voice;
};

}  // namespace kiramo
