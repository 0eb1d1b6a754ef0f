#pragma once

#include <optional>

#include "platform/math/color.h"
#include "platform/render/listed.h"

namespace kiramo {

/// A light that shows the more, the darker the sun is. It casts no shadows, so it shines through walls: keep its
/// range short, and mark a lamp inside a building as indoors. Only the few lamps nearest to the camera light anything;
/// all of them show their halos.
class Lamp : public Listed<Lamp> {
public:
    Color color = Color::Hex(0xFFC478);
    float intensity = 1;
    float range = 10;  ///< Metres at which its light has faded to nothing.
    /// When set, it is a spot along the object's +z, this many degrees from edge to edge.
    std::optional<float> coneAngle;
    /// When set, metres below the lamp of the floor that it hangs over, which its light does not pass: what lies wholly
    /// beneath, in the storey below, is not lit by it.
    std::optional<float> floorBelow;
    /// For a lamp inside a building: it lights the inside, that is surfaces shaded as interiors, and the people, but
    /// not the outer walls, the street or the ground beyond the walls.
    bool indoors = false;
    float haloRadius = 0;  ///< Of a soft glow in the air around the bulb.
    /// Off by day and on as the windows light up, as a street lamp is; else it shines in the shade by day too, as a
    /// room's lamp does.
    bool afterDark = false;
};

}  // namespace kiramo
