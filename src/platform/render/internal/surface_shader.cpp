/*
 * Builds one GL program for one set of SurfaceFeatures out of shared GLSL text. Source puts the
 * features and sizes in front as defines, then the view's uniforms, the varyings and a shader
 * body, and #if picks the parts a draw needs. The vertex shader places things relative to the eye;
 * the fragment shader works out their final colour, or for shadow casters leaves only depth.
 * SurfacePass fills the uniforms before each draw, except the texture units, which the constructor
 * sets for good.
 */
#include "platform/render/internal/surface_shader.h"

#include <fmt/format.h>

#include "platform/render/internal/lamp_cells.h"
#include "platform/render/internal/view_uniforms.h"
#include "platform/render/skinned_model.h"

namespace kiramo {

namespace {
// Both shaders include this, with VARYING as `out` in the one and `in` in the other, so their
// declarations cannot disagree. Each #if must match the one in the vertex shader that writes the
// variable and those in the fragment shader that read it. vNormal, for instance, is there for a
// figure without lamps too, since its outline needs it. The depth-only shader reads nothing but
// vUv.
constexpr std::string_view kVaryings = R"(
#if !DEPTH_ONLY
VARYING vec4 vFromEye;  // w: how squarely the surface faces the sun.
VARYING vec4 vColor;
#endif
#if TEXTURED || BUMPY
VARYING vec2 vUv;
#endif
#if SHADOWED
VARYING vec3 vInShadowMap;
#endif
#if LAMPLIT || FIGURE
VARYING vec3 vNormal;
#endif
)";

// `rows` holds the top three rows of each matrix. They become the columns of a mat3x4, which is
// why the vector stands on the left: each component is its dot product with one row. SurfacePass
// has already taken the eye from the translation: with the eye at x = 1000, a thing at 1003 lands
// at 3, which keeps floats fine far from the origin. So toClip, toSunClip and the lamps must work
// from the eye too. Bone weights must add up to 1. Scenery square to the sun is lifted 2.2 times
// shadowTexel, grazed scenery over 12 times.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 bones;
layout(location = 5) in vec4 weights;
uniform vec4 rows[BONES_PER_VERTEX > 0 ? 3 * MAX_BONES : 3];
uniform mat3 forNormals;
uniform vec4 tint;
uniform vec2 textureOffset;

mat3x4 Rows(int bone) {
    return mat3x4(rows[3 * bone], rows[3 * bone + 1], rows[3 * bone + 2]);
}

void main() {
#if BONES_PER_VERTEX > 0
    mat3x4 place = Rows(int(bones.x)) * weights.x;
    for (int i = 1; i < BONES_PER_VERTEX; ++i) place += Rows(int(bones[i])) * weights[i];
    vec3 outward = normalize(vec4(normal, 0.0) * place);
#else
    mat3x4 place = Rows(0);
    vec3 outward = normalize(forNormals * normal);
#endif
    vec3 fromEye = vec4(position, 1.0) * place;
#if TEXTURED || BUMPY
    vUv = uv + textureOffset;
#endif

#if DEPTH_ONLY
    gl_Position = toSunClip * vec4(fromEye, 1.0);
#else
    gl_Position = toClip * vec4(fromEye, 1.0);
    float facing = dot(outward, toSun);
    vFromEye = vec4(fromEye, facing);
    vColor = color * tint;
#if LIT && !FIGURE
    // Each side of a thing is a slightly different tone, so that corners show where the light is all one.
    vColor.rgb *= dot(outward * outward, vec3(0.905, 1.0, 0.96));
#endif
#if LAMPLIT || FIGURE
    vNormal = outward;
#endif
#if SHADOWED
    // Looking the shadow up a little off the surface keeps it from shading itself in stripes, which it does most where
    // the light grazes. A figure looks from so far toward the sun that it is clear of its own hair and arms.
    float grazing = 1.0 - abs(facing);
    vec3 lift = (outward * sign(facing) * 1.6 + toSun * (0.6 + 12.0 * grazing * grazing * grazing)) * shadowTexel;
    if (FIGURE == 1) lift = toSun * 0.7;
    vInShadowMap = (toSunClip * vec4(fromEye + lift, 1.0)).xyz * 0.5 + 0.5;
#endif
#endif
})";

// Writes no colour, as only the depth of a caster counts. SurfacePass turns TEXTURED on just for
// casters with holes, which lose their pixels below half alpha. The test is on the picture alone,
// while the colour shader first multiplies in the vertex colour and tint.
constexpr std::string_view kDepthShader = R"(
uniform sampler2D picture;
void main() {
#if TEXTURED
    if (texture(picture, vUv).a < 0.5) discard;
#endif
})";

// Goes from surface colour to light, outline, bumps, night glow and last haze, so that haze lies
// over them all. Shadows fade out at the map's border: 0.43 from its middle they still hold, at
// 0.5 all is open. A lamp at half its range gives (1 - 0.25) squared, 0.56. In the lamp loop
// `continue` still goes through `++k < count`, and the list is shifted before it, so a lamp
// outside lampMask is passed over. The result is already multiplied by alpha; an additive one
// writes alpha 0 and fades to black in haze, not to the air's colour.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D picture;
// The picture's colours from what it holds: its own, or the shares of two tones.
uniform vec3 paintLow;
uniform vec3 paintSpan;
uniform sampler2D bumpMap;
uniform highp sampler2DShadow shadowMap;
uniform mat3 recolor;
uniform bool recolors;
uniform vec4 litTone;
uniform vec4 shadeTone;
uniform vec4 glow;
uniform bool seeThrough;
uniform float covering;
// The view's lamps, of which those that reach the draw are in `lampMask`, one bit each, and in `lampList`, three bits
// for each place, `lampCount` of them.
uniform vec4 lamps[3 * MAX_LAMPS];
uniform uint lampMask;
uniform uint lampList;
uniform int lampCount;
// In each of the boxes round the eye, the lamps that reach it: the draw takes them all when `lampCountShift` is 4, or
// only the first, those out of doors, when it is 0.
uniform highp usampler2D lampCells;
uniform int lampCountShift;
uniform bool lampsByCells;
out vec4 result;

// From 0 to 1 as `value` passes zero, over a pixel or so.
float Edge(float value) {
    return clamp(value / (fwidth(value) + 0.015) + 0.5, 0.0, 1.0);
}

float Sunlight(float side) {
    // Scenery that the sun only grazes counts as shaded: a shadow cast along it would be drawn out into teeth.
    float sun = Edge(vFromEye.w * side - (FIGURE == 1 ? -0.05 : 0.2));
#if SHADOWED
    vec2 offCenter = abs(vInShadowMap.xy - 0.5);
    float beyondMap = max(offCenter.x, offCenter.y) * 14.0 - 6.0;
    float open = clamp(max(texture(shadowMap, vInShadowMap) * 1.6 - 0.3, beyondMap), 0.0, 1.0);
    // A cast shadow is not quite as deep as the side that faces away, so that things keep their form under a roof.
    sun *= mix(FIGURE == 1 ? 0.55 : 0.15, 1.0, open);
#endif
    return sun;
}

#if LAMPLIT
vec3 Lamplight(vec3 outward) {
    int count = lampCount;
    uint list = lampList;
    // Within the cells, only the lamps that reach the pixel's own box. The driver looks the cell up for every draw, so
    // it is chosen rather than branched to.
    vec3 box = floor((vFromEye.xyz - lampCellsFrom.xyz) / vec3(CELL_WIDTH, CELL_HEIGHT, CELL_WIDTH));
    vec3 boxes = vec3(CELLS_ACROSS, CELL_LAYERS, CELLS_ACROSS);
    bool inCells = lampsByCells && all(greaterThanEqual(box, vec3(0.0))) && all(lessThan(box, boxes));
    box = clamp(box, vec3(0.0), boxes - 1.0);
    uvec4 cell = texelFetch(lampCells, ivec2(box.x, box.z + box.y * float(CELLS_ACROSS)), 0);
    count = inCells ? int((cell.r >> uint(lampCountShift)) & 15u) : count;
    list = inCells ? cell.g | (cell.b << 8u) | (cell.a << 16u) : list;
    vec3 sum = vec3(0.0);
    // The driver runs a loop until no pixel goes round it again, and runs a loop tested at its top once more with them
    // all stopped: tested at its foot, it stops with its last lamp.
    if (count > 0) {
        int k = 0;
        do {
            int i = int(list & 7u);
            list >>= 3u;
            if (((lampMask >> uint(i)) & 1u) == 0u) continue;
            vec3 toLamp = lamps[3 * i].xyz - vFromEye.xyz;
            float squared = dot(toLamp, toLamp) + 1e-4;
            toLamp *= inversesqrt(squared);
            float near = max(1.0 - squared * lamps[3 * i].w, 0.0);
            float facing = clamp(dot(outward, toLamp) * 2.5 + 0.45, 0.15, 1.0);
            float inCone = clamp(dot(vec4(toLamp, 1.0), lamps[3 * i + 2]), 0.0, 1.0);
            sum += lamps[3 * i + 1].rgb * (near * near * facing * inCone);
        } while (++k < count);
    }
    return sum;
}
#endif

void main() {
    vec4 surface = vColor;
#if TEXTURED
    vec4 painted = texture(picture, vUv);
    painted.rgb = paintLow + paintSpan * painted.rgb;
    surface *= painted;
#else
    vec4 painted = vec4(1.0);
#endif
#if CUT_OUT
    if (surface.a < 0.5) discard;
#endif
    if (recolors) surface.rgb = clamp(recolor * surface.rgb, 0.0, 1.0);
    float squared = dot(vFromEye.xyz, vFromEye.xyz);
    float nearness = inversesqrt(squared);
    vec3 color = surface.rgb;

#if LIT
    // Only a two-sided thing shows its back: the others' are culled.
    float side = gl_FrontFacing ? 1.0 : -1.0;
    float sun = Sunlight(side);
    // In the shade a colour grows richer, as a painter's would: cream turns to peach and not to grey.
    vec3 richer = 1.0 + (color - max(color.r, max(color.g, color.b))) * 0.3;
    vec3 light = mix(shadeTone.rgb * richer, litTone.rgb, sun);
#if LAMPLIT
    // Lamps make up what the shade lacks, and the blue of the night gives way to them.
    vec3 lamplight = Lamplight(vNormal * side) * max(1.05 - shadeTone.g, 0.0) * 1.35;
    light = mix(light, litTone.rgb, min(lamplight.r * 2.5, 1.0));  // They wash out the shadows of the moon.
    light = min(light + lamplight - vec3(0.0, 0.0, lamplight.r * 0.25), max(light, vec3(1.12, 1.06, 1.0)));
#endif
    color *= light;
#if FIGURE
    // Where it turns away from the eye, a line of its own colour, deepened, sets it off from what is behind.
    vec3 outward = normalize(vNormal);
    float toward = abs(dot(outward, vFromEye.xyz)) * nearness;
    // Just inside that line, on the shaded side, a band of sky light keeps a dark coat seen against the sun from
    // reading as one flat shape. It is strongest where the surface looks up or sideways.
    float rim = Edge(0.5 - toward) * (1.0 - sun) * clamp(outward.y * 0.5 + 0.7, 0.0, 1.0);
    color = mix(color, surface.rgb * litTone.rgb, rim * 0.6);
    color *= mix(surface.rgb * 0.3 + vec3(0.42, 0.36, 0.44), vec3(1.0), Edge(toward - 0.24));
#endif
#if BUMPY
    float tilt = dot(texture(bumpMap, vUv).xy * 2.0 - 1.0, toSun.xz);
    color += light * (tilt * 0.2 + Edge(tilt - 0.3) * 0.4);
#endif
#endif
    // The driver works out both ways of a branch at every pixel, even one that goes the same way for the whole draw, so
    // what only some draws do is done by all, in sums that leave the others as they are: no glow mixes in nothing.
    color = mix(color, glow.rgb * painted.rgb, glow.a);

    float range = squared * nearness;
    float haze = clamp(range * hazeRamp.x + hazeRamp.y, 0.0, 1.0);
    float lost = max(haze * haze, clamp(range * fogRamp.x + fogRamp.y, 0.0, 1.0));
    vec3 air = SkyColor(vFromEye.y * nearness);
    // A solid thing covers what is behind it (`covering` is 1) whatever its alpha.
    result = vec4(mix(color, air * covering, lost), covering) * (seeThrough ? surface.a : 1.0);
})";

// The order matters: the defines must come before the text whose #if reads them, and the varyings
// before the body that uses them.
std::string Source(const SurfaceFeatures& features, std::string_view varying, std::string_view body) {
    // Every switch is defined, as 0 when off, because GLSL does not take an unknown name in #if as
    // 0, and code such as `FIGURE == 1` uses the value in plain expressions. CELL_WIDTH and
    // CELL_HEIGHT go through int, so the lamp cells must measure whole numbers: 2.5 would reach
    // the shader as 2.
    const std::pair<std::string_view, int> switches[] = {{"MAX_BONES", SkinnedModel::kMaxBones},
                                                         {"BONES_PER_VERTEX", features.bonesPerVertex},
                                                         {"MAX_LAMPS", DrawList::kMaxLamps},
                                                         {"CELLS_ACROSS", LampCells::kAcross},
                                                         {"CELL_LAYERS", LampCells::kLayers},
                                                         {"CELL_WIDTH", static_cast<int>(LampCells::kWidth)},
                                                         {"CELL_HEIGHT", static_cast<int>(LampCells::kHeight)},
                                                         {"LAMPLIT", features.lamplit},
                                                         {"DEPTH_ONLY", features.depthOnly},
                                                         {"TEXTURED", features.textured},
                                                         {"CUT_OUT", features.cutOut},
                                                         {"LIT", features.lit},
                                                         {"FIGURE", features.figure},
                                                         {"BUMPY", features.bumpy},
                                                         {"SHADOWED", features.shadowed}};
    std::string defines = fmt::format("#define VARYING {}\n", varying);
    // Gives lines such as `#define BONES_PER_VERTEX 4`, each ended by a newline, as a directive
    // runs to the end of its line.
    for (const auto& [name, value] : switches) defines += fmt::format("#define {} {}\n", name, value);
    return fmt::format("{}{}{}{}", defines, ViewUniforms::kSource, kVaryings, body);
}
}  // namespace

// Both halves are built from the same features, for the linker needs their varyings to agree. Each
// new set of features costs a compile and a link, so SurfacePass keeps the shaders in a map by
// their features.
SurfaceShader::SurfaceShader(const SurfaceFeatures& features)
    : program(Source(features, "out", kVertexShader),
              Source(features, "in", features.depthOnly ? kDepthShader : kFragmentShader)) {
    // glUniform1i acts on the program in use, so Use comes first. The program keeps its units, so
    // they need no setting per draw. All four are looked up for every variant, though the
    // depth-only one declares just `picture`, so Uniform must bear a name that is absent. Samplers
    // of different kinds may not share a unit at a draw, which is what leaving them all at 0 would
    // bring.
    program.Use();
    glUniform1i(program.Uniform("picture"), kTextureUnit);
    glUniform1i(program.Uniform("bumpMap"), kBumpMapUnit);
    glUniform1i(program.Uniform("shadowMap"), kShadowMapUnit);
    glUniform1i(program.Uniform("lampCells"), kLampCellsUnit);
}

}  // namespace kiramo
