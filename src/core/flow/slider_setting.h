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
