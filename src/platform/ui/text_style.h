#pragma once

#include "platform/math/color.h"

namespace kiramo {

/// How a text is set. Lengths are in units on a Label, and in pixels in an Image.
struct TextStyle {
    float size = 18;  ///< The width of a kanji. A line is a quarter higher.
    /// If set, a text that does not fit its box shrinks, down to this size.
    float minSize = 0;
    bool bold = false;
    /// Where the lines lie in the box: one of the points in Anchor.
    Vec2 align{0.5f, 0.5f};
    /// Lines break at spaces and between Japanese or Chinese characters, but never before closing punctuation.
    /// A "\n" breaks one in any case.
    bool wraps = true;

    float outline = 0;
    Color outlineColor = kBlack;
    Vec2 shadow{};  ///< Its offset; none when zero.
    Color shadowColor = kBlack.WithAlpha(0.4f);

    bool operator==(const TextStyle&) const = default;
};

}  // namespace kiramo
