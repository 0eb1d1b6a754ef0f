#include "platform/render/internal/surface_pass.h"

#include <algorithm>

#include <glm/matrix.hpp>

#include "platform/render/skinned_model.h"

namespace kiramo {

namespace {
/// The outer share of a spot's cone, over which it fades.
constexpr float kConeSoftness = 0.3f;
/// A software driver works on vertices in this thread, and sets its other threads to the pixels only when flushed.
constexpr std::uint32_t kTrianglesPerFlush = 10000;

void SetVectors(GLint uniform, const std::vector<Vec4>& vectors) {
    if (!vectors.empty()) glUniform4fv(uniform, static_cast<GLsizei>(vectors.size()), &vectors[0].x);
}

void SetColor(GLint uniform, const Color& color) {
    glUniform4f(uniform, color.r, color.g, color.b, color.a);
}

/// Its dot product with the direction toward the lamp (and 1) passes from 0 to 1 on entering the cone.
Vec4 ConeRamp(const LampLight& lamp) {
    if (!lamp.coneAngle) return {0, 0, 0, 1};
    const float half = Radians(*lamp.coneAngle / 2);
    return Vec4{-lamp.direction, -std::cos(half)} /
           std::max(std::cos(half * (1 - kConeSoftness)) - std::cos(half), 1e-4f);
}

/// Whether the lamp lights this kind of surface: one indoors lights only what is inside with it.
bool Lights(const LampLight& lamp, const Material& material) {
    return !lamp.indoors || material.shading == Material::Shading::Interior ||
           material.shading == Material::Shading::Figure;
}

/// Three vectors for each of the view's lamps, in the order of its list.
std::vector<Vec4> LampVectors(const DrawList& list) {
    std::vector<Vec4> vectors;
    for (const LampLight& lamp : list.lamps) {
        vectors.emplace_back(lamp.position - list.view.eye, 1 / (lamp.range * lamp.range));
        vectors.emplace_back(lamp.color.r, lamp.color.g, lamp.color.b, 0);
        vectors.push_back(ConeRamp(lamp));
    }
    return vectors;
}

/// The view's lamps that light the item.
struct LampChoice {
    std::uint32_t mask = 0;  ///< A bit for each place in the view's list.
    std::uint32_t list = 0;  ///< Their places, three bits each.
    int count = 0;
    bool indoors = false;  ///< Whether it is lit by lamps indoors too.
    /// Whether each pixel looks up the lamps of its lamp cell rather than take them all.
    bool byCells = false;
};

/// Looking up a pixel's lamp cell costs about as much as a lamp or two: it is worth it for an item of which the part
/// nearest the eye, which fills the most of the screen, is reached by this many lamps fewer than all of its own.
constexpr int kLampsSavedByCells = 2;

LampChoice LampsFor(const DrawItem& item, const DrawList& list) {
    LampChoice choice;
    const Vec3 nearest = item.bounds.NearestPoint(list.view.eye);
    int reachingNearest = 0;
    for (std::size_t place = 0; place < list.lamps.size(); ++place) {
        const LampLight& lamp = list.lamps[place];
        if (!Lights(lamp, *item.material) || !lamp.Reaches(item.bounds)) continue;
        choice.mask |= 1u << place;
        choice.list |= static_cast<std::uint32_t>(place) << (3 * choice.count++);
        choice.indoors = choice.indoors || lamp.indoors;
        if (glm::distance(nearest, lamp.position) < lamp.range) ++reachingNearest;
    }
    choice.byCells = choice.count - reachingNearest >= kLampsSavedByCells;
    return choice;
}

std::vector<Vec4> RowsFromEye(std::span<const Mat4> matrices, const Vec3& eye) {
    std::vector<Vec4> rows;
    for (Mat4 matrix : matrices.first(std::min<std::size_t>(matrices.size(), SkinnedModel::kMaxBones))) {
        matrix[3] -= Vec4{eye, 0};
        const Mat4 transposed = glm::transpose(matrix);
        rows.insert(rows.end(), {transposed[0], transposed[1], transposed[2]});
    }
    return rows;
}

glm::mat3 RecolorMatrix(const Material::Recolor& recolor) {
    // Turning a colour about the grey diagonal turns its hue.
    const glm::mat3 turn = glm::mat3_cast(AroundAxis(Vec3{1}, recolor.hue));
    const glm::mat3 toGrey(Vec3{1 / 3.0f}, Vec3{1 / 3.0f}, Vec3{1 / 3.0f});
    return (toGrey + (turn - toGrey) * recolor.saturation) * recolor.value;
}

const Tones& TonesOf(const Material& material, const Lighting& lighting) {
    switch (material.shading) {
        case Material::Shading::Figure: return lighting.figures;
        case Material::Shading::Interior: return lighting.interiors;
        default: return lighting.scenery;
    }
}

SurfaceFeatures FeaturesOf(const Material& material, const DrawList& list) {
    const bool lit = material.shading != Material::Shading::Unlit;
    return {.textured = material.texture != nullptr,
            .cutOut = material.blend == Material::Blend::CutOut,
            .lit = lit,
            .figure = material.shading == Material::Shading::Figure,
            .bumpy = lit && material.bumpMap,
            .shadowed = lit && list.shadowView};
}
}  // namespace

void SurfacePass::DrawCasters(const DrawList& list, const std::vector<DrawItem>& casters) {
    for (const DrawItem& item : casters) {
        const bool hasHoles = item.material->blend == Material::Blend::CutOut && item.material->texture;
        Prepare(item, list, {.depthOnly = true, .textured = hasHoles});
        Submit(item);
    }
}

void SurfacePass::DrawSolid(const DrawList& list) {
    loose_.SetVertices(list.loose);
    lampVectors_ = LampVectors(list);
    glActiveTexture(GL_TEXTURE0 + SurfaceShader::kLampCellsUnit);
    lampCells_.Load(list);
    glActiveTexture(GL_TEXTURE0);
    for (const DrawItem& item : list.solid) DrawShaded(item, list);
}

void SurfacePass::DrawSeeThrough(const DrawList& list) {
    for (const DrawItem& item : list.seeThrough) DrawShaded(item, list);
}

void SurfacePass::DrawShaded(const DrawItem& item, const DrawList& list) {
    const Material& material = *item.material;
    SurfaceFeatures features = FeaturesOf(material, list);
    const LampChoice lamps = features.lit ? LampsFor(item, list) : LampChoice{};
    features.lamplit = lamps.count > 0;

    const SurfaceShader& shader = Prepare(item, list, features);
    if (features.lamplit) {
        SetVectors(shader.lamps, lampVectors_);
        glUniform1ui(shader.lampMask, lamps.mask);
        glUniform1ui(shader.lampList, lamps.list);
        glUniform1i(shader.lampCount, lamps.count);
        // The cells list the lamps out of doors first, and the count of them in the low four bits.
        glUniform1i(shader.lampCountShift, lamps.indoors ? 4 : 0);
        glUniform1i(shader.lampsByCells, lamps.byCells);
    }
    SetColor(shader.tint, material.color);
    SetColor(shader.litTone, TonesOf(material, list.lighting).lit);
    SetColor(shader.shadeTone, TonesOf(material, list.lighting).shade);
    SetColor(shader.glow, material.nightGlow * kWhite.WithAlpha(list.lighting.windowGlow));
    glUniform1i(shader.seeThrough, material.IsSeeThrough());
    glUniform1f(shader.covering, material.blend == Material::Blend::Additive ? 0 : 1);
    glUniform1i(shader.recolors, material.recolor.has_value());
    if (material.recolor) glUniformMatrix3fv(shader.recolor, 1, GL_FALSE, &RecolorMatrix(*material.recolor)[0][0]);
    if (features.bumpy) BindTexture(SurfaceShader::kBumpMapUnit, material.bumpMap);
    Submit(item);
}

const SurfaceShader& SurfacePass::Prepare(const DrawItem& item, const DrawList& list, SurfaceFeatures features) {
    // A mesh of up to two bones a vertex is drawn the quickest; past that, those of three take the shader for four,
    // the fourth weighing nothing, for one shader fewer to keep.
    if (item.bones) features.bonesPerVertex = MeshOf(item).BonesPerVertex() == 3 ? 4 : MeshOf(item).BonesPerVertex();
    const SurfaceShader& shader = shaders_.try_emplace(features, features).first->second;
    shader.program.Use();
    SetVectors(shader.rows, RowsFromEye(item.bones ? *item.bones : std::span(&item.toWorld, 1), list.view.eye));
    const VertexTransform toWorld(item.toWorld);
    glUniformMatrix3fv(shader.forNormals, 1, GL_FALSE, &toWorld.ForNormals()[0][0]);
    (item.material->twoSided ? glDisable : glEnable)(GL_CULL_FACE);
    glFrontFace(toWorld.Mirrors() ? GL_CCW : GL_CW);
    glUniform2fv(shader.textureOffset, 1, &item.material->textureOffset.x);
    if (features.textured) {
        const GlTextures::Tones tones = BindTexture(SurfaceShader::kTextureUnit, item.material->texture, true);
        glUniform3fv(shader.paintLow, 1, &tones.low.x);
        glUniform3fv(shader.paintSpan, 1, &tones.span.x);
    }
    return shader;
}

void SurfacePass::Submit(const DrawItem& item) {
    MeshOf(item).Draw(item.range);
    trianglesHeld_ += item.range.count / 3;
    if (trianglesHeld_ < kTrianglesPerFlush) return;
    trianglesHeld_ = 0;
    glFlush();
}

GlTextures::Tones SurfacePass::BindTexture(int unit, const TexturePtr& texture, bool mapsTones) {
    glActiveTexture(GL_TEXTURE0 + unit);
    return textures_.Bind(texture, mapsTones);
}

}  // namespace kiramo
