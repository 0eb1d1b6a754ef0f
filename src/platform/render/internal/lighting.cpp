#include "platform/render/internal/lighting.h"

#include <algorithm>

#include "platform/render/sun.h"
#include "platform/scene/transform.h"

namespace kiramo {

namespace {
constexpr SkyColors kDaySky{Color::Hex(0x4F9DF0), Color::Hex(0x8CCBFA), Color::Hex(0xE2F3FA), kWhite,
                            Color::Hex(0xCBDDF7)};
constexpr SkyColors kGoldenSky{Color::Hex(0x6A92E0), Color::Hex(0xC2C3EC), Color::Hex(0xFFE6B8), Color::Hex(0xFFF3DC),
                               Color::Hex(0xE6C3D2)};
constexpr SkyColors kSunsetSky{Color::Hex(0x5F5FB5), Color::Hex(0xEE8FA6), Color::Hex(0xFFC384), Color::Hex(0xFFD2A6),
                               Color::Hex(0xC67FA8)};
constexpr SkyColors kNightSky{Color::Hex(0x0B1033), Color::Hex(0x18235A), Color::Hex(0x364580), Color::Hex(0x475590),
                              Color::Hex(0x2B376E)};

// The sky tint's red by day and by night, and the share of it that its green lacks at the height of the sunset.
constexpr float kDayRed = 0.49f;
constexpr float kNightRed = 0.12f;
constexpr float kSunsetLackOfGreen = 0.52f;

// Light is the sun's colour with some skylight added, which keeps the dark blue, and with some gold for all that its
// red exceeds its green, which keeps the dusk from going crimson.
constexpr Color kSkylight{0, 0.04f, 0.25f, 0};
constexpr Color kSunGain{1.06f, 1.04f, 0.88f};
constexpr Color kGold{0.5f, 0.68f, -0.18f, 0};
constexpr float kMostGold = 0.3f;

// Against the shade of scenery, which is the blue of the sky.
constexpr Color kFigureShade{1.15f, 1.06f, 0.99f};
constexpr Color kInteriorShade{1.19f, 1.15f, 0.98f};

// Fog that ends nearer than the first hides the whole sky; by the second it takes only the horizon.
constexpr float kThickFogEnd = 35;
constexpr float kThinFogEnd = 75;

SkyColors Blend(const SkyColors& from, const SkyColors& to, float t) {
    return {Lerp(from.zenith, to.zenith, t), Lerp(from.middle, to.middle, t), Lerp(from.horizon, to.horizon, t),
            Lerp(from.cloud, to.cloud, t), Lerp(from.cloudShade, to.cloudShade, t)};
}

SkyColors SkyFor(const Color& tint, float night) {
    const float sunset = tint.r > 0 ? (tint.r - tint.g) / tint.r / kSunsetLackOfGreen : 0;
    // Once it is getting dark the sunset is behind us, whatever green the tint has left.
    const float evening = std::max(sunset, night * 3);
    return Blend(Blend(Blend(kDaySky, kGoldenSky, evening * 2), kSunsetSky, evening * 2 - 1), kNightSky, night);
}

float Strength(const Color& light) {
    return (light.r + light.g + light.b) / 3;
}

/// The shade takes the light's strength but only half of its hue.
Tones TonesFor(const Color& light, const Color& shade) {
    return {light, Lerp(light, kWhite.Shaded(Strength(light)), 0.5f) * shade};
}

void ChooseTones(Lighting& lighting, const Color& sun, const Color& shade) {
    const Color light = kSkylight + sun * kSunGain + kGold * std::clamp(sun.r - sun.g, 0.0f, kMostGold);
    lighting.scenery = TonesFor(light, shade);
    lighting.interiors = TonesFor(light, shade * kInteriorShade);
    // People keep more of their own colours, so that a white shirt is white at sunset and a face is clear at night.
    lighting.figures = TonesFor(Lerp(light, kWhite.Shaded(std::sqrt(Strength(light))), 0.7f), shade * kFigureShade);
}

void LetFogIn(Lighting& lighting) {
    const Color& fog = lighting.fog.color;
    lighting.clarity = Fraction(kThickFogEnd, kThinFogEnd, lighting.fog.end);
    lighting.sky.zenith = Lerp(fog, lighting.sky.zenith, lighting.clarity);
    lighting.sky.middle = Lerp(fog, lighting.sky.middle, lighting.clarity * 0.8f);
    lighting.sky.horizon = fog;
}
}  // namespace

Lighting Lighting::Now() {
    const Ref<Sun> sun = Sun::Current();
    const Ref<Atmosphere> air = Atmosphere::Current();
    Lighting lighting;
    lighting.toSun = -(sun ? sun->GetTransform().Forward() : FromEuler(45, -30, 0) * kForward);
    lighting.sunShadows = sun && sun->castsShadows;
    ChooseTones(lighting, sun ? sun->color : Sun::kDaylight, air ? air->shade : Atmosphere::kCoolShade);

    const Color tint = air ? air->skyTint : Atmosphere::kDayTint;
    lighting.night = Fraction(kDayRed, kNightRed, tint.r);
    lighting.windowGlow = Fraction(0.05f, 0.6f, lighting.night);
    lighting.sky = SkyFor(tint, lighting.night);
    if (air) lighting.fog = air->fog;
    if (lighting.fog.on) LetFogIn(lighting);
    return lighting;
}

}  // namespace kiramo
