#pragma once

#include "platform/math/shapes.h"

/// The window's drawing area, in pixels, with (0, 0) at its bottom left and y up. It has a size even in a run that
/// draws nothing.
namespace kiramo::Screen {

Vec2 Size();
/// The part that no notch or rounded corner hides: all of it, on a desktop.
Rect SafeArea();

// For the window, and for tests.
void SetSize(int width, int height);
void SetSafeInsets(const Vec2& leftAndBottom, const Vec2& rightAndTop);

}  // namespace kiramo::Screen
