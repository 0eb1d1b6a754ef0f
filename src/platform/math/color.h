#pragma once

#include <cstdint>

#include "platform/math/math.h"

namespace kiramo {

/// A colour as it is seen on screen (no linear-light conversion anywhere), each channel 0..1. Starts white.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker below 1, brighter above; alpha stays.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// A colour in four bytes, as pictures and vertices hold it.
struct Pixel {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    static constexpr Pixel From(const Color& color) {
        const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }
    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    /// Lays a colour over this one, which shows through as far as the colour's alpha lets it.
    void Cover(const Color& over) {
        if (over.a <= 0) return;
        const Color under = ToColor();
        const float alpha = over.a + under.a * (1 - over.a);
        *this = From(Lerp(under, over, over.a / alpha).WithAlpha(alpha));
    }
    bool operator==(const Pixel&) const = default;
};

}  // namespace kiramo
