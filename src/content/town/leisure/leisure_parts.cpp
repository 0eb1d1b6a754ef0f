/*
 * Makes simple outdoor pieces from boxes, cylinders and spheres, in two ways. Paths, ponds and
 * hedges go into the caller's Site and appear when the caller finishes it. Lamp posts and groves
 * fill a Site of their own and finish it under the given parent, which gives back an object whose
 * draw distance can be set apart from the rest. DrawWithin works on finished objects, so it comes
 * after them.
 */
#include "content/town/leisure/leisure_parts.h"

#include <cmath>

#include "content/kits/solids.h"
#include "content/town/town_plan.h"
#include "platform/math/random.h"
#include "platform/render/lamp.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"

namespace kiramo::Leisure::Parts {

namespace {
using namespace Building;
using TownParts::ShopParts::Outdoor;

constexpr float kPathThickness = 0.1f;
const Color kPostColor = Color::Hex(0x4A5560);
const Color kCrownColors[] = {Palette::kLeaves, Palette::kLeavesDark, Color::Hex(0x7CC46A), Color::Hex(0x5FAE5C)};
}  // namespace

void AddPath(Site& site, const Rect& area, float ground, const Surface& surface) {
    // With its top 0.03 over the ground and 0.1 of thickness, the slab reaches 0.07 below ground,
    // so its edges show no gap.
    site.Slab(area, ground + kPathRise, kPathThickness, surface, Outdoor(Palette::kConcrete));
}

// Unlike AddPath this takes no ground height: the kerbs stand on y = 0, and `kerbTop` and `water`
// are heights from there. Keep `water` between kPathRise and `kerbTop`, or the floor covers it or
// it stands over the kerb.
void AddRaisedPond(Site& site, const Rect& area, float kerb, float kerbTop, float water, const Surface& stone,
                   const Color& waterColor) {
    const Rect& p = area;
    // The first two sides run the full width and the other two fit between them, so the corners
    // don't overlap.
    const Box kerbs[] = {
        {{p.min.x, 0, p.min.y}, {p.max.x, kerbTop, p.min.y + kerb}},
        {{p.min.x, 0, p.max.y - kerb}, {p.max.x, kerbTop, p.max.y}},
        {{p.min.x, 0, p.min.y + kerb}, {p.min.x + kerb, kerbTop, p.max.y - kerb}},
        {{p.max.x - kerb, 0, p.min.y + kerb}, {p.max.x, kerbTop, p.max.y - kerb}},
    };
    for (const Box& side : kerbs) site.Block(side, stone, 0.04f);
    const Rect inner{p.min + Vec2{kerb, kerb}, p.max - Vec2{kerb, kerb}};
    site.Slab(inner, kPathRise, 0.1f, Outdoor(Color::Hex(0x6E8F7A)), Outdoor(Palette::kConcrete));
    MeshBuilder surface;
    surface.AddFace({{inner.min.x, water, inner.min.y},
                     {inner.min.x, water, inner.max.y},
                     {inner.max.x, water, inner.max.y},
                     {inner.max.x, water, inner.min.y}});
    surface.Paint(waterColor);
    site.Mesh(surface, MaterialFor(Outdoor(kWhite)));
}

void AddLampPost(SceneObject& parent, const Vec3& foot, float height) {
    Site site;
    site.Pillar(foot, height, 0.12f, Outdoor(kPostColor));
    site.Block(Box::Around(foot + kUp * (height + 0.04f), {0.26f, 0.08f, 0.26f}), Outdoor(kPostColor));
    MeshBuilder globe = Solids::Sphere(0.22f, 8, 5).Paint(Color::Hex(0xFFF4D6));
    // The globe's underside, at height + 0.06, sinks 0.02 into the cap, whose top is at height +
    // 0.08.
    site.Mesh(globe.Move(foot + kUp * (height + 0.28f)), LightFitting());
    SceneObject& lamp = site.Finish(parent, "Lamp post");
    if (const Ref<Model> model = lamp.Get<Model>()) model->SetDrawDistance(kLampDrawDistance);
    // A pool of warm light round its foot after dark.
    Lamp& bulb = lamp.AddChild("Light", foot + kUp * (height + 0.2f)).Add<Lamp>();
    bulb.range = height * 2.3f;
    bulb.intensity = 1.1f;
    bulb.haloRadius = 0.45f;
    bulb.afterDark = true;
}

void AddGrove(SceneObject& parent, const Vec2& middle, float ground, float radius, std::uint64_t seed) {
    Site site;
    RandomSource random(seed);
    // A radius of 4 gives 3 + 1 = 4 trees, one of 6 gives 3 + 2 = 5.
    const int trees = 3 + static_cast<int>(radius / 2.5f);
    MeshBuilder clump;
    for (int i = 0; i < trees; ++i) {
        // The radius bounds the trunks only: a crown can reach up to 3 further out.
        const float angle = random.Float(0, 6.2832f), distance = random.Float(0, radius);
        const Vec3 foot{middle.x + std::cos(angle) * distance, ground, middle.y + std::sin(angle) * distance};
        const float trunk = random.Float(1.6f, 2.6f), crown = random.Float(1.8f, 3.0f);
        clump.Append(Solids::Cylinder(0.2f, trunk + 0.5f, 4).Paint(Palette::kBark).Move(foot + kUp * -0.2f));
        const Color leaves = kCrownColors[random.Int(0, 4)];
        clump.Append(Solids::Sphere(crown, 6, 4)
                         .Scale({1, random.Float(0.75f, 1.0f), 1})
                         .Paint(leaves)
                         .Move(foot + kUp * (trunk + crown * 0.7f)));
        site.Solid(Box::Around(foot + kUp * (trunk / 2), {0.5f, trunk, 0.5f}));
    }
    site.Mesh(clump, MaterialFor(Outdoor(kWhite)));
    SceneObject& grove = site.Finish(parent, "Grove");
    if (const Ref<Model> model = grove.Get<Model>()) model->SetDrawDistance(kGroveDrawDistance);
}

void AddHedge(Site& site, const Vec2& from, const Vec2& to, float ground, float height) {
    constexpr float kHalfWidth = 0.4f;
    // Either end may come first. The box grows by 0.4 on both axes, so a run from (0, 0) to (10,
    // 0) covers x from -0.4 to 10.4. A slanting run would fill its whole bounding rectangle.
    const Vec2 low = glm::min(from, to) - Vec2{kHalfWidth, kHalfWidth},
               high = glm::max(from, to) + Vec2{kHalfWidth, kHalfWidth};
    site.Block({{low.x, ground, low.y}, {high.x, ground + height, high.y}},
               Outdoor(Palette::kHedge, Pattern::Leaves, 1.2f), 0.15f);
}

float SandHeight(float z) {
    return TownPlan::BeachHeight(z);
}

// Replaces distances set earlier, a grove's or lamp's own included, and misses models added
// afterwards.
void DrawWithin(SceneObject& object, float metres) {
    for (const Ref<Model>& model : object.GetAllInChildren<Model>(Search::IncludeInactive))
        model->SetDrawDistance(metres);
}

}  // namespace kiramo::Leisure::Parts
