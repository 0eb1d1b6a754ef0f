#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "platform/math/shapes.h"
#include "platform/ui/internal/fonts.h"
#include "platform/ui/sprite.h"

namespace kiramo {

/// Keeps the characters and painted sprites that have been shown together on one texture, so that a whole screen
/// is drawn in a handful of batches. The texture grows in height as it fills.
class Atlas {
public:
    /// The longest side, in pixels, of anything kept here.
    static constexpr int kMaxSide = 768;

    struct Patch {
        TexturePtr texture;  ///< Empty when there is nothing to draw.
        Rect texels;
        Vec2 offset;  ///< For a character: of its bottom left corner from the pen.
    };

    const Patch& Glyph(const GlyphShape& shape);
    const Patch& Painted(const SpritePtr& sprite, const glm::ivec2& size);
    const Patch& White();
    /// Between frames: starts afresh once too much has gathered, as it does while a window is resized.
    void Tidy();

private:
    struct Shelf {
        glm::ivec2 next;
        int height;
    };

    Patch Add(const Image& image);
    Shelf& ShelfFor(const glm::ivec2& size);

    /// Each new patch is painted over it, in the driver's copy once it has one: the pixels are not kept here as well.
    std::shared_ptr<Texture> texture_ = std::make_shared<Texture>(Image(), Texture::Edges::Clamp, Texture::Mipmaps::No);
    std::vector<Shelf> shelves_;
    std::map<GlyphShape, Patch> glyphs_;
    std::map<std::tuple<SpritePtr, int, int>, Patch> sprites_;
    Patch white_;
    int firstFrameHeight_ =
        0;  ///< What one frame needs is never too much, or a huge screen would start afresh in each.
};

}  // namespace kiramo
