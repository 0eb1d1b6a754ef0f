#include "platform/render/internal/gl.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/graphics.h"

namespace kiramo {

namespace {
void Attach(GLuint program, GLenum stage, std::string_view source) {
    const std::string text = "#version 300 es\nprecision highp float;\n" + std::string(source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    char message[2048];
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    throw std::runtime_error(std::string("a shader does not compile: ") + message);
}

/// How far a pixel may stray from the line between two colours, in 255ths of each channel, and still be taken for a
/// mix of them: about what rounding to whole 255ths leaves after a few layers of painting.
constexpr int kToneTolerance = 3;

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

/// For an opaque picture that is all mixes of two colours: the share of the second in each pixel, and the colours.
/// Empty for any other.
std::vector<std::uint8_t> AsTwoTones(const Image& image, GlTextures::Tones& tones) {
    const std::size_t count = static_cast<std::size_t>(image.Width()) * image.Height();
    if (count == 0 || std::any_of(image.Data(), image.Data() + count, [](const Pixel& p) { return p.a != 255; }))
        return {};
    // The two colours furthest apart are the ends of the line, whatever the first pixel is.
    const Pixel high = Furthest(image, image.Data()[0]);
    const Pixel low = Furthest(image, high);
    const Vec3 from{low.r, low.g, low.b}, along = Vec3{high.r, high.g, high.b} - from;
    const float length = std::max(glm::dot(along, along), 1.0f);
    std::vector<std::uint8_t> shares(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Pixel& pixel = image.Data()[i];
        const Vec3 color{pixel.r, pixel.g, pixel.b};
        const float share = std::clamp(std::round(glm::dot(color - from, along) * 255 / length), 0.0f, 255.0f);
        // The mix that the share stands for, against the pixel itself.
        const Vec3 mixed = from + along * (share / 255);
        if (glm::any(glm::greaterThan(glm::abs(mixed - color), Vec3(kToneTolerance)))) return {};
        shares[i] = static_cast<std::uint8_t>(share);
    }
    tones.low = Vec3{from} / 255.0f;
    tones.span = Vec3{along} / 255.0f;
    return shares;
}

void SetFiltering(const Texture& texture) {
    const bool mipmapped = texture.mipmaps == Texture::Mipmaps::Yes;
    if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, texture.edges == Texture::Edges::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void UploadColors(const Texture& texture, const Image& image) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    // A copy that was kept as shares of two tones read its red everywhere.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_GREEN);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_BLUE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.Width(), image.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, image.Data());
    SetFiltering(texture);
}

/// Sends the picture, as shares of two tones where a caller can map them back. True if so.
bool Upload(const Texture& texture, bool mapsTones, GlTextures::Tones& tones) {
    const Image& image = texture.Picture();
    tones = {};
    // Only a picture seen from afar as well as near gains much by it: the screen's own are small and few.
    const std::vector<std::uint8_t> shares =
        mapsTones && texture.mipmaps == Texture::Mipmaps::Yes ? AsTwoTones(image, tones) : std::vector<std::uint8_t>{};
    if (shares.empty()) {
        tones = {};
        UploadColors(texture, image);
        return false;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    // Read as (share, share, share, 1).
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, image.Width(), image.Height(), 0, GL_RED, GL_UNSIGNED_BYTE, shares.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    SetFiltering(texture);
    return true;
}
}  // namespace

GlProgram::GlProgram(std::string_view vertexSource, std::string_view fragmentSource) : id_(glCreateProgram()) {
    Attach(id_, GL_VERTEX_SHADER, vertexSource);
    Attach(id_, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(id_);

    GLint linked = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (linked) return;
    char message[2048];
    glGetProgramInfoLog(id_, sizeof message, nullptr, message);
    throw std::runtime_error(std::string("two shaders do not link: ") + message);
}

void MakeTarget(const GlTexture& texture, GLenum format, int width, int height) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
}

GlTextures::~GlTextures() {
    // A texture that outlives its run, such as one that a static holds, reads its pixels back for the next run.
    const GlFramebuffer reading;
    for (const auto& [held, copy] : copies_) {
        if (const TexturePtr texture = held.lock(); texture && texture->Picture().Width() == 0 && texture->Width() > 0)
            texture->Returned(ReadBack(*texture, copy, reading));
        glDeleteTextures(1, &copy.id);
    }
}

Image GlTextures::ReadBack(const Texture& texture, const Copy& copy, GLuint framebuffer) {
    Image picture(texture.Width(), texture.Height());
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.id, 0);
    glReadPixels(0, 0, picture.Width(), picture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.Data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (copy.twoTone)
        for (Pixel* pixel = picture.Data(); pixel != picture.Data() + picture.Width() * picture.Height(); ++pixel) {
            const Vec3 color = copy.tones.low + copy.tones.span * (pixel->r / 255.0f);
            *pixel = Pixel::From({color.r, color.g, color.b, 1});
        }
    return picture;
}

GlTextures::Tones GlTextures::Bind(const TexturePtr& texture, bool mapsTones) {
    if (!texture) return Bind(white_);
    Copy& copy = copies_[texture];
    if (copy.revision != texture->Revision()) {
        if (texture->Picture().Width() == 0) {  // Empty.
            copies_.erase(texture);
            return Bind(white_);
        }
        if (copy.id == 0) glGenTextures(1, &copy.id);
        glBindTexture(GL_TEXTURE_2D, copy.id);
        copy.twoTone = Upload(*texture, mapsTones, copy.tones);
        texture->Sent();
        copy.halved = false;
        copy.revision = texture->Revision();
    } else if (copy.twoTone && !mapsTones) {
        // Drawn by something that reads the colours as they are: it gets them all back.
        const GlFramebuffer reading;
        const Image picture = ReadBack(*texture, copy, reading);
        glBindTexture(GL_TEXTURE_2D, copy.id);
        UploadColors(*texture, picture);
        copy.twoTone = false;
        copy.tones = {};
        copy.halved = false;
    } else {
        glBindTexture(GL_TEXTURE_2D, copy.id);
    }

    const bool halved = Graphics::HalfSizeTextures() && texture->mipmaps == Texture::Mipmaps::Yes &&
                        std::max(texture->Width(), texture->Height()) > 1;
    if (std::exchange(copy.halved, halved) != halved) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, halved);
    return copy.tones;
}

void GlTextures::DropUnused() {
    std::erase_if(copies_, [](const auto& entry) {
        if (entry.first.expired()) glDeleteTextures(1, &entry.second.id);
        return entry.first.expired();
    });
}

}  // namespace kiramo
