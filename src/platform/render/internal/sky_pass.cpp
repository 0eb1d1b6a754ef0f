/*
 * Builds the whole sky anew for each draw as one list of quads round the eye and paints it in two
 * steps. The first quad fills the view with the gradient; the rest, cut from one sheet of
 * pictures, are blended over it. Stars come first, then the sun or moon, then clouds, so each
 * hides what lies farther off. Night and the clarity of the air decide how strongly each shows.
 */
#include "platform/render/internal/sky_pass.h"

#include <string>

#include "platform/math/random.h"
#include "platform/render/internal/sky_pictures.h"
#include "platform/render/internal/view_uniforms.h"
#include "platform/scene/clock.h"

namespace kiramo {

namespace {
constexpr int kClouds = 26;
constexpr int kStars = 420;
constexpr double kCloudDegreesPerSecond = 0.12;
constexpr Color kSunColor = Color::Hex(0xFFFBE6);
constexpr Color kMoonColor = Color::Hex(0xFFF4C8);
constexpr std::uint32_t kQuadVertices = 6;

// The w of 0 leaves out the eye's position, so the sky never comes nearer as the view moves.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 direction;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
out vec3 vDirection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vDirection = direction;
    vUv = uv;
    vColor = color;
    // Just short of the far clip, where rounding cannot cut pieces out of it.
    gl_Position = (toClip * vec4(direction, 0.0)).xyww * vec4(1.0, 1.0, 0.9999995, 1.0);
})";

constexpr std::string_view kGradientShader = R"(
in vec3 vDirection;
out vec4 result;
void main() {
    result = vec4(SkyColor(normalize(vDirection).y), 1.0);
})";

// The sheet's red runs from the cloud's shade at 0 to the vertex colour at 1. The result is
// already multiplied by its alpha, which calls for a blend function of GL_ONE and
// GL_ONE_MINUS_SRC_ALPHA; Draw turns blending on but leaves the function to its caller.
constexpr std::string_view kPictureShader = R"(
uniform sampler2D sheet;
in vec2 vUv;
in vec4 vColor;
out vec4 result;
void main() {
    vec4 picture = texture(sheet, vUv);
    result = vec4(mix(cloudShade.rgb, vColor.rgb, picture.r), 1.0) * (picture.a * vColor.a);
})";

std::string WithView(std::string_view source) {
    return std::string(ViewUniforms::kSource).append(source);
}

/// `halfSize` is as seen from one metre.
void Hang(std::vector<Vertex>& sky, const Quat& place, const Vec2& halfSize, const Rect& picture, const Color& color) {
    // What cannot be seen adds no vertices, so the length of the list varies from frame to frame.
    if (color.a <= 0) return;
    for (const Vec2& corner : {Vec2{0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}})
        sky.push_back({place * Vec3{(corner * 2.0f - 1.0f) * halfSize, 1}, kUp, picture.min + corner * picture.Size(),
                       Pixel::From(color)});
}

void HangStars(std::vector<Vertex>& sky, const Lighting& lighting) {
    const float darkness = Fraction(0.45f, 1, lighting.night) * lighting.clarity;
    // The fixed seed puts the same stars in the same places at every draw.
    RandomSource random(1);
    for (int star = 0; darkness > 0 && star < kStars; ++star) {
        Vec3 direction = random.Direction();
        // Folds the lower half of the sphere onto the upper, so that no star is spent below the
        // horizon.
        direction.y = std::abs(direction.y);
        const float size = random.Float();
        const float brightness = darkness * Lerp(0.45f, 1.0f, size) * Fraction(0.03f, 0.3f, direction.y);
        // Cubing keeps most stars small: a size of 0.5 adds only an eighth of the range, giving
        // 0.002275.
        Hang(sky, Facing(direction), Vec2{Lerp(0.002f, 0.0042f, size * size * size)}, SkyPictures::Disc(),
             kSunColor.WithAlpha(brightness));
    }
}

void HangSunOrMoon(std::vector<Vertex>& sky, const Lighting& lighting) {
    const Quat place = Facing(lighting.toSun);
    // Sun and moon share one place, so their spans of night meet at 0.4, where neither shows: at
    // 0.2 the sun is at half strength, at 0.6 the moon.
    const float sun = Fraction(0.4f, 0, lighting.night) * lighting.clarity;
    const float moon = Fraction(0.4f, 0.8f, lighting.night) * lighting.clarity;
    Hang(sky, place, Vec2{0.3f}, SkyPictures::Glow(), lighting.sky.cloud.WithAlpha(sun + moon));
    Hang(sky, place, Vec2{0.055f}, SkyPictures::Disc(), kSunColor.WithAlpha(sun));
    Hang(sky, place, Vec2{0.06f}, SkyPictures::Moon(), kMoonColor.WithAlpha(moon));
}

void HangClouds(std::vector<Vertex>& sky, const Lighting& lighting) {
    constexpr float kGoldenAngle = 137.5f;  // Spreads them evenly, however many there are.
    RandomSource random(2);
    for (int cloud = 0; cloud < kClouds; ++cloud) {
        // The low ones are far off: small, faint, slow, and behind the others.
        const float nearness = std::pow(static_cast<float>(cloud) / kClouds, 1.8f);
        // Wrapped while still a double, so that a long running time costs the angle no precision
        // as a float. The farthest cloud moves 0.06 degrees a second, a full turn in 6000 seconds.
        const double drift = std::fmod(Clock::Now() * kCloudDegreesPerSecond * (0.5 + nearness), 360);
        const float yaw = static_cast<float>(cloud) * kGoldenAngle + static_cast<float>(drift);
        const float halfWidth = Lerp(0.13f, 0.27f, nearness) * random.Float(0.8f, 1.25f);
        const float opacity = Lerp(0.6f, 0.97f, nearness * 4) * lighting.clarity;
        Hang(sky, FromEuler(-Lerp(8.0f, 40.0f, nearness), yaw, 0), {halfWidth, halfWidth * 0.44f},
             SkyPictures::Cloud(cloud % SkyPictures::kCloudCount), lighting.sky.cloud.WithAlpha(opacity));
    }
}
}  // namespace

SkyPass::SkyPass(GlTextures& textures)
    : textures_(textures),
      gradient_(WithView(kVertexShader), WithView(kGradientShader)),
      pictures_(WithView(kVertexShader), WithView(kPictureShader)),
      sheet_(std::make_shared<Texture>(SkyPictures::Paint(), Texture::Edges::Clamp, Texture::Mipmaps::No)) {}

void SkyPass::Draw(const DrawList& list) {
    std::vector<Vertex> sky;
    // This must be the first quad, as Draw picks it out by its position in the list. It is a
    // little wider than the view so that no edge stays bare, and its shader reads no picture.
    Hang(sky, list.view.rotation, list.view.lens.widening * 1.01f, {}, kWhite);
    HangStars(sky, list.lighting);
    HangSunOrMoon(sky, list.lighting);
    HangClouds(sky, list.lighting);
    triangles_.SetVertices(sky);

    glDisable(GL_CULL_FACE);
    gradient_.Use();
    triangles_.Draw({0, kQuadVertices});

    glEnable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
    textures_.Bind(sheet_);
    pictures_.Use();
    triangles_.Draw({kQuadVertices, static_cast<std::uint32_t>(sky.size()) - kQuadVertices});
}

}  // namespace kiramo
