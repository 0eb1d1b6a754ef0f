#include "platform/render/image.h"

#include <algorithm>

#include <stb/stb_image_write.h>

#include "platform/storage/files.h"

namespace kiramo {

void Image::Paste(const glm::ivec2& corner, const Image& piece) {
    const int left = std::max(0, -corner.x), right = std::min(piece.Width(), width_ - corner.x);
    for (int y = std::max(0, -corner.y); y < std::min(piece.Height(), height_ - corner.y); ++y)
        if (left < right) std::copy(&piece.At(left, y), &piece.At(0, y) + right, &At(corner.x + left, corner.y + y));
}

bool Image::SavePng(const std::filesystem::path& path) const {
    std::string png;
    const auto append = [](void* to, void* bytes, int count) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), count);
    };
    constexpr int kChannels = 4;
    stbi_flip_vertically_on_write(1);
    return !pixels_.empty() && stbi_write_png_to_func(append, &png, width_, height_, kChannels, Data(), 0) != 0 &&
           WriteFile(path, png);
}

namespace {
/// How far a pixel may stray from the line between two colours, in 255ths of each channel, and still be taken for a
/// mix of them: about what rounding to whole 255ths leaves after a few layers of painting.
constexpr int kToneTolerance = 3;

int Dot(const glm::ivec3& a, const glm::ivec3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

int SquaredDistance(const Pixel& a, const Pixel& b) {
    const int r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b;
    return r * r + g * g + bl * bl;
}

/// The pixel furthest in colour from `from`.
const Pixel& Furthest(const Image& image, const Pixel& from) {
    const Pixel* furthest = image.Data();
    int most = -1;
    for (const Pixel* pixel = image.Data(); pixel != image.Data() + image.Width() * image.Height(); ++pixel)
        if (const int distance = SquaredDistance(*pixel, from); distance > most) most = distance, furthest = pixel;
    return *furthest;
}
}  // namespace

TwoTones TwoTones::Of(const Image& image) {
    const std::size_t count = static_cast<std::size_t>(image.Width()) * image.Height();
    if (count == 0 || std::any_of(image.Data(), image.Data() + count, [](const Pixel& p) { return p.a != 255; }))
        return {};
    // The two colours furthest apart are the ends of the line, whatever the first pixel is.
    const Pixel high = Furthest(image, image.Data()[0]);
    const Pixel low = Furthest(image, high);
    // In whole 255ths, which is quicker over a large picture than in fractions.
    const glm::ivec3 from{low.r, low.g, low.b}, along = glm::ivec3{high.r, high.g, high.b} - from;
    const int length = std::max(Dot(along, along), 1);
    TwoTones tones{image.Width(), image.Height(), Vec3{from} / 255.0f, Vec3{along} / 255.0f,
                   std::vector<std::uint8_t>(count)};
    for (std::size_t i = 0; i < count; ++i) {
        const Pixel& pixel = image.Data()[i];
        const glm::ivec3 offset = glm::ivec3{pixel.r, pixel.g, pixel.b} - from;
        const int reach = Dot(offset, along);
        const int share = reach <= 0 ? 0 : reach >= length ? 255 : (reach * 255 + length / 2) / length;
        // The mix that the share stands for, against the pixel itself, both in 255ths of 255ths.
        const glm::ivec3 astray = glm::abs(along * share - offset * 255);
        if (glm::any(glm::greaterThan(astray, glm::ivec3(kToneTolerance * 255)))) return {};
        tones.shares[i] = static_cast<std::uint8_t>(share);
    }
    return tones;
}

Pixel TwoTones::Mix(const Vec3& low, const Vec3& span, std::uint8_t share) {
    const Vec3 color = low + span * (share / 255.0f);
    return Pixel::From({color.r, color.g, color.b, 1});
}

Image TwoTones::ToImage() const {
    Image image(width, height);
    for (std::size_t i = 0; i < shares.size(); ++i) image.Data()[i] = Mix(low, span, shares[i]);
    return image;
}

}  // namespace kiramo
