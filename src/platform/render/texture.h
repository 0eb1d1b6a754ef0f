#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/render/image.h"

namespace kiramo {

/// A picture to draw with. (0, 0) is its bottom left corner and (1, 1) its top right. It goes to the graphics driver
/// when first drawn, so it can be made in a run that has none, and from then on the driver holds the only copy of the
/// pixels, unless the texture keeps its picture. Until then, a picture for the world that is all two colours and their
/// mixes waits as their shares, in a quarter of the memory. Always held by a shared_ptr.
class Texture {
public:
    enum class Edges { Repeat, Clamp };
    /// Mipmaps keep a surface in the world from shimmering in the distance; the screen's own pictures need none.
    enum class Mipmaps { Yes, No };

    explicit Texture(Image image, Edges edges = Edges::Repeat, Mipmaps mipmaps = Mipmaps::Yes)
        : edges(edges), mipmaps(mipmaps), image_(std::move(image)) {
        if (mipmaps == Mipmaps::Yes) tones_ = TwoTones::Of(image_);
        if (!tones_.IsEmpty()) image_ = Image();
    }

    const Edges edges;
    const Mipmaps mipmaps;

    /// In pixels, also once the picture has gone to the driver.
    int Width() const { return sent_ ? sentWidth_ : tones_.IsEmpty() ? image_.Width() : tones_.width; }
    int Height() const { return sent_ ? sentHeight_ : tones_.IsEmpty() ? image_.Height() : tones_.height; }
    /// Empty once the picture has gone to the driver, unless it is kept.
    const Image& Picture() const {
        Unpack();
        return image_;
    }
    /// Whether the pixels are here, as a picture or as two tones; not once they have gone to the driver.
    bool HasPixels() const { return image_.Width() > 0 || !tones_.IsEmpty(); }
    /// For a holder that edits the picture, or reads it, after it has been drawn.
    void KeepPicture() {
        Unpack();
        kept_ = true;
    }
    /// The changed picture is sent again before it is next drawn. Only a kept picture can be changed once drawn.
    Image& Edit();
    /// Paints `piece` over the picture with its bottom left corner at `corner`, also once the picture has gone to the
    /// driver without being kept: then only the piece is sent, before the texture is next drawn. It must lie within.
    void PaintOver(const glm::ivec2& corner, Image piece);
    /// Makes the picture at least this wide and tall, with clear pixels to the right and on top, also once it has
    /// gone to the driver.
    void GrowTo(const glm::ivec2& size);
    int Revision() const { return revision_; }

    // For the renderer.

    /// The picture as two tones, while it waits for the driver as such; else empty.
    const TwoTones& Tones() const { return tones_; }
    /// The driver has its copy of the picture: the pixels here go, unless the picture is kept.
    void Sent() const;
    /// The driver is going, and this texture outlives it: its pixels come back, for the next driver to be sent.
    void Returned(Image picture) const;
    struct Piece {
        glm::ivec2 corner;
        Image image;
    };
    /// What has been painted over the driver's copy since it was last sent, oldest first, to be painted there; from
    /// then on the texture holds none.
    std::vector<Piece> TakePieces() const { return std::exchange(pieces_, {}); }

private:
    void Unpack() const {
        if (tones_.IsEmpty()) return;
        image_ = tones_.ToImage();
        tones_ = {};
    }

    // The picture's memory passes to the driver, and the texture draws the same as before.
    mutable Image image_;
    mutable TwoTones tones_;
    mutable std::vector<Piece> pieces_;
    mutable bool sent_ = false;
    mutable int sentWidth_ = 0, sentHeight_ = 0;
    bool kept_ = false;
    int revision_ = 0;
};

inline Image& Texture::Edit() {
    if (sent_) throw std::logic_error("a texture's picture that is not kept cannot be changed once it has been drawn");
    Unpack();
    ++revision_;
    return image_;
}

inline void Texture::PaintOver(const glm::ivec2& corner, Image piece) {
    if (corner.x < 0 || corner.y < 0 || corner.x + piece.Width() > Width() || corner.y + piece.Height() > Height())
        throw std::out_of_range("a piece painted over a texture must lie within it");
    ++revision_;
    if (sent_) {
        pieces_.push_back({corner, std::move(piece)});
        return;
    }
    Unpack();
    image_.Paste(corner, piece);
}

inline void Texture::GrowTo(const glm::ivec2& size) {
    const int width = std::max(size.x, Width()), height = std::max(size.y, Height());
    if (width == Width() && height == Height()) return;
    ++revision_;
    if (sent_) {
        sentWidth_ = width;
        sentHeight_ = height;
        return;
    }
    Unpack();
    Image grown(width, height);
    grown.Paste({0, 0}, image_);
    image_ = std::move(grown);
}

inline void Texture::Sent() const {
    if (kept_ || sent_) return;
    sentWidth_ = Width();
    sentHeight_ = Height();
    image_ = Image();
    tones_ = {};
    sent_ = true;
}

inline void Texture::Returned(Image picture) const {
    image_ = Image(Width(), Height());
    image_.Paste({0, 0}, picture);
    for (const Piece& piece : TakePieces()) image_.Paste(piece.corner, piece.image);
    tones_ = {};
    sent_ = false;
}

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace kiramo
