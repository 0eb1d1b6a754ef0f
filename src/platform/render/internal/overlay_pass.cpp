/*
 * Paints flat batches of triangles over whatever the framebuffer holds. The constructor records
 * the vertex layout once. Draw sets the state that the batches share, then clips, fills, recolours
 * and draws them in list order through one buffer, so that later ones blend over earlier ones.
 * Blending stays on, and depth testing and culling off, when it returns.
 */
#include "platform/render/internal/overlay_pass.h"

#include "platform/system/screen.h"

namespace kiramo {

namespace {
// Positions count from the lower left corner: on a screen 800 wide, x = 600 becomes 600 / 800 * 2
// - 1 = 0.5.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 screenSize;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = uv;
    vColor = color;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr std::string_view kFragmentShader = R"(
uniform sampler2D picture;
uniform mat3 hueTurn;
in vec2 vUv;
in vec4 vColor;
out vec4 result;
void main() {
    vec4 color = texture(picture, vUv) * vColor;
    result = vec4(hueTurn * color.rgb, color.a);
})";
}  // namespace

OverlayPass::OverlayPass() : program_(kVertexShader, kFragmentShader) {
    using Vertex = Overlay::Vertex;
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // The vertex array remembers buffer_ from these calls, so Draw can refill that buffer without
    // describing it again.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    for (const GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);
}

OverlayPass::~OverlayPass() {
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void OverlayPass::Draw(const Overlay& overlay, GlTextures& textures) {
    const Vec2 screen = Screen::Size();
    glViewport(0, 0, RoundToInt(screen.x), RoundToInt(screen.y));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vertexArray_);
    // This binding is not part of the vertex array, and glBufferData below writes through it.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    program_.Use();
    glUniform2f(program_.Uniform("screenSize"), screen.x, screen.y);

    for (const Overlay::Batch& batch : overlay.batches) {
        const Rect clip = batch.clip.Intersection({{}, screen});
        if (clip.IsEmpty()) continue;
        glScissor(RoundToInt(clip.min.x), RoundToInt(clip.min.y), RoundToInt(clip.Size().x), RoundToInt(clip.Size().y));
        // Turning a colour about the grey diagonal turns its hue.
        const glm::mat3 hueTurn = glm::mat3_cast(AroundAxis(Vec3{1}, batch.hueShift));
        // Greys lie on the axis of the turn, so they keep their colour whatever the shift.
        glUniformMatrix3fv(program_.Uniform("hueTurn"), 1, GL_FALSE, &hueTurn[0][0]);
        // The shader maps no tones, so the picture is asked for in all its colours.
        textures.Bind(batch.texture);
        glBufferData(GL_ARRAY_BUFFER, std::ssize(batch.triangles) * sizeof(Overlay::Vertex), batch.triangles.data(),
                     GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.triangles.size()));
    }
    // Left on, it would also cut later clears and draws down to the last clip.
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace kiramo
