#pragma once

#include "platform/math/color.h"
#include "platform/render/listed.h"

namespace kiramo {

/// The main light, and the moon by night. It shines along its object's +z. A scene without one has plain daylight.
class Sun : public Listed<Sun> {
public:
    /// Under this light, surfaces show their own colours.
    static constexpr Color kDaylight = Color::Hex(0xF0E9D6);

    /// The shade follows it, so this alone makes a room bright at night or a stage dim by day.
    Color color = kDaylight;
    /// Hard shadows, for some forty metres ahead of the camera.
    bool castsShadows = false;

    /// The one that was switched on last.
    static Ref<Sun> Current() { return Latest(); }
};

}  // namespace kiramo
