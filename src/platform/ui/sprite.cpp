#include "platform/ui/sprite.h"

namespace kiramo {

SpritePtr Sprite::Painted(const Vec2& size, Paint paint, const NineSlice& slices) {
    return std::make_shared<Sprite>(Sprite{size, slices, std::move(paint), nullptr});
}

SpritePtr Sprite::FromImage(Image image, const NineSlice& slices) {
    const Vec2 size(image.Width(), image.Height());
    const auto texture = std::make_shared<Texture>(std::move(image), Texture::Edges::Clamp, Texture::Mipmaps::No);
    // A sprite may be kept from one run to the next, each with a driver of its own.
    texture->KeepPicture();
    return std::make_shared<Sprite>(Sprite{size, slices, nullptr, texture});
}

}  // namespace kiramo
