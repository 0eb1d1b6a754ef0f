#include <algorithm>
#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "content/kits/painter.h"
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
#include "platform/render/material.h"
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

const Color kWicker = Color::Hex(0xDDB47A), kWickerDark = Color::Hex(0xAA7C46), kRim = Color::Hex(0x8A5A36);
const Color kRope = Color::Hex(0xE8D9B8);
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

/// How square the basket is: its plan is |x|^n + |z|^n = h^n, a rounded square whose sides touch the walls' colliders.
constexpr float kBasketRoundness = 5;
/// Metres of wall that one repeat of the weave covers, across and up.
constexpr float kWeaveTile = 0.45f;
constexpr int kPlanPoints = 44, kRimSides = 7;
/// The wall's rows, as shares of its height, and whether each is woven in the darker cane: a band round its foot and
/// another under its rim.
constexpr struct {
    float up;
    bool dark;
} kWallRows[] = {{0, true},     {0.09f, true}, {0.13f, false}, {0.45f, false}, {0.74f, false},
                 {0.78f, true}, {0.88f, true}, {0.92f, false}, {1, false}};
constexpr float kRimRadius = 0.085f, kJambRadius = 0.09f;

/// The point of the plan's outline at `angle` round from +z toward +x.
Vec2 PlanPoint(float angle, float half) {
    const auto bend = [](float value) { return std::copysign(std::pow(std::abs(value), 2 / kBasketRoundness), value); };
    return {half * bend(std::sin(angle)), half * bend(std::cos(angle))};
}

/// The outline from one side of the doorway round to the other, in points evenly spaced along it, each with the
/// distance along the outline to it.
struct Outline {
    std::vector<Vec2> points;
    std::vector<float> along;
};
Outline BasketOutline(float half) {
    // The doorway's edges, where the outline crosses x = -kDoorHalf and kDoorHalf on the +z side.
    const float edge = std::asin(std::pow(kDoorHalf / half, kBasketRoundness / 2));
    std::vector<Vec2> fine;
    constexpr int kFine = 720;
    for (int i = 0; i <= kFine; ++i)
        fine.push_back(PlanPoint(glm::mix(edge, 6.2832f - edge, static_cast<float>(i) / kFine), half));
    std::vector<float> run{0};
    for (std::size_t i = 1; i < fine.size(); ++i) run.push_back(run.back() + glm::distance(fine[i - 1], fine[i]));
    Outline outline;
    std::size_t k = 0;
    for (int i = 0; i <= kPlanPoints; ++i) {
        const float want = run.back() * static_cast<float>(i) / kPlanPoints;
        while (k + 2 < fine.size() && run[k + 1] < want) ++k;
        const float f = (want - run[k]) / std::max(run[k + 1] - run[k], 1e-6f);
        outline.points.push_back(glm::mix(fine[k], fine[k + 1], std::clamp(f, 0.0f, 1.0f)));
        outline.along.push_back(want);
    }
    return outline;
}

/// How far out the wall stands at `height`, against its top: a wicker basket is narrower at its foot and full in its
/// middle.
float WallBulge(float height) {
    const float up = height / kBasketWall;
    return 0.9f + 0.1f * up + 0.035f * std::sin(3.1416f * up);
}

/// The weave in greys, to be coloured by the basket's bands: flat weavers running over one stake and under the
/// next, each course a stake along from the one below, with the stakes showing between.
MaterialPtr WickerMaterial() {
    if (MaterialPtr made = Materials::Find("Balloon/Wicker")) return made;
    constexpr int kPixels = 128, kStakes = 8, kCourses = 8;
    constexpr float kStep = static_cast<float>(kPixels) / kStakes, kCourse = static_cast<float>(kPixels) / kCourses;
    const Color gap = Color{0.5f, 0.5f, 0.5f, 1}, shade = Color{0.8f, 0.8f, 0.8f, 1};
    Painter paint(kPixels, kPixels, gap);
    for (int course = 0; course < kCourses; ++course) {
        const float low = static_cast<float>(course) * kCourse, high = low + kCourse;
        for (int stake = -1; stake <= kStakes; ++stake) {
            const float left = static_cast<float>(stake) * kStep;
            if ((course + stake) % 2 == 0) {
                // The weaver passing over this stake: a strand, round at its ends where it dips behind the next.
                paint.Rectangle({{left - 1, low + 1}, {left + kStep + 1, high - 1}},
                                Ink::Gradient({0, low}, shade, {0, (low + high) / 2 + 2}, kWhite), kCourse / 2 - 1);
            } else {
                // The stake where the weaver passes behind it, a narrow upright rounded across.
                paint.Rectangle(
                    {{left + 5, low - 1}, {left + kStep - 5, high + 1}},
                    Ink::Gradient({left + 5, 0}, shade, {left + kStep / 2, 0}, Color{0.93f, 0.93f, 0.93f, 1}), 2);
            }
        }
    }
    Material wicker{.color = kWhite, .shading = Material::Shading::Scenery};
    wicker.texture = paint.ToTexture();
    return Materials::Named("Balloon/Wicker", wicker);
}

/// The woven wall, out and in, from one side of the doorway round to the other: its own section, which the wicker
/// draws.
MeshBuilder BasketWall(const Outline& outline) {
    MeshBuilder wall;
    const int across = static_cast<int>(outline.points.size()), rows = static_cast<int>(std::size(kWallRows));
    for (const float inset : {0.0f, kWallThick}) {
        int first = -1;
        for (const auto& row : kWallRows) {
            const float height = kBasketWall * row.up;
            for (int i = 0; i < across; ++i) {
                const Vec2 out = outline.points[static_cast<std::size_t>(i)] * WallBulge(height);
                const Vec2 in = out - glm::normalize(out) * inset;
                const int index = wall.AddVertex(
                    {.position = {in.x, height, in.y},
                     .uv = {outline.along[static_cast<std::size_t>(i)] / kWeaveTile, height / kWeaveTile},
                     .color = Pixel::From(row.dark ? kWickerDark : kWicker)});
                if (first < 0) first = index;
            }
        }
        for (int row = 0; row + 1 < rows; ++row)
            for (int i = 0; i + 1 < across; ++i) {
                const int low = first + row * across + i, high = low + across;
                // The outline runs clockwise seen from above: the outside faces out, the inside in.
                if (inset == 0) {
                    wall.AddTriangle(low, high + 1, high);
                    wall.AddTriangle(low, low + 1, high + 1);
                } else {
                    wall.AddTriangle(low, high, high + 1);
                    wall.AddTriangle(low, high + 1, low + 1);
                }
            }
    }
    return wall.Smooth(60).SetSection(1);
}

/// The basket: a rounded, softly squared wicker basket, its woven wall padded round the top with a roll of leather
/// that wraps the posts either side of its doorway; the ropes up to the envelope, and the burner's frame over it.
MeshBuilder Basket() {
    const float h = kBasketHalf, wall = kBasketWall;
    const Outline outline = BasketOutline(h);
    // The floor, a rounded square of the plan's shape, seen from above and below.
    std::vector<Vec2> plan;
    for (int i = 0; i < kPlanPoints; ++i)
        plan.push_back(PlanPoint(6.2832f * static_cast<float>(i) / kPlanPoints, h * WallBulge(0) - 0.02f));
    MeshBuilder basket = Solids::Extrude(plan, 0.1f, 40).Turn({90, 0, 0}).Move({0, -0.05f, 0}).Paint(kRim);
    basket.Append(BasketWall(outline));
    // The rim: a roll along the wall's top, and a post at each side of the doorway.
    std::vector<std::vector<Vec3>> roll;
    for (std::size_t i = 0; i < outline.points.size(); ++i) {
        const Vec2 middle = outline.points[i] - glm::normalize(outline.points[i]) * (kWallThick / 2);
        const Vec3 out = Vec3{glm::normalize(outline.points[i]).x, 0, glm::normalize(outline.points[i]).y};
        std::vector<Vec3> ring;
        for (int side = 0; side < kRimSides; ++side) {
            const float angle = 6.2832f * static_cast<float>(side) / kRimSides;
            ring.push_back(Vec3{middle.x, wall, middle.y} + out * (kRimRadius * std::cos(angle)) +
                           kUp * (kRimRadius * std::sin(angle)));
        }
        roll.push_back(std::move(ring));
    }
    basket.Append(Solids::Loft(roll, Solids::Ends::Capped, 180).Paint(kRim));
    for (const Vec2& end : {outline.points.front(), outline.points.back()}) {
        const Vec2 middle = end - glm::normalize(end) * (kWallThick / 2);
        basket.Append(Solids::Cylinder(kJambRadius, wall, 10).Move({middle.x, 0, middle.y}).Paint(kRim));
        basket.Append(Solids::Sphere(kJambRadius * 1.05f, 10, 6).Move({middle.x, wall, middle.y}).Paint(kRim));
    }
    // Eight ropes from round the rim up to the envelope's skirt, and the burner's frame on four struts.
    for (int i = 0; i < 8; ++i) {
        const float angle = 6.2832f * (static_cast<float>(i) + 0.5f) / 8;
        const Vec2 foot = PlanPoint(angle, h - kWallThick / 2);
        const Vec3 from{foot.x, wall + kRimRadius, foot.y};
        const Vec3 to{std::sin(angle) * 0.62f, kEnvelopeMiddle - 3.85f, std::cos(angle) * 0.62f};
        basket.Append(Props::Rod(from, to, 0.016f, 4).Paint(kRope));
        if (i % 2 == 1)
            basket.Append(Props::Rod(from, {from.x * 0.3f, kBurner, from.z * 0.3f}, 0.03f, 5).Paint(Palette::kMetal));
    }
    basket.Append(Solids::Cylinder(0.25f, 0.3f, 10).Move({0, kBurner - 0.15f, 0}).Paint(Palette::kMetal));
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
    balloon
        .Add<Model>(whole.Build(),
                    std::vector<MaterialPtr>{Props::PropMaterial(Props::Setting::Outdoors), WickerMaterial()})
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
