#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "platform/math/shapes.h"
#include "platform/ui/internal/fonts.h"
#include "platform/ui/sprite.h"

namespace kiramo {

/// Keeps the characters and painted sprites that have been shown together on a few textures, usually one, so that a
/// whole screen is drawn in a handful of batches.
class Atlas {
public:
    /// The longest side, in pixels, of anything kept here.
    static constexpr int kMaxSide = 768;

    struct Patch {
        TexturePtr texture;  ///< Empty when there is nothing to draw.
        Rect uv;
        Vec2 size;    ///< In pixels.
        Vec2 offset;  ///< For a character: of its bottom left corner from the pen.
    };

    const Patch& Glyph(const GlyphShape& shape);
    const Patch& Painted(const SpritePtr& sprite, const glm::ivec2& size);
    const Patch& White();
    /// Between frames: starts afresh once too much has gathered, as it does while a window is resized.
    void Tidy();

private:
    struct Shelf {
        int page;
        glm::ivec2 next;
        int height;
    };

    Patch Add(const Image& image);
    Shelf& ShelfFor(const glm::ivec2& size);

    std::vector<std::shared_ptr<Texture>> pages_;
    std::vector<Shelf> shelves_;
    std::map<GlyphShape, Patch> glyphs_;
    std::map<std::tuple<SpritePtr, int, int>, Patch> sprites_;
    Patch white_;
};

}  // namespace kiramo
