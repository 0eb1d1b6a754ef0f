#pragma once

#include <string_view>

#include "platform/math/shapes.h"
#include "platform/render/image.h"
#include "platform/ui/text_style.h"

namespace kiramo {

/// Paints a text over what is in `box` of the image, as a Label would show it: for name boards and posters.
/// False when it did not fit the box.
bool PaintText(Image& image, const Rect& box, std::string_view text, const TextStyle& style, const Color& color);

}  // namespace kiramo
