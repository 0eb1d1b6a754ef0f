#pragma once

#include "platform/math/shapes.h"
#include "platform/render/image.h"

/// One sheet with everything that hangs in the sky. Alpha is the shape; red is 1 where it is lit and 0 in its shade.
namespace kiramo::SkyPictures {

inline constexpr int kCloudCount = 6;

Image Paint();

// Where each picture is on the sheet, in texture coordinates. Clouds are twice as wide as high; the rest are square.
Rect Cloud(int index);
Rect Disc();
Rect Glow();
Rect Moon();

}  // namespace kiramo::SkyPictures
