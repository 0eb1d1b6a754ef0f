#pragma once

#include "platform/scene/component.h"

namespace kiramo {

/// The three volume sliders: each sets its level on the mixer, in decibels, and in the sound manager.
class SliderSetting : public Component {
public:
    void OnSlideBGM(float vl);
    void OnSlideSE(float vl);
    void OnSlideVoice(float vl);
};

}  // namespace kiramo

namespace kiramo {

/// Sets the sound manager's mixer channels for music, effects and voices to a level in decibels, as given.
class Volume : public Component {
public:
    void ChangeBGMVolume(float vol);
    void ChangeSEVolume(float vol);
    void ChangeVoiceVolume(float vol);
};

}  // namespace kiramo
