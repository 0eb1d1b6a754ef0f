#pragma once

#include <string>

#include "platform/scene/component.h"

namespace kiramo {

class PhysicsBody;

/// A boost on a key: with `Impulse` each press adds `value` metres a second along the nose; with `Acceleration` the
/// car gains `value` metres a second squared while the key is held. Neither works from `maxVelocity` up.
class VehicleNitro : public Component {
public:
    enum class Mode { Acceleration = 0, Impulse = 1 };

    Mode mode = Mode::Acceleration;
    float value = 10;
    float maxVelocity = 50;
    std::string key = "N";

    void OnEnable() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    float Speed() const;
    Ref<PhysicsBody> body_;
};

}  // namespace kiramo
