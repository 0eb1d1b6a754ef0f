#pragma once

#include "platform/render/atmosphere.h"

namespace kiramo {

/// What a surface's colour is multiplied by, in the sun and out of it.
struct Tones {
    Color lit;
    Color shade;
};

struct SkyColors {
    Color zenith;
    Color middle;
    Color horizon;
    Color cloud;
    Color cloudShade;
};

/// The colours to paint with, as they follow from the sun and the atmosphere.
struct Lighting {
    static Lighting Now();

    Vec3 toSun;
    bool sunShadows = false;
    Tones scenery;
    Tones interiors;
    Tones figures;
    SkyColors sky;
    float night = 0;       ///< From 0 by day to 1.
    float windowGlow = 0;  ///< From 0 to 1, which it reaches well before the night does.
    float clarity = 1;     ///< How well clouds and stars show through the fog.
    Atmosphere::Fog fog;
};

}  // namespace kiramo
