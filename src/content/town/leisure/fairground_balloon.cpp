#include <algorithm>
#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "content/kits/palette.h"
#include "content/kits/solids.h"
#include "content/props/prop.h"
#include "content/props/prop_maker.h"
#include "content/town/leisure/leisure_parts.h"
#include "content/town/leisure/thrill_rides.h"
#include "content/town/town.h"
#include "core/game_layers.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/render/lamp.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"
#include "world/fairground/balloon.h"
#include "world/fairground/ride_talk.h"

namespace kiramo::Leisure {

namespace {
using namespace Parts;
using namespace Building;
using Building::Surface;
using TownParts::ShopParts::Outdoor;

// The balloon waits on a deck on the lawn between the pond path and the spine, south of the main walk.
constexpr float kDeckX = -172, kDeckZ = -62, kDeckTop = 0.45f, kDeckHalf = 3.2f;
/// Wide enough for a class's worth of friends standing, and walled to their chests.
constexpr float kBasketHalf = 1.45f, kBasketWall = 1.3f, kDoorHalf = 0.55f, kWallThick = 0.1f;
constexpr float kBurner = 2.7f, kEnvelopeMiddle = 7.2f;

const Color kWicker = Color::Hex(0xD9B27A), kWickerDark = Color::Hex(0xC29A5E), kRim = Color::Hex(0x8A5A36);
const Color kStripes[] = {Color::Hex(0xF4A6C0), Color::Hex(0xFFF4E0), Color::Hex(0x9ED2E6), Color::Hex(0xF5D77A)};

/// The envelope: a round top narrowing to its mouth over the burner, in upright stripes.
MeshBuilder Envelope() {
    std::vector<Vec2> profile;
    for (int i = 0; i <= 12; ++i) {
        const float t = static_cast<float>(i) / 12;
        const float angle = Radians(180.0f * t);
        // From the mouth at the bottom round to the crown.
        const float radius = 3.6f * std::sin(angle) * (0.55f + 0.45f * t) + 0.5f * (1 - t) * (t < 0.2f ? 1 : 0);
        profile.push_back({std::max(radius, 0.0f), -3.4f * std::cos(angle) + (t < 0.5f ? -1.2f * (0.5f - t) : 0)});
    }
    profile.front().x = 0.55f;
    profile.back().x = 0;
    MeshBuilder envelope = Solids::Lathe(profile, 16);
    envelope.Paint([](const Vec3& at) {
        const float angle = std::atan2(at.x, at.z) + 3.1416f;
        return kStripes[static_cast<int>(angle / (6.2832f / 8)) % 4];
    });
    return envelope.Move({0, kEnvelopeMiddle, 0});
}

/// The basket, woven in bands with posts at its corners and either side of its doorway, a padded rim, and the ropes
/// up to the envelope, with the burner's frame over it.
MeshBuilder Basket() {
    const float h = kBasketHalf, wall = kBasketWall, t = kWallThick;
    MeshBuilder basket = Solids::Cuboid({2 * h, 0.1f, 2 * h}).Move({0, -0.05f, 0}).Paint(kRim);
    constexpr int kBands = 6;
    const auto side = [&](const Vec3& from, const Vec3& to) {
        // The weave: bands of two shades, every other one a little proud.
        for (int band = 0; band < kBands; ++band) {
            const float low = wall * static_cast<float>(band) / kBands,
                        high = wall * static_cast<float>(band + 1) / kBands;
            const float proud = band % 2 == 0 ? 0.015f : 0;
            const Vec3 size{to.x - from.x + 2 * proud, high - low, to.z - from.z + 2 * proud};
            basket.Append(Solids::Cuboid(size)
                              .Move({(from.x + to.x) / 2, (low + high) / 2, (from.z + to.z) / 2})
                              .Paint(band % 2 == 0 ? kWicker : kWickerDark));
        }
        // Upright stakes that the weave runs round, proud of both faces.
        const Vec3 along = to - from;
        const bool alongX = along.x > along.z;
        const int stakes = std::max(1, static_cast<int>((alongX ? along.x : along.z) / 0.32f));
        for (int k = 0; k <= stakes; ++k) {
            const float f = (static_cast<float>(k) + 0.5f) / static_cast<float>(stakes + 1);
            const Vec3 at{alongX ? glm::mix(from.x, to.x, f) : (from.x + to.x) / 2, wall / 2,
                          alongX ? (from.z + to.z) / 2 : glm::mix(from.z, to.z, f)};
            const Vec3 size = alongX ? Vec3{0.05f, wall, along.z + 0.05f} : Vec3{along.x + 0.05f, wall, 0.05f};
            basket.Append(Solids::Cuboid(size).Move(at).Paint(kWickerDark.Shaded(0.85f)));
        }
        // The rim, a padded roll of leather.
        basket.Append(Solids::BevelledCuboid({along.x + 0.14f, 0.16f, along.z + 0.14f}, 0.06f)
                          .Move({(from.x + to.x) / 2, wall, (from.z + to.z) / 2})
                          .Paint(kRim));
    };
    side({-h, 0, -h}, {h, wall, -h + t});
    side({-h, 0, -h}, {-h + t, wall, h});
    side({h - t, 0, -h}, {h, wall, h});
    side({-h, 0, h - t}, {-kDoorHalf, wall, h});
    side({kDoorHalf, 0, h - t}, {h, wall, h});
    for (const Vec2& post :
         {Vec2{-h, -h}, Vec2{h, -h}, Vec2{-h, h}, Vec2{h, h}, Vec2{-kDoorHalf, h}, Vec2{kDoorHalf, h}})
        basket.Append(Solids::Cylinder(0.11f, wall, 8)
                          .Paint(kWickerDark)
                          .Move({post.x - (post.x > 0 ? 0.04f : -0.04f), 0, post.y - (post.y > 0 ? 0.04f : -0.04f)}));
    for (const float x : {-h, h})
        for (const float z : {-h, h}) {
            basket.Append(Props::Rod({x, wall, z}, {x * 0.4f, kBurner, z * 0.4f}, 0.03f, 5).Paint(Palette::kMetal));
            basket.Append(
                Props::Rod({x * 0.4f, kBurner, z * 0.4f}, {x * 0.45f, kEnvelopeMiddle - 3.9f, z * 0.45f}, 0.015f, 4)
                    .Paint(kRim));
        }
    basket.Append(Solids::Cylinder(0.25f, 0.3f, 8).Move({0, kBurner - 0.15f, 0}).Paint(Palette::kMetal));
    return basket;
}

void AddBalloonCue(SceneObject& parent, const Vec3& at, const Vec3& size, int snum) {
    SceneObject& cue = parent.AddChild(fmt::format("Balloon talk {}", snum), at);
    cue.SetLayer(GameLayers::kRideTalk);
    cue.Add<Collider>(BoxShape{size}).SetTrigger(true);
    YuenchiJetCoasterChatTrigger& talk = cue.Add<YuenchiJetCoasterChatTrigger>();
    talk.Snum = snum;
    talk.mType = YuenchiJetCoasterChatTrigger::Type::Balloon;
}
}  // namespace

void BuildBalloon(Town& town) {
    const Vec3 home{kDeckX, kDeckTop, kDeckZ};
    // The deck, the steps up to it from the north and a path from the main walk.
    Site site;
    site.Slab({{kDeckX - kDeckHalf, kDeckZ - kDeckHalf}, {kDeckX + kDeckHalf, kDeckZ + kDeckHalf}}, kDeckTop, kDeckTop,
              Outdoor(Palette::kWoodLight, Pattern::Planks, 1.2f), Outdoor(Palette::kWoodDark));
    site.Steps({kDeckX, kDeckTop, kDeckZ + kDeckHalf}, 0, 2.4f, 3, Outdoor(Palette::kConcrete), kDeckTop / 3);
    AddPath(site, {{kDeckX - 1.6f, kDeckZ + kDeckHalf + 0.9f}, {kDeckX + 1.6f, -34}}, 0,
            Outdoor(Color::Hex(0xF0DDC0), Pattern::Paving, 1.5f));
    site.NameBoard({kDeckX + kDeckHalf - 0.1f, 1.6f, kDeckZ + kDeckHalf - 0.1f}, 0, {2.6f, 0.6f}, "BALLOON",
                   {.background = kWhite, .text = Color::Hex(0xD2487A), .frame = Palette::kYellow, .lit = true});
    site.Pillar({kDeckX + kDeckHalf - 1.2f, 0, kDeckZ + kDeckHalf - 0.2f}, 1.3f, 0.12f, Outdoor(kWhite));
    site.Pillar({kDeckX + kDeckHalf + 1.0f, 0, kDeckZ + kDeckHalf - 0.2f}, 1.3f, 0.12f, Outdoor(kWhite));
    MeshBuilder bulbs;
    for (int i = 0; i < 16; ++i) {
        const float t = static_cast<float>(i) / 16 * 6.2832f;
        bulbs.Append(Solids::Sphere(0.07f, 5, 3)
                         .Paint(i % 2 == 0 ? Color::Hex(0xFFE7A8) : Color::Hex(0xFFB3C8))
                         .Move({kDeckX + std::sin(t) * (kDeckHalf - 0.15f), kDeckTop + 0.05f,
                                kDeckZ + std::cos(t) * (kDeckHalf - 0.15f)}));
    }
    site.Mesh(bulbs, Props::BulbMaterial());
    SceneObject& deck = site.Finish(town.scenery, "Balloon deck");
    Lamp& lamp = deck.AddChild("Light", home + Vec3{0, 2.4f, kDeckHalf}).Add<Lamp>();
    lamp.range = 7;
    lamp.afterDark = true;

    // The balloon itself: it carries its riders, so it stays out of the walk mesh.
    SceneObject& balloon = town.root.AddChild("Balloon", home);
    balloon.Add<PhysicsBody>().SetKinematic(true);
    MeshBuilder whole = Basket();
    whole.Append(Envelope());
    balloon.Add<Model>(whole.Build(), Props::PropMaterial(Props::Setting::Outdoors))
        .SetDrawDistance(kGroveDrawDistance);
    const float h = kBasketHalf, wall = kBasketWall;
    const auto solid = [&](const Box& box) {
        balloon.AddChild("Collider", box.Center()).Add<Collider>(BoxShape{box.Size()});
    };
    const float t = kWallThick;
    solid({{-h, -0.1f, -h}, {h, 0, h}});
    solid({{-h, 0, -h}, {h, wall, -h + t}});
    solid({{-h, 0, -h}, {-h + t, wall, h}});
    solid({{h - t, 0, -h}, {h, wall, h}});
    solid({{-h, 0, h - t}, {-kDoorHalf, wall, h}});
    solid({{kDoorHalf, 0, h - t}, {h, wall, h}});
    // Whoever stands inside the basket rides: far enough in that the gate shuts behind them.
    balloon.Add<Collider>(BoxShape{{2 * h - 0.3f, 1.4f, 2 * h - 0.9f}}, Vec3{0, 0.75f, -0.2f}).SetTrigger(true);
    YuenchiKikyuMove& move = balloon.Add<YuenchiKikyuMove>();
    move.speed = 1.5f;
    move.FireTrm = balloon.AddChild("Burner", {0, kBurner - 0.2f, 0}).transform;
    Lamp& glow = balloon.AddChild("Glow", {0, kBurner + 0.6f, 0}).Add<Lamp>();
    glow.range = 6;
    glow.haloRadius = 0.6f;
    glow.color = Color::Hex(0xFFB066);
    glow.afterDark = true;

    // Up east over the lawn, round in a loop high over the grounds, and down from the west onto the deck again.
    SceneObject& route = town.root.AddChild("Balloon route");
    const Vec3 kRoute[] = {{6, 8, 0}, {14, 18, -6}, {10, 22, -16}, {-4, 20, -14}, {-10, 12, -4}, {-6, 5, 0}, {}};
    int point = 0;
    for (const Vec3& at : kRoute)
        move.MovePoints.push_back(route.AddChild(fmt::format("Point {}", ++point), home + at).transform);
    // The view from the top, and coming home down the last leg, where the way up never passes.
    AddBalloonCue(route, home + Vec3{10, 22.8f, -16}, {4, 4, 4}, 0);
    AddBalloonCue(route, home + Vec3{-3.6f, 4.1f, 0}, {2.4f, 2, 3.2f}, 11);
    // The gate across the doorway, shut while it flies.
    SceneObject& gate = balloon.AddChild("Gate", {0, wall / 2, h - t / 2});
    gate.Add<Collider>(BoxShape{{2 * kDoorHalf, wall, t}});
    gate.Add<Model>(Solids::Cuboid({2 * kDoorHalf, 0.1f, t}).Move({0, wall / 2 - 0.06f, 0}).Paint(kRim).Build(),
                    Props::PropMaterial(Props::Setting::Outdoors));
    gate.SetActive(false);
    BasketGate& keeper = balloon.Add<BasketGate>();
    keeper.balloon = move;
    keeper.gate = gate;
    // It waits switched off until somebody steps in.
    move.SetEnabled(false);
}

}  // namespace kiramo::Leisure
