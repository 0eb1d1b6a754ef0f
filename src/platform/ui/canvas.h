#pragma once

#include "platform/scene/component.h"

namespace kiramo {

/// Puts the active objects at and below its own on screen, over the world: parents first, then children in order.
/// The outermost canvas covers the screen wherever its object is; one inside another covers its widget. Disabling a
/// canvas hides all of it.
///
/// Widgets are measured in units, x right and y up. The screen is 960 x 540 units at 16:9, and gains height when it is
/// squarer (960 x 720 at 4:3) and width when it is longer (1200 x 540 at 20:9).
class Canvas : public Component {
public:
    static constexpr RunOrder kRunOrder = RunOrder::Platform;
    static constexpr float kLeastWidth = 960;
    static constexpr float kLeastHeight = 540;

    /// Higher lies on top; among equals, the one made later does. A canvas inside another adds its order to that
    /// one's, and unless its own is 0 it is free of any scroll view's clipping.
    int sortOrder = 0;

    static float PixelsPerUnit();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kiramo
