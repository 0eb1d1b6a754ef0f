#pragma once

#include "platform/math/color.h"
#include "platform/render/listed.h"

namespace kiramo {

/// The sky, the fog and the colour of the shade. A scene without one has a clear day.
class Atmosphere : public Listed<Atmosphere> {
public:
    static constexpr Color kDayTint = Color::Hex(0x7F8387);
    static constexpr Color kCoolShade{0.76f, 0.76f, 0.91f};

    /// Thickens evenly from `start` to `end` metres, and takes over the horizon.
    struct Fog {
        bool on = false;
        Color color = kBlack;
        float start = 0;
        float end = 70;
    };

    /// The time of day. Mid grey is noon; less green than red brings on the sunset, fully at 0x7F3C46; less red
    /// brings on the night with its stars and glowing windows, fully at 0x1C1C31.
    Color skyTint = kDayTint;
    Fog fog;
    /// The ambient light, as a share of the sun's.
    Color shade = kCoolShade;

    /// The one that was switched on last.
    static Ref<Atmosphere> Current() { return Latest(); }
};

}  // namespace kiramo
