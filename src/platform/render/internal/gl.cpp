#include "platform/render/internal/gl.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/render/graphics.h"
#include "platform/system/per_run.h"

namespace kiramo {

namespace {
/// About two seconds of frames.
constexpr int kIdleCompilerFrames = 60;

struct ShaderCompiler {
    bool inUse = false;
    int idleFrames = 0;
};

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

void SetFiltering(const Texture& texture) {
    const bool mipmapped = texture.mipmaps == Texture::Mipmaps::Yes;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, texture.edges == Texture::Edges::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

/// Sends the picture, and for one with mipmaps each smaller size of it down to a pixel. The driver could make those
/// itself, but a software driver does it by drawing each from the one before: that waits for all that the frame has
/// drawn so far, and, for each new kind and shape of picture, for the code that draws them to be built, which together
/// hold up the frame in which a place is first seen for tens of milliseconds a picture.
void SendLevels(const Texture& texture, GLenum format, GLenum layout, int channels, int width, int height,
                std::span<const std::uint8_t> pixels) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, layout, GL_UNSIGNED_BYTE,
                 pixels.data());
    if (texture.mipmaps == Texture::Mipmaps::Yes) {
        std::vector<std::uint8_t> level;
        for (int size = 1; width > 1 || height > 1; ++size) {
            level = HalfSize(size == 1 ? pixels : std::span<const std::uint8_t>(level), width, height, channels);
            width = std::max(width / 2, 1);
            height = std::max(height / 2, 1);
            glTexImage2D(GL_TEXTURE_2D, size, static_cast<GLint>(format), width, height, 0, layout, GL_UNSIGNED_BYTE,
                         level.data());
        }
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    SetFiltering(texture);
}

void UploadColors(const Texture& texture, const Image& image) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    // A copy that was kept as shares of two tones read its red everywhere.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_GREEN);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_BLUE);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(image.Data());
    SendLevels(texture, GL_RGBA8, GL_RGBA, 4, image.Width(), image.Height(),
               {bytes, static_cast<std::size_t>(image.Width()) * image.Height() * 4});
}

/// Sends the picture, as shares of two tones where a caller can map them back. True if so.
bool Upload(const Texture& texture, bool mapsTones, GlTextures::Tones& tones) {
    tones = {};
    // Only a picture seen from afar as well as near gains much by it: the screen's own are small and few.
    if (!mapsTones || texture.mipmaps == Texture::Mipmaps::No) {
        UploadColors(texture, texture.Picture());
        return false;
    }
    TwoTones found;
    if (texture.Tones().IsEmpty()) found = TwoTones::Of(texture.Picture());
    const TwoTones& twoTones = texture.Tones().IsEmpty() ? found : texture.Tones();
    if (twoTones.IsEmpty()) {
        UploadColors(texture, texture.Picture());
        return false;
    }
    tones = {twoTones.low, twoTones.span};
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    // Read as (share, share, share, 1).
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    SendLevels(texture, GL_R8, GL_RED, 1, twoTones.width, twoTones.height, twoTones.shares);
    return true;
}
}  // namespace

std::vector<std::uint8_t> HalfSize(std::span<const std::uint8_t> pixels, int width, int height, int channels) {
    const int halfWidth = std::max(width / 2, 1), halfHeight = std::max(height / 2, 1);
    // Each pixel of the smaller size is read at its middle from the larger, between the two pixels on either side, as
    // the driver reads them: in 256ths of the way from one to the other, rounded to the nearest.
    struct Between {
        int first, second;
        int toSecond;
    };
    const auto along = [](int from, int to) {
        std::vector<Between> taps(static_cast<std::size_t>(to));
        for (int i = 0; i < to; ++i) {
            const float middle =
                (static_cast<float>(i) + 0.5f) * static_cast<float>(from) / static_cast<float>(to) - 0.5f;
            const int first = static_cast<int>(std::floor(middle));
            taps[static_cast<std::size_t>(i)] = {std::clamp(first, 0, from - 1), std::clamp(first + 1, 0, from - 1),
                                                 static_cast<int>((middle - static_cast<float>(first)) * 256 + 0.5f)};
        }
        return taps;
    };
    const std::vector<Between> across = along(width, halfWidth), up = along(height, halfHeight);
    std::vector<std::uint8_t> half(static_cast<std::size_t>(halfWidth) * halfHeight * channels);
    const auto at = [&](int x, int y, int channel) {
        return static_cast<int>(pixels[(static_cast<std::size_t>(y) * width + x) * channels + channel]);
    };
    const auto blend = [](int from, int to, int toSecond) { return from + (((to - from) * toSecond + 128) >> 8); };
    std::uint8_t* to = half.data();
    for (const Between& row : up)
        for (const Between& column : across)
            for (int channel = 0; channel < channels; ++channel) {
                const int low =
                    blend(at(column.first, row.first, channel), at(column.second, row.first, channel), column.toSecond);
                const int high = blend(at(column.first, row.second, channel), at(column.second, row.second, channel),
                                       column.toSecond);
                *to++ = static_cast<std::uint8_t>(blend(low, high, row.toSecond));
            }
    return half;
}

GlProgram::GlProgram(std::string_view vertexSource, std::string_view fragmentSource) : id_(glCreateProgram()) {
    Service<ShaderCompiler>() = {.inUse = true};
    Attach(id_, GL_VERTEX_SHADER, vertexSource);
    Attach(id_, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(id_);

    GLint linked = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (linked) {
        // The linked program stands by itself: the shaders, which were only marked for deletion while attached, go.
        GLuint shaders[2];
        GLsizei count = 0;
        glGetAttachedShaders(id_, 2, &count, shaders);
        for (GLsizei i = 0; i < count; ++i) glDetachShader(id_, shaders[i]);
        return;
    }
    char message[2048];
    glGetProgramInfoLog(id_, sizeof message, nullptr, message);
    throw std::runtime_error(std::string("two shaders do not link: ") + message);
}

void LetIdleShaderCompilerGo() {
    ShaderCompiler& compiler = Service<ShaderCompiler>();
    if (!compiler.inUse || ++compiler.idleFrames < kIdleCompilerFrames) return;
    glReleaseShaderCompiler();
    compiler = {};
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
        if (const TexturePtr texture = held.lock(); texture && !texture->HasPixels() && texture->Width() > 0)
            texture->Returned(ReadBack(copy, reading));
        glDeleteTextures(1, &copy.id);
    }
}

Image GlTextures::ReadBack(const Copy& copy, GLuint framebuffer) {
    Image picture(copy.width, copy.height);
    // It may be read in the middle of drawing a frame, which goes on into the target that it was going to.
    GLint target = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.id, 0);
    glReadPixels(0, 0, picture.Width(), picture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.Data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    if (copy.twoTone)
        for (Pixel* pixel = picture.Data(); pixel != picture.Data() + picture.Width() * picture.Height(); ++pixel)
            *pixel = TwoTones::Mix(copy.tones.low, copy.tones.span, pixel->r);
    return picture;
}

GlTextures::Tones GlTextures::Bind(const TexturePtr& texture, bool mapsTones) {
    if (!texture) return Bind(white_);
    Copy& copy = copies_[texture];
    if (copy.revision != texture->Revision() && copy.id != 0 && !texture->HasPixels()) {
        // Painted over since it went to the driver.
        glBindTexture(GL_TEXTURE_2D, copy.id);
        PaintOver(*texture, copy);
        copy.revision = texture->Revision();
    } else if (copy.revision != texture->Revision()) {
        if (!texture->HasPixels()) {  // Empty.
            copies_.erase(texture);
            return Bind(white_);
        }
        if (copy.id == 0) glGenTextures(1, &copy.id);
        glBindTexture(GL_TEXTURE_2D, copy.id);
        copy.twoTone = Upload(*texture, mapsTones, copy.tones);
        copy.width = texture->Width();
        copy.height = texture->Height();
        (void)texture->TakePieces();  // The picture sent holds them.
        texture->Sent();
        copy.halved = false;
        copy.revision = texture->Revision();
    } else if (copy.twoTone && !mapsTones) {
        // Drawn by something that reads the colours as they are: it gets them all back.
        const GlFramebuffer reading;
        const Image picture = ReadBack(copy, reading);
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

void GlTextures::PaintOver(const Texture& texture, Copy& copy) {
    if (copy.twoTone || texture.Width() != copy.width || texture.Height() != copy.height) {
        // Grown, or kept in a form that cannot be painted over: the driver's copy comes back in all its colours, as it
        // does for a driver that goes, and is sent again whole.
        const GlFramebuffer reading;
        Image whole(texture.Width(), texture.Height());
        whole.Paste({0, 0}, ReadBack(copy, reading));
        for (const Texture::Piece& piece : texture.TakePieces()) whole.Paste(piece.corner, piece.image);
        glBindTexture(GL_TEXTURE_2D, copy.id);
        UploadColors(texture, whole);
        copy = {.id = copy.id, .width = whole.Width(), .height = whole.Height()};
        return;
    }
    for (const Texture::Piece& piece : texture.TakePieces())
        glTexSubImage2D(GL_TEXTURE_2D, 0, piece.corner.x, piece.corner.y, piece.image.Width(), piece.image.Height(),
                        GL_RGBA, GL_UNSIGNED_BYTE, piece.image.Data());
    if (texture.mipmaps == Texture::Mipmaps::Yes) glGenerateMipmap(GL_TEXTURE_2D);
}

void GlTextures::DropUnused() {
    std::erase_if(copies_, [](const auto& entry) {
        if (entry.first.expired()) glDeleteTextures(1, &entry.second.id);
        return entry.first.expired();
    });
}

}  // namespace kiramo
