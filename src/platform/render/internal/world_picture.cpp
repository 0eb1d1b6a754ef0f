#include "platform/render/internal/world_picture.h"

#include "platform/system/screen.h"

namespace kiramo {

namespace {
constexpr std::string_view kVertexShader = R"(
out vec2 vUv;
void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
})";

// Finds which way an edge runs, and blurs along it, never across. Reading a texture is what costs, so each of a square
// of four pixels reads only the corner that it has to itself, and the derivatives share out what they found.
constexpr std::string_view kSmoothingShader = R"(
uniform sampler2D picture;
uniform vec2 texel;
in vec2 vUv;
out vec4 result;
void main() {
    vec2 corner = vec2(ivec2(gl_FragCoord.xy) & 1) - 0.5;
    corner.y *= dFdy(corner.y);  // In a window of odd height the squares may start on an odd row.
    float brightness = dot(texture(picture, vUv + corner * texel).rg, vec2(0.7, 1.3));
    vec2 along = vec2(-dFdy(brightness), dFdx(brightness));
    vec2 steep = abs(along);
    along *= 0.42 / (max(min(steep.x, steep.y), max(steep.x, steep.y) * 0.5) + 0.02) * texel;
    result = (texture(picture, vUv + along) + texture(picture, vUv - along)) * 0.5;
})";
}  // namespace

WorldPicture::WorldPicture(Graphics::Size size) : size(size), smoothing_(kVertexShader, kSmoothingShader) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glActiveTexture(GL_TEXTURE0);
    MakeTarget(color_, GL_RGBA8, size.width, size.height);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.width, size.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
}

void WorldPicture::Show(bool smoothEdges) {
    const int width = RoundToInt(Screen::Size().x), height = RoundToInt(Screen::Size().y);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    if (smoothEdges) {
        glViewport(0, 0, width, height);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, color_);
        smoothing_.Use();
        glUniform2f(smoothing_.Uniform("texel"), 1.0f / size.width, 1.0f / size.height);
        glBindVertexArray(noVertices_);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    } else {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
        glBlitFramebuffer(0, 0, size.width, size.height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace kiramo
