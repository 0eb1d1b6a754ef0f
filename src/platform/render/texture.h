#pragma once

#include <memory>

#include "platform/render/image.h"

namespace kiramo {

/// A picture to draw with. (0, 0) is its bottom left corner and (1, 1) its top right. It goes to the graphics driver
/// when first drawn, so it can be made in a run that has none. Always held by a shared_ptr.
class Texture {
public:
    enum class Edges { Repeat, Clamp };
    /// Mipmaps keep a surface in the world from shimmering in the distance; the screen's own pictures need none.
    enum class Mipmaps { Yes, No };

    explicit Texture(Image image, Edges edges = Edges::Repeat, Mipmaps mipmaps = Mipmaps::Yes)
        : edges(edges), mipmaps(mipmaps), image_(std::move(image)) {}

    const Edges edges;
    const Mipmaps mipmaps;

    const Image& Picture() const { return image_; }
    /// The changed picture is sent again before it is next drawn.
    Image& Edit() {
        ++revision_;
        return image_;
    }
    int Revision() const { return revision_; }

private:
    Image image_;
    int revision_ = 0;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace kiramo
