/*
 * Turns blob shadows, lamp halos, particles and lines into loose triangles on the draw list. The
 * function for each kind drops what the list does not show and appends corners to list.loose; its
 * caller notes the length beforehand and hands that start to AddLoose with a material. Blobs and
 * halos share one draw for their whole type, while each emitter and line gets its own, as it may
 * bring its own material. All but the lines are pictures built from a middle and two half axes.
 */
#include "platform/render/internal/sprites.h"

#include <algorithm>
#include <limits>

#include "platform/render/blob_shadow.h"
#include "platform/render/emitter.h"
#include "platform/render/lamp.h"
#include "platform/render/polyline.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
constexpr Color kBlobColor = Color::Hex(0x1E1A4A, 0.42f);
constexpr float kBlobShareInSunShadows = 0.35f;
constexpr float kBlobLift = 0.03f;  // Metres above the collider, to clear road markings and mats.
constexpr float kHaloOpacity = 0.75f;

/// A white disc whose opacity at each distance from its middle (0 to 1) is given.
Material Disc(Material::Blend blend, float (*opacityAt)(float)) {
    constexpr int kSize = 64;
    Image image(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Runs from -1 at the first pixel to 1 at the last. The corners, 1.41 from the middle,
            // are clamped to 1, where both stock curves give 0, so the square does not show.
            const float distance = glm::length(Vec2(x, y) / (kSize - 1.0f) * 2.0f - 1.0f);
            image.At(x, y) = Pixel::From(kWhite.WithAlpha(opacityAt(Clamp01(distance))));
        }
    return {.texture = std::make_shared<Texture>(std::move(image), Texture::Edges::Clamp),
            .shading = Material::Shading::Unlit,
            .blend = blend};
}

struct StockMaterials {
    Material dot = Disc(Material::Blend::Transparent, [](float d) { return glm::smoothstep(1.0f, 0.5f, d); });
    Material halo = Disc(Material::Blend::Additive, [](float d) { return std::pow(1 - d, 2.5f); });
    Material line{.shading = Material::Shading::Unlit, .blend = Material::Blend::Transparent, .twoSided = true};
};

/// Corners in clockwise order.
void AddQuad(DrawList& list, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    // SurfacePass takes clockwise as the front and culls the back, so another order would hide a
    // one-sided picture.
    list.loose.insert(list.loose.end(), {a, b, c, a, c, d});
}

void AddPicture(DrawList& list, const Vec3& center, const Vec3& halfRight, const Vec3& halfUp, const Color& color) {
    const auto corner = [&](float u, float v) {
        return Vertex{center + halfRight * (2 * u - 1) + halfUp * (2 * v - 1), kUp, {u, v}, Pixel::From(color)};
    };
    AddQuad(list, corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
}

void AddBillboard(DrawList& list, const Vec3& center, float radius, float angle, const Color& color) {
    // The view's own rotation, rolled about its forward axis: the pictures lie parallel to the
    // screen rather than turn toward the eye.
    const Quat facing = list.view.rotation * AroundAxis(kForward, angle);
    AddPicture(list, center, facing * kRight * radius, facing * kUp * radius, color);
}

void AddBlob(DrawList& list, const BlobShadow& blob) {
    const std::optional<BlobShadow::Ground>& ground = blob.GroundBelow();
    if (!ground || !list.Shows({blob.Bounds(), blob.Object().Layer(), blob.drawDistance})) return;

    // The object's right flattened onto the ground gives both axes, so the blob lies along a slope
    // and still turns with its object.
    const Vec3 forward = Normalized(glm::cross(blob.GetTransform().Right(), ground->normal));
    const Vec3 right = glm::cross(ground->normal, forward);
    // Full up to a third of the reach, then fading: with a reach of 3, a height of 2 gives 0.5.
    float strength = Fraction(blob.reach, blob.reach / 3, blob.GetTransform().Position().y - ground->point.y);
    // With sun shadows on, a blob keeps 0.35 of its strength at the eye and is back to all of it
    // at kFigureShadowRange.
    if (list.shadowView)
        strength *= Lerp(kBlobShareInSunShadows, 1.0f,
                         glm::distance(list.view.eye, ground->point) / DrawList::kFigureShadowRange);
    AddPicture(list, ground->point + ground->normal * kBlobLift, right * (blob.size.x / 2), forward * (blob.size.y / 2),
               kBlobColor.Shaded(list.lighting.scenery.lit.g).WithAlpha(kBlobColor.a * strength));
}

void AddHalo(DrawList& list, const Lamp& lamp) {
    const Vec3 bulb = lamp.GetTransform().Position();
    // A lamp for after dark follows the glow of the windows; at a glow of 0 its halo is left out.
    const float on = lamp.afterDark ? list.lighting.windowGlow : 1;
    if (lamp.haloRadius <= 0 || on <= 0 ||
        !list.Shows({Box::Around(bulb, Vec3{2 * lamp.haloRadius}), lamp.Object().Layer()}))
        return;
    // In front of the bulb, so that the lamp's own housing does not cut it.
    const Vec3 center = MoveToward(bulb, list.view.eye, lamp.haloRadius / 2);
    AddBillboard(list, center, lamp.haloRadius, 0, lamp.color.WithAlpha(kHaloOpacity * Clamp01(lamp.intensity) * on));
}

void AddParticles(DrawList& list, const Emitter& emitter) {
    if (emitter.Particles().empty()) return;
    const Mat4 toWorld = emitter.inWorldSpace ? Mat4{} : emitter.GetTransform().LocalToWorld();
    // Taken from the x axis alone: a scale of (2, 1, 1) doubles a particle both ways.
    const float scale = glm::length(Vec3{toWorld[0]});
    Box bounds;
    for (const Emitter::Particle& particle : emitter.Particles())
        bounds.Add(Box::Around(particle.position, Vec3{emitter.SizeOf(particle)}));
    if (!list.Shows({bounds.Transformed(toWorld), emitter.Object().Layer()})) return;

    // A copy, so that the emitter's own particles keep their places and order. Far ones go first
    // so that near ones blend over them, and ties stay in the emitter's order.
    std::vector<Emitter::Particle> particles = emitter.Particles();
    for (Emitter::Particle& particle : particles) particle.position = ApplyToPoint(toWorld, particle.position);
    std::ranges::stable_sort(particles, std::greater{}, [&](const Emitter::Particle& particle) {
        return LengthSquared(particle.position - list.view.eye);
    });
    for (const Emitter::Particle& particle : particles)
        AddBillboard(list, particle.position, emitter.SizeOf(particle) * scale / 2, particle.angle,
                     emitter.ColorOf(particle));
}

void AddLine(DrawList& list, const Polyline& line) {
    std::vector<Vec3> points = line.points;
    Box bounds;
    for (Vec3& point : points) {
        if (!line.inWorldSpace) point = line.GetTransform().PointToWorld(point);
        bounds.Add(Box::Around(point, Vec3{line.width}));
    }
    // A single point has no direction, and would make `last` 0, by which each share is divided.
    if (points.size() < 2 || !list.Shows({bounds, line.Object().Layer()})) return;

    const std::size_t last = points.size() - 1;
    const auto edge = [&](std::size_t i, float side) {
        // The sum of the directions in and out, so a joint is cut along its bisector. At an end
        // one difference is zero and the other segment decides, which relies on Normalized giving
        // zero for it.
        const Vec3 along =
            Normalized(points[std::min(i + 1, last)] - points[i]) + Normalized(points[i] - points[i == 0 ? 0 : i - 1]);
        const Vec3 sight = list.view.lens.HasPerspective() ? points[i] - list.view.eye : list.view.rotation * kForward;
        // Counted in points, not length: of five points the second is at 0.25 however near the
        // first it is.
        const float share = static_cast<float>(i) / static_cast<float>(last);
        return Vertex{points[i] + Normalized(glm::cross(sight, along)) * (line.width * (side - 0.5f)),
                      kUp,
                      {share, side},
                      Pixel::From(Lerp(line.startColor, line.endColor, share))};
    };
    for (std::size_t i = 0; i < last; ++i) AddQuad(list, edge(i, 0), edge(i, 1), edge(i + 1, 1), edge(i + 1, 0));
}

/// One draw call for all of a type.
template <class T>
void AddTogether(DrawList& list, void (*add)(DrawList&, const T&), const Material& material, float depth) {
    const std::size_t first = list.loose.size();
    for (const Ref<T>& component : T::AllRunning()) add(list, *component);
    list.AddLoose(first, material, depth);
}

template <class T>
void AddEach(DrawList& list, void (*add)(DrawList&, const T&), const Material& stockMaterial) {
    for (const Ref<T>& component : T::AllRunning()) {
        const std::size_t first = list.loose.size();
        add(list, *component);
        list.AddLoose(first, component->material ? *component->material : stockMaterial);
    }
}
}  // namespace

void AddSprites(DrawList& list) {
    // Made on the first call and kept, so the disc textures are painted once.
    static const StockMaterials stock;
    AddTogether(list, AddBlob, stock.dot, std::numeric_limits<float>::max());
    AddTogether(list, AddHalo, stock.halo, 0);
    AddEach(list, AddParticles, stock.dot);
    AddEach(list, AddLine, stock.line);
}

}  // namespace kiramo
