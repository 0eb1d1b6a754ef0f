#include "platform/render/internal/draw_list.h"

#include <algorithm>
#include <limits>

#include "platform/render/internal/gl_meshes.h"
#include "platform/render/internal/sprites.h"
#include "platform/render/internal/stage.h"
#include "platform/render/lamp.h"
#include "platform/render/static_group.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
// The shadow map, in metres: half its width, how far ahead of the camera its middle is, and how far it reaches
// toward the sun and away from it.
constexpr float kShadowRadius = 26;
constexpr float kShadowLead = 18;
constexpr float kShadowDepth = 90;
/// Metres from what casts it beyond which a shadow is not looked for.
constexpr float kLongestShadow = 60;

/// Frames that a model which is not merged must stand unchanged for its shadow to be kept with the scenery's: long
/// enough that what moves now and then, as a door, is drawn afresh while it moves rather than kept and drawn again.
constexpr std::int64_t kStillFrames = 30;

/// Whether the shadow of a model without bones can be kept with those of the merged scenery: it has stood still for a
/// while, and nothing of its own changes it, as a change of shape or a switch to a far level would.
bool StandsStill(const Stage::Entry& entry) {
    const Model& model = *entry.model;
    return model.ShapeCount() == 0 && model.FarBeyond() <= 0 && Clock::Frame() - entry.changedIn >= kStillFrames;
}

/// Metres over which a lamp fades before a nearer one takes its place.
constexpr float kLampFade = 6;

float SightLimit(const View& view, const Lighting& lighting) {
    if (!view.HasHaze()) return std::numeric_limits<float>::max();
    return lighting.fog.on ? std::min(lighting.fog.end, view.lens.farClip) : view.lens.farClip;
}

LampLight LightOf(const Lamp& lamp, const Lighting& lighting) {
    const Transform& transform = lamp.GetTransform();
    const float on = lamp.afterDark ? lighting.windowGlow : 1;
    LampLight light{transform.Position(), lamp.range, lamp.color * (lamp.intensity * on), transform.Forward(),
                    lamp.coneAngle};
    light.bounds = Box::Around(light.position, Vec3{2 * lamp.range});
    if (lamp.floorBelow) light.lowest = light.position.y - *lamp.floorBelow;
    light.indoors = lamp.indoors;
    return light;
}

/// Moved in steps of whole texels, so that the edges of shadows stand still while the camera moves; the steps are
/// long enough for the shadows of still scenery to be kept over many frames.
constexpr float kShadowStepTexels = 64;
Vec3 SnapToTexels(const Vec3& point, const Quat& rotation, float texel) {
    const float step = texel * kShadowStepTexels;
    return rotation * (glm::round(glm::conjugate(rotation) * point / step) * step);
}
}  // namespace

bool LampLight::Reaches(const Box& box) const {
    if (box.max.y <= lowest) return false;
    if (glm::distance(box.NearestPoint(position), position) >= range) return false;
    if (!coneAngle || *coneAngle >= 180) return true;
    const float ahead = glm::dot(box.Center() - position, direction) + glm::dot(box.Size() / 2.0f, glm::abs(direction));
    return ahead > 0;
}

ShadowView::ShadowView(const View& view, const Vec3& toSun)
    : lens{Vec2{kShadowRadius}, {}, -kShadowDepth, kShadowDepth},
      rotation(Facing(-toSun)),
      center(SnapToTexels(view.eye + view.rotation * kForward * kShadowLead, rotation, TexelSize())),
      frustum(center, rotation, lens) {}

DrawList::DrawList(const View& view, const Lighting& lighting, GlMeshes* driver)
    : view(view), lighting(lighting), sightLimit_(SightLimit(view, lighting)) {
    if (lighting.sunShadows && view.lens.HasPerspective()) shadowView.emplace(view, lighting.toSun);
    AddModels();
    AddStaticGroups(driver);
    AddSprites(*this);
    PickLamps();
    std::ranges::stable_sort(solid, std::less{}, &DrawItem::depth);
    std::ranges::stable_sort(seeThrough, std::greater{}, &DrawItem::depth);
}

bool DrawList::Shows(const Extent& extent) const {
    return view.Sees(extent) && view.DistanceTo(extent.bounds) <= sightLimit_;
}

void DrawList::AddLoose(std::size_t first, const Material& material, std::optional<float> depth) {
    DrawItem item{.range = {static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(loose.size() - first)},
                  .material = &material};
    if (item.range.count == 0) return;
    for (std::size_t i = first; i < loose.size(); ++i) item.bounds.Add(loose[i].position);
    item.depth = depth.value_or(glm::distance(item.bounds.Center(), view.eye));
    (material.IsSeeThrough() ? seeThrough : solid).push_back(item);
}

DrawList::Uses DrawList::UsesOf(const Extent& extent, bool castsShadow) const {
    return {Shows(extent), shadowView && castsShadow && shadowView->frustum.Touches(extent.bounds) &&
                               view.Admits(extent) &&
                               view.frustum.Touches(extent.bounds, lighting.toSun * -kLongestShadow)};
}

void DrawList::AddModels() {
    for (const Stage::Entry& entry : Service<Stage>().Entries()) {
        const Model& model = *entry.model;
        Uses uses = UsesOf(entry.extent, shadowView && model.CastsShadow());
        if (!uses.drawn && !uses.casts) continue;
        const bool far = model.FarBeyond() > 0 && view.DetailDistance(entry.extent) > model.FarBeyond();
        if (far && !model.FarMesh()) continue;
        DrawItem item{.mesh = far ? model.FarMesh() : model.ShapedMesh(),
                      .toWorld = model.GetTransform().LocalToWorld(),
                      .bounds = entry.extent.bounds};
        if (std::vector<Mat4> bones = model.BoneMatrices(); !bones.empty())
            item.bones = &skeletons_.emplace_back(std::move(bones));
        uses.still = uses.casts && !item.bones && StandsStill(entry);
        for (int section = 0; section < item.mesh->SectionCount(); ++section) {
            item.range = item.mesh->Section(section);
            item.material = model.GetMaterial(section).get();
            Add(item, uses);
        }
    }
}

void DrawList::AddStaticGroups(GlMeshes* driver) {
    for (const Ref<StaticGroup>& group : StaticGroup::AllRunning()) {
        for (StaticGroup::Batch& batch : group->Batches()) {
            Uses uses =
                UsesOf({batch.bounds, batch.layer, batch.drawDistance, batch.shownFrom, batch.zone}, batch.castsShadow);
            uses.still = true;
            if (!uses.drawn && !uses.casts) continue;
            batch.Merge();
            if (driver) driver->CopyOf(batch.mesh);
            for (std::size_t i = 0; i < batch.materials.size(); ++i)
                Add({batch.mesh, batch.mesh->sections[i], batch.materials[i].get(), {}, nullptr, batch.bounds}, uses);
        }
    }
}

void DrawList::Add(DrawItem item, Uses uses) {
    if (item.range.count == 0) return;
    // Counting its size as distance puts the ground after what stands on it, and the sea behind what floats on it.
    item.depth = glm::distance(item.bounds.Center(), view.eye) + glm::length(item.bounds.Size()) / 2;
    const bool isSolid = !item.material->IsSeeThrough();
    const Material::Shading shading = item.material->shading;
    const bool isFarFigure = shading == Material::Shading::Figure && view.DistanceTo(item.bounds) > kFigureShadowRange;
    if (uses.casts && isSolid && shading != Material::Shading::Unlit && !isFarFigure)
        (uses.still ? stillCasters : casters).push_back(item);
    if (uses.drawn) (isSolid ? solid : seeThrough).push_back(std::move(item));
}

void DrawList::PickLamps() {
    for (const Ref<Lamp>& lamp : Lamp::AllRunning()) {
        if (lamp->afterDark && lighting.windowGlow <= 0) continue;
        const LampLight light = LightOf(*lamp, lighting);
        if (light.range > 0 && view.frustum.Touches(light.position, light.range) &&
            view.DistanceTo(light.bounds) <= sightLimit_)
            lamps.push_back(light);
    }
    if (std::ssize(lamps) <= kMaxLamps) return;
    const auto distance = [&](const LampLight& light) { return glm::distance(light.position, view.eye) - light.range; };
    std::ranges::stable_sort(lamps, {}, distance);
    const float firstLeftOut = distance(lamps[kMaxLamps]);
    lamps.resize(kMaxLamps);
    for (LampLight& light : lamps) light.color = light.color * Clamp01((firstLeftOut - distance(light)) / kLampFade);
}

}  // namespace kiramo
