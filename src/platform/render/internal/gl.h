#pragma once

#include <map>
#include <string_view>

#include <GLES3/gl3.h>

#include "platform/render/texture.h"

namespace kiramo {

/// A linked pair of shaders. The sources start after the version line.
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

/// Binds `texture` and makes it a blank one to draw into: filtered, clamped and without mipmaps.
void MakeTarget(const GlTexture& texture, GLenum format, int width, int height);

/// The driver's copies of the textures that have been drawn.
class GlTextures {
public:
    ~GlTextures();

    /// Binds to the active unit, sending the picture first if the driver's copy is missing or old. Empty is white.
    void Bind(const TexturePtr& texture);
    /// Frees the copies of textures that no one holds any more.
    void DropUnused();

private:
    struct Copy {
        GLuint id = 0;
        int revision = -1;
        bool halved = false;
    };
    std::map<std::weak_ptr<const Texture>, Copy, std::owner_less<>> copies_;
    TexturePtr white_ = std::make_shared<Texture>(Image(1, 1, kWhite));
};

}  // namespace kiramo
