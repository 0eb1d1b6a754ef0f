#pragma once

#include "platform/scene/component.h"

namespace kiramo {

class CarController;
class SoundSource;

/// The engine's note: a looping sound on the car whose pitch climbs with the car's speed, and which the throttle
/// makes louder. It plays while the component is enabled.
class CarEngineAudio : public Component {
public:
    Ref<SoundSource> source;  ///< The car's own when empty.
    float idlePitch = 0.6f;
    float topPitch = 2;  ///< At the controller's top speed.
    float idleVolume = 0.35f;
    float fullVolume = 0.8f;

    /// The pitch for a speed in metres a second and a throttle of -1 to 1.
    float PitchFor(float speed, float throttle) const;

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    Ref<CarController> controller_;
};

}  // namespace kiramo
