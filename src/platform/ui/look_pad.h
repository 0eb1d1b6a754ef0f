#pragma once

#include <string>

#include "platform/ui/control.h"

namespace kiramo {

/// Feeds two named axes with the speed of the finger that drags over it, in units per thirtieth of a second. Being a
/// speed, the axis is to be multiplied by the frame's time, and then a drag turns as far at any frame rate.
class LookPad : public Control {
public:
    std::string xAxis = "Mouse X";
    std::string yAxis = "Mouse Y";
    DirectionKeys directionKeys;
    Vec2 keySpeed{20, 14};  ///< What a held key counts for.

private:
    bool TakesDrag(const Vec2&) const override { return true; }
    void OnMove(const Finger& finger) override;
    void OnInputFrame() override;

    NotCloned<Vec2> dragged_;  ///< Units, in this frame.
};

}  // namespace kiramo
