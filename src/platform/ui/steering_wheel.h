#pragma once

#include <string>

#include "platform/ui/control.h"

namespace kiramo {

/// Feeds a named axis with how far it is turned, from -1 (left) to 1. A finger turns it by the rim, or slides sideways
/// from the hub; let go, it swings back.
class SteeringWheel : public Control {
public:
    std::string axis = "Horizontal";
    float lockDegrees = 100;
    DirectionKeys directionKeys;
    Ref<Transform> rim;  ///< Turned to match.

private:
    bool TakesDrag(const Vec2&) const override { return true; }
    void OnMove(const Finger& finger) override;
    void OnInputFrame() override;

    struct Steering {
        float amount = 0;
        std::int64_t frame = 0;  ///< The last in which the wheel was shown.
    };
    NotCloned<Steering> steering_;
};

}  // namespace kiramo
