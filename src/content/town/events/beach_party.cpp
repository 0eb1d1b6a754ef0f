#include "world/events/beach_party.h"

#include <string>

#include <fmt/format.h>

#include "content/kits/palette.h"
#include "content/kits/solids.h"
#include "content/props/effects.h"
#include "content/props/outdoors.h"
#include "content/props/prop_maker.h"
#include "content/town/events/events.h"
#include "content/town/leisure/leisure_parts.h"
#include "platform/render/emitter.h"
#include "platform/scene/scene_object.h"

namespace kiramo::TownParts {

namespace {
using Props::Rod;
using Props::Slab;

Box B(float x0, float y0, float z0, float x1, float y1, float z1) {
    return {{x0, y0, z0}, {x1, y1, z1}};
}

constexpr int kGrills = 4;
/// The parasol and its table stand this far west of the grill, the party's people on its other three sides.
constexpr float kParasolWest = 4.2f;
/// Where the party's three at each grill dance, from the grill's middle (x east, z north), and the way each faces.
struct Dancer {
    float x, z, yaw;
};
constexpr Dancer kDancers[] = {{-1.6f, 1.9f, 140}, {1.8f, 1.6f, -130}, {0.3f, -2.3f, 5}};
/// The grill's top, over its foot.
constexpr float kGrillTop = 0.87f;

const Color kCoolerBlue = Color::Hex(0x4C8FD6), kMeat = Color::Hex(0xA8583A), kPepper = Color::Hex(0x6DBA5E),
            kOnion = Color::Hex(0xF4EEDC), kCorn = Color::Hex(0xF2C94C), kSmoke = Color::Hex(0xDCDCDC);

/// A folding table under the parasol, with a cool box beside it and paper plates on it.
Props::Prop AddPartyTable(SceneObject& parent, const Spot& at) {
    Props::PropMaker table("Party table", Props::Setting::Outdoors);
    constexpr float kTop = 0.72f, kHalfX = 0.6f, kHalfZ = 0.4f;
    table.Solid(Slab(B(-kHalfX, kTop - 0.04f, -kHalfZ, kHalfX, kTop, kHalfZ), 0.01f), Palette::kTrim);
    for (const float x : {-kHalfX + 0.05f, kHalfX - 0.05f})
        for (const float z : {-kHalfZ + 0.05f, kHalfZ - 0.05f})
            table.Add(Props::Grounded(Rod({x, -0.05f, z}, {x, kTop - 0.04f, z}, 0.018f, 5)), Palette::kMetal);
    for (const float x : {-0.3f, 0.05f, 0.35f})
        table.Add(Solids::Cylinder(0.11f, 0.01f, 10).Move({x, kTop, 0.1f}), Palette::kTrim);
    table.Solid(Slab(B(0.75f, -0.05f, -0.25f, 1.3f, 0.38f, 0.1f), 0.02f), kCoolerBlue);
    table.Add(Slab(B(0.74f, 0.38f, -0.26f, 1.31f, 0.44f, 0.11f), 0.02f), Palette::kTrim);
    return table.Finish(parent, at);
}

/// Skewers of meat, pepper, onion and corn lying across the grill's top.
Props::Prop AddSkewers(SceneObject& parent, const Spot& at) {
    Props::PropMaker skewers("Skewers", Props::Setting::Outdoors);
    const Color pieces[] = {kMeat, kPepper, kMeat, kOnion, kMeat, kCorn};
    for (int s = 0; s < 6; ++s) {
        const float x = -0.34f + 0.135f * static_cast<float>(s);
        skewers.Add(Rod({x, 0.025f, -0.2f}, {x, 0.025f, 0.2f}, 0.005f, 4), Palette::kWoodLight);
        for (int p = 0; p < 5; ++p) {
            const float z = -0.14f + 0.07f * static_cast<float>(p);
            const Color& color = pieces[(s + p) % std::size(pieces)];
            skewers.Add(Solids::BevelledCuboid({0.045f, 0.04f, 0.045f}, 0.01f).Move({x, 0.025f, z}), color);
        }
    }
    return skewers.Finish(parent, at);
}

/// The grill's smoke, drifting up and away while the skewers cook.
void AddGrillSmoke(SceneObject& parent) {
    Emitter& smoke = parent.AddChild("Smoke", {0, 0.05f, 0}).Add<Emitter>();
    smoke.rate = 6;
    smoke.boxSize = {0.7f, 0, 0.35f};
    smoke.speed = {0.3f, 0.6f};
    smoke.spread = 15;
    smoke.lifetime = {1.8f, 2.8f};
    smoke.size = {0.18f, 0.3f};
    smoke.sizeOverLife = {0.6f, 2.2f};
    smoke.gravity = -0.08f;
    smoke.colorOverLife = {kSmoke.WithAlpha(0), kSmoke.WithAlpha(0.5f), kSmoke.WithAlpha(0)};
    smoke.material = Props::PuffMaterial();
}
}  // namespace

void BuildBeachParty(SceneObject& town, const Spots& spots) {
    SceneObject& object = town.AddChild("BeachBBQManager");
    // Built hidden, so that the manager has the sets and points to take up when it wakes.
    object.SetActive(false);
    BeachBBQManager& party = object.Add<BeachBBQManager>();
    party.WomanFilePath = std::string(kPartyWomanPath);
    party.ManTankFilePath = std::string(kWorkCrewPath);
    party.ManLightFilePath = std::string(kWorkCrewPath);
    SceneObject& points = object.AddChild("HumanTrm");
    for (int g = 0; g < kGrills; ++g) {
        const Vec3 grill = spots.At(fmt::format("Beach/Barbecue {}", g + 1)).position - Vec3{0, 0, 0.9f};
        const Vec3 foot{grill.x, Leisure::Parts::SandHeight(grill.z), grill.z};

        SceneObject& parasol = object.AddChild(fmt::format("ParasolSet {}", g + 1), foot - Vec3{kParasolWest, 0, 0});
        Props::AddBeachParasol(parasol, {{}, 0}, static_cast<std::uint64_t>(g));
        AddPartyTable(parasol, {{-0.2f, 0, 0}, 0});
        Leisure::Parts::DrawWithin(parasol, Leisure::Parts::kOutdoorDrawDistance);
        parasol.SetActive(false);
        party.ParasolSet.push_back(parasol);

        SceneObject& kusi = object.AddChild(fmt::format("KusiSet {}", g + 1), foot + Vec3{0, kGrillTop, 0});
        AddSkewers(kusi, {{}, 0});
        AddGrillSmoke(kusi);
        Leisure::Parts::DrawWithin(kusi, Leisure::Parts::kOutdoorDrawDistance);
        kusi.SetActive(false);
        party.KusiSet.push_back(kusi);

        for (const Dancer& dancer : kDancers) {
            const float z = foot.z + dancer.z;
            const Vec3 at{foot.x + dancer.x, Leisure::Parts::SandHeight(z), z};
            party.HumanTrm.push_back(
                points.AddChild(fmt::format("Point {}", party.HumanTrm.size() + 1), at, FromEuler(0, dancer.yaw, 0))
                    .transform);
        }
    }
    object.SetActive(true);
}

}  // namespace kiramo::TownParts
