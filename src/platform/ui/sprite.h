#pragma once

#include <functional>
#include <memory>

#include "platform/render/texture.h"

namespace kiramo {

class Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

/// The corners of a sprite keep their size, and what lies between them stretches.
struct NineSlice {
    float border = 0;     ///< Units from each edge; 0 stretches the sprite as a whole.
    bool hollow = false;  ///< The middle is left out, which spares the driver its pixels.
};

/// What a Picture shows. It never changes, and may be shared between runs.
class Sprite {
public:
    /// Paints the whole sprite into a clear image, whatever size that has.
    using Paint = std::function<void(Image&)>;

    /// Painted when first shown, and again for each size at which it is, so it costs nothing until then and is always
    /// sharp. `size` is in units.
    static SpritePtr Painted(const Vec2& size, Paint paint, const NineSlice& slices = {});
    /// A finished picture, one unit to the pixel.
    static SpritePtr FromImage(Image image, const NineSlice& slices = {});

    Vec2 size;
    NineSlice slices;
    Paint paint;         ///< Either this,
    TexturePtr texture;  ///< or this.
};

}  // namespace kiramo
