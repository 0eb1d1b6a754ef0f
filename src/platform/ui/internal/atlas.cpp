#include "platform/ui/internal/atlas.h"

#include "platform/system/per_run.h"

namespace kiramo {

namespace {
constexpr int kPageSide = 1024;
constexpr int kMaxPages = 6;
/// Shelves come in multiples of this height, so that characters of one size share a few.
constexpr int kShelfStep = 8;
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
    Image image(size.x, size.y, kWhite.WithAlpha(0));
    sprite->paint(image);
    return sprites_[key] = Add(image);
}

const Atlas::Patch& Atlas::White() {
    if (!white_.texture) white_ = Add(Image(1, 1, kWhite));
    return white_;
}

void Atlas::Tidy() {
    if (std::ssize(pages_) > kMaxPages) *this = {};
}

Atlas::Shelf& Atlas::ShelfFor(const glm::ivec2& size) {
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves_)
        if (shelf.height == height && shelf.next.x + size.x <= kPageSide) return shelf;

    int bottom = shelves_.empty() ? kPageSide : shelves_.back().next.y + shelves_.back().height;
    if (bottom + height > kPageSide) {
        pages_.push_back(std::make_shared<Texture>(Image(kPageSide, kPageSide, kWhite.WithAlpha(0)),
                                                   Texture::Edges::Clamp, Texture::Mipmaps::No));
        bottom = 0;
    }
    return shelves_.emplace_back(Shelf{static_cast<int>(pages_.size()) - 1, {0, bottom}, height});
}

Atlas::Patch Atlas::Add(const Image& image) {
    const glm::ivec2 size{image.Width(), image.Height()};
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kMaxSide) return {};

    // The edge is repeated one pixel outward, so that filtering never picks up a neighbour.
    Shelf& shelf = ShelfFor(size + 2);
    const glm::ivec2 corner = shelf.next + 1;
    shelf.next.x += size.x + 2;
    Image& page = pages_[shelf.page]->Edit();
    for (int y = -1; y <= size.y; ++y)
        for (int x = -1; x <= size.x; ++x)
            page.At(corner.x + x, corner.y + y) = image.At(std::clamp(x, 0, size.x - 1), std::clamp(y, 0, size.y - 1));
    return {pages_[shelf.page], {Vec2{corner} / Vec2{kPageSide}, Vec2{corner + size} / Vec2{kPageSide}}, size, {}};
}

}  // namespace kiramo
