#include <fmt/format.h>

#include "content/kits/solids.h"
#include "content/town/leisure/leisure.h"
#include "content/town/leisure/leisure_parts.h"
#include "content/town/town.h"
#include "content/town/town_plan.h"
#include "platform/math/random.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"

namespace kiramo::Leisure {

namespace {
using namespace Building;
using namespace Parts;
using TownParts::ShopParts::Outdoor;

constexpr float kGroveRadius = 6, kSpacing = 34;
/// The west fields, round the gang quarter, and the terrace the whole width of the town.
constexpr Rect kWestFields{{-288, -4}, {-48, 340}};
constexpr Rect kTerrace{{-288, TownPlan::kTerraceEdge + 4}, {458, 396}};
/// Kept clear besides the lots and roads: the shrine's path, the lane to the second gang, and the warp points.
constexpr Rect kKeepClear[] = {
    {{-58, 140}, {-46, 335}},
    {{-142, 62}, {-36, 78}},
};
/// Market gardens in rows, out in the far west.
constexpr Rect kFields[] = {{{-286, 180}, {-250, 230}}, {{-286, 250}, {-250, 300}}, {{-240, 260}, {-205, 310}}};

bool Near(const Rect& area, const Vec2& at, float margin) {
    return at.x > area.min.x - margin && at.x < area.max.x + margin && at.y > area.min.y - margin &&
           at.y < area.max.y + margin;
}

bool Free(const Vec2& at) {
    constexpr float kMargin = kGroveRadius + 3;
    for (const TownPlan::Lot& lot : TownPlan::kLots)
        if (Near(lot.area, at, kMargin)) return false;
    for (const TownPlan::Road& road : TownPlan::kRoads)
        if (Near(road.Corridor(), at, kMargin - 2)) return false;
    for (const Rect& area : kKeepClear)
        if (Near(area, at, kMargin)) return false;
    for (const Rect& area : kFields)
        if (Near(area, at, kMargin)) return false;
    for (const TownPlan::WarpPoint& point : TownPlan::kWarpPoints)
        if (glm::distance(Vec2{point.spot.position.x, point.spot.position.z}, at) < 14) return false;
    return true;
}

void Scatter(SceneObject& woods, const Rect& area, float ground, float spacing, std::uint64_t seed) {
    RandomSource random(seed);
    for (float x = area.min.x + spacing / 2; x < area.max.x; x += spacing)
        for (float z = area.min.y + spacing / 2; z < area.max.y; z += spacing) {
            const Vec2 at{x + random.Float(-9, 9), z + random.Float(-9, 9)};
            if (!area.Contains(at) || !Free(at) || random.Chance(0.3f)) continue;
            AddGrove(woods, at, ground, random.Float(4, kGroveRadius), seed++);
        }
}

/// Rows of green on brown earth: the crops are stripes of a low box, cheap from afar.
void AddField(SceneObject& woods, const Rect& area, std::uint64_t seed) {
    Site site;
    site.Slab(area, kPathRise, 0.1f, Outdoor(Palette::kSoil), Outdoor(Palette::kSoil));
    RandomSource random(seed);
    const Color crop = random.Chance(0.5f) ? Color::Hex(0x7CC46A) : Color::Hex(0x9BCB5A);
    MeshBuilder rows;
    for (float x = area.min.x + 1; x < area.max.x - 0.5f; x += 1.6f)
        rows.Append(
            Solids::Cuboid({0.7f, 0.35f, area.Size().y - 2}).Paint(crop).Move({x, kPathRise + 0.17f, area.Center().y}));
    site.Mesh(rows, MaterialFor(Outdoor(kWhite)));
    AddHedge(site, {area.min.x, area.min.y - 1}, {area.max.x, area.min.y - 1}, 0, 0.8f);
    AddHedge(site, {area.max.x + 1, area.min.y}, {area.max.x + 1, area.max.y}, 0, 0.8f);
    SceneObject& field = site.Finish(woods, "Field");
    if (const Ref<Model> model = field.Get<Model>()) model->SetDrawDistance(kGroveDrawDistance);
}
}  // namespace

void BuildOutskirts(Town& town) {
    SceneObject& woods = town.scenery.AddChild("Outskirts");
    Scatter(woods, kWestFields, 0, kSpacing, 4001);
    // The terrace is a narrow strip behind the wall, seen from all over the town: closer woods.
    Scatter(woods, kTerrace, TownPlan::kTerraceHeight, kSpacing * 0.7f, 5001);
    std::uint64_t seed = 6001;
    for (const Rect& field : kFields) AddField(woods, field, seed++);
}

void BuildOpenPlaces(Town& town) {
    BuildPark(town);
    BuildShrine(town);
    BuildChapel(town);
    BuildPromenade(town);
    BuildHarbour(town);
    BuildBeach(town);
    BuildHideout(town);
    BuildSecondGangsTower(town);
    BuildFairground(town);
    BuildOutskirts(town);
}

}  // namespace kiramo::Leisure
