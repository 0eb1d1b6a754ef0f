#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string_view>
#include <vector>

#include <GLES3/gl3.h>

#include "platform/render/texture.h"

namespace kiramo {

/// A linked pair of shaders. The sources start after the version line.
///
/// The driver keeps the compiler's own tables, several megabytes, from the first shader that it compiles; shaders are
/// compiled in bursts, as new things come into view, so once none has been for a while the tables are let go
/// (LetIdleShaderCompilerGo), and the next shader to be compiled brings them back.
class GlProgram {
public:
    GlProgram(std::string_view vertexSource, std::string_view fragmentSource);
    ~GlProgram() { glDeleteProgram(id_); }
    GlProgram(const GlProgram&) = delete;

    void Use() const { glUseProgram(id_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

private:
    GLuint id_;
};

/// Once a frame: hands the compiler's tables back to the driver after some frames in which no shader was compiled.
void LetIdleShaderCompilerGo();

/// One of the driver's buffers, textures and the like, freed when this goes.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlName {
public:
    GlName() { Generate(1, &id_); }
    ~GlName() { Delete(1, &id_); }
    GlName(const GlName&) = delete;

    operator GLuint() const { return id_; }

private:
    GLuint id_ = 0;
};
using GlBuffer = GlName<glGenBuffers, glDeleteBuffers>;
using GlVertexArray = GlName<glGenVertexArrays, glDeleteVertexArrays>;
using GlTexture = GlName<glGenTextures, glDeleteTextures>;
using GlRenderbuffer = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlFramebuffer = GlName<glGenFramebuffers, glDeleteFramebuffers>;

/// The next smaller size of a picture of `channels` bytes a pixel, as a mipmap: half as wide and high, rounded down
/// but never under a pixel, each pixel the blend of those of the larger that lie about its middle, as the driver's own
/// mipmaps are made.
std::vector<std::uint8_t> HalfSize(std::span<const std::uint8_t> pixels, int width, int height, int channels);

/// Binds `texture` and makes it a blank one to draw into: filtered, clamped and without mipmaps.
void MakeTarget(const GlTexture& texture, GLenum format, int width, int height);

/// The driver's copies of the textures that have been drawn.
class GlTextures {
public:
    /// What a shader makes of the red it reads, low + span * red, to have the picture's own colours back. A picture of
    /// two colours, such as a sign's text on its board, is kept as the share of the second colour at each pixel, in a
    /// quarter of the memory; every other picture reads as it is, from 0 with a span of 1.
    struct Tones {
        Vec3 low{0};
        Vec3 span{1};
    };

    ~GlTextures();

    /// Binds to the active unit, sending the picture first if the driver's copy is missing or old. Empty is white.
    /// Only a caller that maps the colours back by the tones it is handed may have a picture of two colours kept as
    /// one channel; for any other, such a copy is turned back into one of all its colours.
    Tones Bind(const TexturePtr& texture, bool mapsTones = false);
    /// Frees the copies of textures that no one holds any more.
    void DropUnused();

private:
    struct Copy {
        GLuint id = 0;
        int revision = -1;
        int width = 0, height = 0;  ///< Of the picture that the driver holds.
        bool halved = false;
        bool twoTone = false;
        Tones tones;
    };
    /// The driver's copy as a full-colour picture.
    static Image ReadBack(const Copy& copy, GLuint framebuffer);
    /// Brings the driver's copy of a picture that has gone to it up to date with what has been painted over it since.
    static void PaintOver(const Texture& texture, Copy& copy);
    std::map<std::weak_ptr<const Texture>, Copy, std::owner_less<>> copies_;
    TexturePtr white_ = std::make_shared<Texture>(Image(1, 1, kWhite));
};

}  // namespace kiramo
