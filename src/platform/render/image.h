#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/math/color.h"

namespace kiramo {

/// A picture in memory. Row 0 is the bottom one, as y is up everywhere else. Alpha is not premultiplied.
class Image {
public:
    Image() = default;
    Image(int width, int height, const Color& fill = kClear)
        : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, Pixel::From(fill)) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    Pixel& At(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    const Pixel& At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    Pixel* Data() { return pixels_.data(); }
    const Pixel* Data() const { return pixels_.data(); }

    /// Copies `piece` over this picture with its bottom left corner at `corner`; what falls outside is left out.
    void Paste(const glm::ivec2& corner, const Image& piece);

    /// The file appears whole or not at all. False when it could not be written.
    [[nodiscard]] bool SavePng(const std::filesystem::path& path) const;

    bool operator==(const Image&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

/// A picture of two colours and mixes of them, such as a sign's text on its board, kept as the share of the second
/// colour at each pixel: a quarter of the memory of the picture.
struct TwoTones {
    int width = 0;
    int height = 0;
    Vec3 low{0};                       ///< The first colour, each channel 0..1.
    Vec3 span{0};                      ///< From the first colour to the second.
    std::vector<std::uint8_t> shares;  ///< In 255ths, row by row as the picture's pixels.

    /// Empty unless the picture is opaque and all of it mixes of two colours, to within what rounding leaves.
    static TwoTones Of(const Image& image);
    /// The colour that a share of 255ths stands for between `low` and `low + span`.
    static Pixel Mix(const Vec3& low, const Vec3& span, std::uint8_t share);
    bool IsEmpty() const { return shares.empty(); }
    Image ToImage() const;
};

}  // namespace kiramo
