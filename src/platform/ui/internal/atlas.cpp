/*
 * Packs glyphs and painted sprites onto shelves of one growing texture and remembers where each
 * went. A lookup that misses makes the image, Add finds it a shelf and paints it there with a
 * border, and the resulting patch is stored. The references handed out point into the maps, so
 * they last until Tidy starts afresh.
 */
#include "platform/ui/internal/atlas.h"

#include "platform/system/per_run.h"

namespace kiramo {

namespace {
constexpr int kWidth = 2048;
constexpr int kGrowthRows = 128;
constexpr int kTidyHeight = 2048;

/// Each height of shelf is half as much again as the last, so that things of about one size share a few.
int ShelfHeightFor(int height) {
    // The steps run 16, 24, 36, 54, 81 and so on: a height of 30 gets a shelf of 36.
    int shelf = 16;
    while (shelf < height) shelf += shelf / 2;
    return shelf;
}
}  // namespace

const Atlas::Patch& Atlas::Glyph(const GlyphShape& shape) {
    if (const auto found = glyphs_.find(shape); found != glyphs_.end()) return found->second;
    const GlyphImage glyph = Service<Fonts>().Render(shape);
    Patch patch = Add(glyph.image);
    patch.offset = glyph.offset;
    return glyphs_[shape] = patch;
}

const Atlas::Patch& Atlas::Painted(const SpritePtr& sprite, const glm::ivec2& size) {
    const std::tuple key{sprite, size.x, size.y};
    if (const auto found = sprites_.find(key); found != sprites_.end()) return found->second;
    // Clear but white, so that filtering along a soft edge does not blend in black.
    Image image(size.x, size.y, kWhite.WithAlpha(0));
    sprite->paint(image);
    return sprites_[key] = Add(image);
}

const Atlas::Patch& Atlas::White() {
    if (!white_.texture) white_ = Add(Image(1, 1, kWhite));
    return white_;
}

void Atlas::Tidy() {
    const int height = texture_->Height();
    if (firstFrameHeight_ == 0) firstFrameHeight_ = height;
    // A first height of 3000 allows 3000 + 1024 = 4024, a small one 2048. Starting afresh forgets
    // the first height too.
    if (height > std::max(kTidyHeight, firstFrameHeight_ + kTidyHeight / 2)) *this = {};
}

Atlas::Shelf& Atlas::ShelfFor(const glm::ivec2& size) {
    const int height = ShelfHeightFor(size.y);
    for (Shelf& shelf : shelves_)
        if (shelf.height == height && shelf.next.x + size.x <= kWidth) return shelf;

    // Shelves are stacked and next.y never changes, so the last one tells how far the texture is
    // filled.
    const int bottom = shelves_.empty() ? 0 : shelves_.back().next.y + shelves_.back().height;
    if (bottom + height > texture_->Height()) texture_->GrowTo({kWidth, bottom + std::max(height, kGrowthRows)});
    return shelves_.emplace_back(Shelf{{0, bottom}, height});
}

Atlas::Patch Atlas::Add(const Image& image) {
    const glm::ivec2 size{image.Width(), image.Height()};
    // The empty patch is stored by the callers like another, so a space is not rendered again.
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kMaxSide) return {};

    // The edge is repeated one pixel outward, so that filtering never picks up a neighbour.
    Shelf& shelf = ShelfFor(size + 2);
    // A 10 by 12 image takes 12 by 14 of the shelf, and its patch covers the inner part alone.
    const glm::ivec2 corner = shelf.next + 1;
    shelf.next.x += size.x + 2;
    Image bordered(size.x + 2, size.y + 2);
    for (int y = -1; y <= size.y; ++y)
        for (int x = -1; x <= size.x; ++x)
            bordered.At(x + 1, y + 1) = image.At(std::clamp(x, 0, size.x - 1), std::clamp(y, 0, size.y - 1));
    texture_->PaintOver(corner - 1, std::move(bordered));
    return {texture_, {corner, corner + size}, {}};
}

}  // namespace kiramo
