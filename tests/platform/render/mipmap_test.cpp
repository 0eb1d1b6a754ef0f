#include <algorithm>
#include <cstdlib>
#include <random>

#include "platform/render/internal/gl.h"
#include "scenery.h"

namespace kiramo {
namespace {

/// The driver's own mipmaps of a picture, each size read back as it holds it, `channels` bytes a pixel.
std::vector<std::vector<std::uint8_t>> DriversLevels(const std::vector<std::uint8_t>& pixels, int width, int height,
                                                     int channels) {
    const GlTexture texture;
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLenum layout = channels == 1 ? GL_RED : GL_RGBA;
    glTexImage2D(GL_TEXTURE_2D, 0, channels == 1 ? GL_R8 : GL_RGBA8, width, height, 0, layout, GL_UNSIGNED_BYTE,
                 pixels.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glGenerateMipmap(GL_TEXTURE_2D);
    const GlFramebuffer reading;
    glBindFramebuffer(GL_FRAMEBUFFER, reading);
    std::vector<std::vector<std::uint8_t>> levels;
    for (int level = 1; width > 1 || height > 1; ++level) {
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, level);
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        std::vector<std::uint8_t>& read = levels.emplace_back();
        for (std::size_t pixel = 0; pixel < rgba.size() / 4; ++pixel)
            for (int channel = 0; channel < channels; ++channel) read.push_back(rgba[pixel * 4 + channel]);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return levels;
}

class Mipmaps : public DrawingTest {};

// The smaller sizes are made before the picture is sent, rather than by the driver; made either way they are the same,
// to the last bit, on pictures of every shape, even of noise, where any fault in the blending shows the most.
TEST_F(Mipmaps, TheSmallerSizesMadeHereAreTheDriversOwn) {
    struct Case {
        int width, height, channels;
    };
    for (const Case& shape :
         {Case{64, 64, 4}, Case{64, 32, 1}, Case{105, 37, 4}, Case{840, 160, 1}, Case{1, 7, 4}, Case{33, 2, 1}}) {
        SCOPED_TRACE(testing::Message() << shape.width << "x" << shape.height << " of " << shape.channels);
        std::mt19937 noise(7);
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(shape.width) * shape.height * shape.channels);
        for (std::uint8_t& byte : pixels) byte = static_cast<std::uint8_t>(noise());
        const std::vector<std::vector<std::uint8_t>> drivers =
            DriversLevels(pixels, shape.width, shape.height, shape.channels);
        int width = shape.width, height = shape.height, most = 0;
        std::vector<std::uint8_t> level = pixels;
        for (const std::vector<std::uint8_t>& driver : drivers) {
            level = HalfSize(level, width, height, shape.channels);
            width = std::max(width / 2, 1);
            height = std::max(height / 2, 1);
            ASSERT_EQ(level.size(), driver.size());
            for (std::size_t i = 0; i < level.size(); ++i) most = std::max(most, std::abs(level[i] - driver[i]));
        }
        EXPECT_EQ(most, 0);
    }
}

}  // namespace
}  // namespace kiramo
