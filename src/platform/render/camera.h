#pragma once

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace kiramo {

/// Looks along its object's +z.
class Camera : public Component {
public:
    static constexpr RunOrder kRunOrder = RunOrder::Platform;

    float fieldOfView = 60;  ///< Degrees from the bottom of the view to its top.

    /// The running camera whose object is tagged "MainCamera" now.
    static Ref<Camera> Main();

    /// x and y in screen pixels; z is the distance in front of the camera, negative behind it.
    Vec3 WorldToScreen(const Vec3& point) const;
};

}  // namespace kiramo
