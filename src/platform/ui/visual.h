#pragma once

#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace kiramo {

/// What a Picture and a Label have in common. Disabling one hides it and leaves its children.
class Visual : public Component {
public:
    static constexpr RunOrder kRunOrder = RunOrder::Platform;

    Color color;
    float hueShift = 0;  ///< Degrees round the colour wheel.
};

}  // namespace kiramo
