#pragma once

#include <span>
#include <vector>

#include "platform/math/shapes.h"

namespace kiramo {

/// How far, in pixels, each of some speech bubbles is to move so that every one can be read: inside `screen`, clear
/// of `keepClear` and of one another by `gap`, each as near as it can stay to where it was `wanted`, upward rather
/// than downward over its speaker's face, and up or down rather than aside. Bubbles earlier in `wanted` are placed
/// first and so keep their spots; one that finds no free spot at all stays where the screen's edges put it.
std::vector<Vec2> SpreadBubbles(std::span<const Rect> wanted, std::span<const Rect> keepClear, const Rect& screen,
                                float gap);

}  // namespace kiramo
