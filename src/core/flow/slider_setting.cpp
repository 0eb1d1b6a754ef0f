/*
 * Carries slider values to the mixer by two routes. SliderSetting's handlers share SetLevel, which
 * clamps a linear value, converts it to decibels and records it in the sound manager; Volume's
 * handlers pass on decibels unchanged and leave the recorded levels alone.
 */
#include "core/flow/slider_setting.h"

#include <algorithm>
#include <cmath>

#include "core/sound/sound_manager.h"

namespace kiramo {

namespace {
/// From silence at 0 to full at 1.
void SetLevel(const char* channel, float SoundVolume::*level, float vl) {
    // A value of 1.3 counts as 1 and -0.2 as 0, so the conversion and the recorded level both stay
    // within range.
    const float v = std::clamp(vl, 0.0f, 1.0f);
    const Ref<SoundManager> sound = SoundManager::Instance();
    sound->m_AudioMixer.SetDecibels(channel, SoundManager::LevelDecibels(v));
    // The linear level is recorded, not the decibels, because the title screen sets its sliders
    // from it.
    sound->volume.*level = v;
}
}  // namespace

void SliderSetting::OnSlideBGM(float vl) {
    SetLevel(SoundManager::kMusicChannel, &SoundVolume::bgm, vl);
}

void SliderSetting::OnSlideSE(float vl) {
    SetLevel(SoundManager::kEffectsChannel, &SoundVolume::se, vl);
}

void SliderSetting::OnSlideVoice(float vl) {
    SetLevel(SoundManager::kVoicesChannel, &SoundVolume::voice, vl);
}

}  // namespace kiramo

namespace kiramo {

void Volume::ChangeBGMVolume(float vol) {
    SoundManager::Instance()->m_AudioMixer.SetDecibels("BGMVolume", vol);
}

void Volume::ChangeSEVolume(float vol) {
    SoundManager::Instance()->m_AudioMixer.SetDecibels("SSEVolume", vol);
}

void Volume::ChangeVoiceVolume(float vol) {
    SoundManager::Instance()->m_AudioMixer.SetDecibels("VoiceVolume", vol);
}

}  // namespace kiramo
