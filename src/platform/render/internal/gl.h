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
    };
    std::map<std::weak_ptr<const Texture>, Copy, std::owner_less<>> copies_;
    TexturePtr white_ = std::make_shared<Texture>(Image(1, 1, kWhite));
};

}  // namespace kiramo
