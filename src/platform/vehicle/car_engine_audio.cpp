/*
 * Runs a looping sound while enabled and sets its pitch and volume in each frame from the
 * controller's speed and throttle. Without a source or a controller, the frame changes nothing.
 */
#include "platform/vehicle/car_engine_audio.h"

#include <cmath>

#include "platform/audio/sound_source.h"
#include "platform/scene/scene_object.h"
#include "platform/vehicle/car_controller.h"

namespace kiramo {

void CarEngineAudio::OnWake() {
    controller_ = Object().GetInParents<CarController>();
    if (!source) source = Object().Get<SoundSource>();
}

float CarEngineAudio::PitchFor(float speed, float throttle) const {
    const float top = controller_ ? std::max(controller_->topSpeed, 1.0f) : 45.0f;
    // Revving adds a little, as if the engine ran ahead of the wheels.
    const float revs = Clamp01(std::abs(speed) / top) + 0.08f * std::abs(throttle);
    // Full throttle at top speed makes revs 1.08, so the result is capped at `topPitch`. Standing
    // still, full throttle gives 0.08 of the way up from idle.
    return std::min(Lerp(idlePitch, topPitch, revs), topPitch);
}

void CarEngineAudio::OnEnable() {
    if (!source) return;
    source->loop = true;
    if (!source->IsPlaying()) source->Play();
}

void CarEngineAudio::OnDisable() {
    if (source) source->Stop();
}

void CarEngineAudio::OnFrame() {
    if (!source || !controller_) return;
    source->pitch = PitchFor(controller_->Speed(), controller_->throttle);
    source->volume = Lerp(idleVolume, fullVolume, std::abs(controller_->throttle));
}

}  // namespace kiramo
