/*
 * Fills the uniform block that the world's shaders share, once for each view, from that view's
 * draw list. The GLSL declaration and the C++ struct describe the same bytes, so a change to one
 * must be made in the other, in the same order.
 */
#include "platform/render/internal/view_uniforms.h"

#include <algorithm>

#include <glm/matrix.hpp>

#include "platform/render/internal/lamp_cells.h"

namespace kiramo {

// At a rise of 0 the colour is all horizon. At 0.5, lower is 0.0625 and lowest about 0.004, so the
// middle colour has a weight of about 0.12 and the rest is nearly all zenith. Below the horizon
// the clamp keeps the horizon's colour.
const std::string_view ViewUniforms::kSource = R"(
layout(std140) uniform View {
    mat4 toClip;
    mat4 toSunClip;
    vec3 toSun;
    float shadowTexel;
    vec4 zenith, middleSky, horizon, cloudShade;
    vec2 hazeRamp, fogRamp;
    vec4 lampCellsFrom;  // The lowest corner of the lamp cells, from the eye.
};

vec3 SkyColor(float rise) {
    float low = 1.0 - clamp(rise, 0.0, 1.0);
    float lower = low * low;
    lower *= lower;
    float lowest = lower * lower;
    return mix(mix(zenith.rgb, middleSky.rgb, lower * (2.0 - lower)), horizon.rgb, lowest);
}
)";

namespace {
/// The share of the way to the far clip that is clear of haze.
constexpr float kHazeStart = 0.1f;

// Under std140 a vec3 takes 12 bytes and the float after it fills the last 4 of its 16, so toSun
// and shadowTexel need no padding. The colours must be four floats each.
struct Block {
    Mat4 toClip;
    Mat4 toSunClip;
    Vec3 toSun;
    float shadowTexel = 0;
    Color zenith, middleSky, horizon, cloudShade;
    Vec2 hazeRamp, fogRamp;
    Vec4 lampCellsFrom;
};

/// Distance times x, plus y, rises from 0 at `start` to 1 at `end`.
Vec2 Ramp(float start, float end) {
    // From 20 to 100 this gives 0.0125 and -0.25: 0 at 20 and 1 at 100. The lower bound avoids
    // dividing by zero when the ends meet.
    return Vec2{1, -start} / std::max(end - start, 1e-3f);
}
}  // namespace

void ViewUniforms::Load(const DrawList& list) {
    const View& view = list.view;
    const Lighting& light = list.lighting;
    const Color& fog = light.fog.color;
    // Without haze the three sky colours are all the fog's, so SkyColor gives that at every
    // elevation.
    const SkyColors sky = view.HasHaze() ? light.sky : SkyColors{fog, fog, fog};
    // The eye's position is left out, since the shaders measure from the eye; the conjugate of a
    // unit rotation is its inverse.
    Block block{.toClip = view.lens.Projection() * glm::mat4_cast(glm::conjugate(view.rotation)),
                .toSun = light.toSun,
                .zenith = sky.zenith,
                .middleSky = sky.middle,
                .horizon = sky.horizon,
                .cloudShade = sky.cloudShade,
                .lampCellsFrom = Vec4{LampCells::Corner(view.eye) - view.eye, 0}};
    if (view.HasHaze()) block.hazeRamp = Ramp(view.lens.farClip * kHazeStart, view.lens.farClip);
    if (light.fog.on) block.fogRamp = Ramp(light.fog.start, light.fog.end);
    if (const std::optional<ShadowView>& sun = list.shadowView) {
        // Adding the eye less the map's centre turns a position measured from the eye into one
        // measured from that centre, which the sun's rotation and lens then take.
        block.toSunClip =
            sun->lens.Projection() * glm::mat4_cast(glm::conjugate(sun->rotation)) * Compose(view.eye - sun->center);
        block.shadowTexel = sun->TexelSize();
    }
    // Binding 0 is where a program's only uniform block looks unless it is told otherwise.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, buffer_);
    // glBindBufferBase binds the general target as well, so this fills the same buffer.
    glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
}

}  // namespace kiramo
