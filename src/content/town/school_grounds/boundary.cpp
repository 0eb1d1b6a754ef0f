#include <algorithm>
#include <cmath>
#include <string>

#include "content/kits/solids.h"
#include "content/props/prop.h"
#include "content/props/prop_maker.h"
#include "content/town/school_grounds/grounds_plan.h"
#include "platform/scene/scene_object.h"

namespace kiramo::GroundsParts {

namespace {
using namespace Building;
using namespace GroundsPlan;

constexpr float kThickness = 0.3f;  ///< Of the low wall under the fence.
constexpr float kRunLength = 40;    ///< Each run of fence is a piece of scenery of its own, merged by cell.
constexpr float kPostSpacing = 2.5f;
constexpr float kBarSpacing = 0.4f;

const Color kBlocks = Color::Hex(0xE9E1D3);
const Color kIron = Color::Hex(0x5E6B7A);
const Color kWire = Color::Hex(0x6F8A78);

struct FenceLook {
    float wall;    ///< The low wall's height.
    float fence;   ///< Of what stands on it.
    bool railing;  ///< Iron bars, or wire mesh.
};
constexpr FenceLook kFront{0.6f, 1.1f, true};
constexpr FenceLook kSide{0.4f, 1.6f, false};
constexpr FenceLook kBehindTheGround{0.4f, 3.2f, false};

/// One straight run along x or z from `a` to `b`. It draws a post at its start but not at its end, which the next run
/// draws, unless `lastPost`.
void Run(Site& site, Vec2 a, Vec2 b, const FenceLook& look, bool lastPost) {
    const bool alongX = std::abs(b.x - a.x) > std::abs(b.y - a.y);
    const Vec2 dir = glm::normalize(b - a);
    const float length = glm::length(b - a);
    const Vec2 lo = glm::min(a, b), hi = glm::max(a, b);
    const Vec3 half = alongX ? Vec3{0, 0, kThickness / 2} : Vec3{kThickness / 2, 0, 0};
    const Box wall{Vec3{lo.x, 0, lo.y} - half, Vec3{hi.x, look.wall, hi.y} + half};
    const Surface blocks = Outdoor(kBlocks, Pattern::Brick, 0.8f), coping = Outdoor(Palette::kConcrete);
    site.Faces(wall, {blocks, blocks, coping, blocks, blocks, blocks});
    site.Solid({wall.min, {wall.max.x, look.wall + look.fence, wall.max.z}});

    const float top = look.wall + look.fence;
    const MaterialPtr iron = MaterialFor(Outdoor(kIron));
    const auto point = [&](float s, float y) { return Vec3{a.x + dir.x * s, y, a.y + dir.y * s}; };
    const auto post = [&](float s, float size, float from, float to) {
        const Vec3 p = point(s, 0);
        site.Mesh(
            Props::Post({{p.x - size / 2, from, p.z - size / 2}, {p.x + size / 2, to, p.z + size / 2}}).Paint(kIron),
            iron);
    };
    const int posts = std::max(1, static_cast<int>(std::ceil(length / kPostSpacing)));
    for (int p = 0; p < posts + (lastPost ? 1 : 0); ++p)
        post(length * static_cast<float>(p) / static_cast<float>(posts), 0.07f, look.wall, top + 0.04f);
    // Rails along the top, and along the bottom under bars.
    const auto rail = [&](float y) {
        const Vec3 r = alongX ? Vec3{0, 0, 0.025f} : Vec3{0.025f, 0, 0};
        site.Mesh(Props::Block({Vec3{lo.x, y - 0.03f, lo.y} - r, Vec3{hi.x, y + 0.03f, hi.y} + r}).Paint(kIron), iron);
    };
    rail(top - 0.03f);
    if (look.railing) {
        rail(look.wall + 0.12f);
        const int bars = static_cast<int>(length / kBarSpacing);
        for (int i = 1; i < bars; ++i)
            if (i % static_cast<int>(kPostSpacing / kBarSpacing) != 0)
                post(length * static_cast<float>(i) / static_cast<float>(bars), 0.03f, look.wall + 0.09f, top - 0.06f);
    } else {
        MeshBuilder net;
        net.AddFace({point(0, look.wall + 0.03f), point(0, top - 0.06f), point(length, top - 0.06f),
                     point(length, look.wall + 0.03f)});
        net.TileTexture(0.12f).Paint(kWire);
        site.Mesh(net, Props::NetMaterial());
    }
}

/// A fence from `a` to `b` in runs of its own, each finished as a piece of scenery.
/// A fence is thin: beyond this its posts are a pixel wide and still cost their triangles.
constexpr float kFenceDrawDistance = 90;

void Fence(SceneObject& scenery, Vec2 a, Vec2 b, const FenceLook& look) {
    const float length = glm::length(b - a);
    const int runs = std::max(1, static_cast<int>(std::ceil(length / kRunLength)));
    for (int r = 0; r < runs; ++r) {
        Site site;
        const Vec2 from = glm::mix(a, b, static_cast<float>(r) / static_cast<float>(runs));
        const Vec2 to = glm::mix(a, b, static_cast<float>(r + 1) / static_cast<float>(runs));
        Run(site, from, to, look, r == runs - 1);
        DrawNear(site.Finish(scenery, "School fence"), kFenceDrawDistance);
    }
}

/// A pier of blocks with a cap, either side of a way through the fence.
void Pier(Site& site, const Rect& area, float height) {
    const Surface blocks = Outdoor(Palette::kBrick, Pattern::Brick, 0.8f);
    site.Block({{area.min.x, 0, area.min.y}, {area.max.x, height, area.max.y}}, blocks);
    site.Block(
        {{area.min.x - 0.05f, height, area.min.y - 0.05f}, {area.max.x + 0.05f, height + 0.1f, area.max.y + 0.05f}},
        Outdoor(Palette::kConcrete), 0.02f);
}

/// A leaf of the sliding gate: a frame of iron bars on little wheels.
void GateLeaf(Site& site, float west, float east, float z) {
    constexpr float kHeight = 1.5f, kBar = 0.035f, kWheel = 0.09f;
    const MaterialPtr iron = MaterialFor(Outdoor(kIron));
    const auto bar = [&](const Box& box) { site.Mesh(Props::Block(box).Paint(kIron), iron); };
    bar({{west, kWheel * 2, z - 0.03f}, {east, kWheel * 2 + 0.06f, z + 0.03f}});
    bar({{west, kHeight - 0.06f, z - 0.03f}, {east, kHeight, z + 0.03f}});
    for (float x = west; x <= east + 0.01f; x += 0.2f)
        site.Mesh(Props::Post(
                      {{x - kBar / 2, kWheel * 2 + 0.06f, z - kBar / 2}, {x + kBar / 2, kHeight - 0.06f, z + kBar / 2}})
                      .Paint(kIron),
                  iron);
    for (const float x : {west + 0.3f, east - 0.3f})
        site.Mesh(Solids::Cylinder(kWheel, 0.05f, 8).Turn({90, 0, 0}).Move({x, kWheel, z + 0.025f}).Paint(kIron), iron);
}

/// The main gate: a wall with the school's name on the west, a pier on the east, and the rail of the sliding gate,
/// whose leaves move and so are hung apart from the still scenery.
Spots Gate(SceneObject& scenery) {
    Site site;
    const float z = kFenceLine.min.y;
    const float west = kGateX - kGateWidth / 2, east = kGateX + kGateWidth / 2;
    const Rect nameWall{{west - 3.6f, z - 0.3f}, {west, z + 0.3f}};
    Pier(site, nameWall, 1.9f);
    Pier(site, {{east, z - 0.3f}, {east + 0.9f, z + 0.3f}}, 1.9f);
    site.NameBoard({(nameWall.min.x + nameWall.max.x) / 2, 1.15f, nameWall.min.y}, 180, {3.1f, 0.55f},
                   "Kiramo High School",
                   {.background = Color::Hex(0xF7F3E8), .text = Palette::kNavy, .frame = Palette::kWoodDark});
    // The leaves slide along a rail set in the paving across the way.
    const float leafZ = z + 0.55f;
    Strip(site, {west - 4.1f, leafZ}, {east + 4.1f, leafZ}, 0.08f, kLines, Outdoor(kIron));
    site.Finish(scenery, "School gate");

    Spots spots;
    spots.Add("Gate", {{kGateX, kPaving, z + 1.5f}, 0});
    spots.Add("Gate outside", {{kGateX, 0, z - 1.5f}, 0});
    return spots;
}

/// Piers either side of a way for cars.
void Gateway(SceneObject& scenery, Vec2 a, Vec2 b, std::string name) {
    Site site;
    const bool alongX = std::abs(b.x - a.x) > std::abs(b.y - a.y);
    for (const Vec2& p : {a, b}) {
        const Vec2 out = alongX ? Vec2{p == a ? -0.6f : 0.6f, 0} : Vec2{0, p == a ? -0.6f : 0.6f};
        const Vec2 c = p + out * 0.5f;
        Pier(site, {c - Vec2{0.3f}, c + Vec2{0.3f}}, 1.6f);
    }
    site.Finish(scenery, std::move(name));
}
}  // namespace

GateLeaves BuildGateLeaves(SceneObject& parent) {
    const float z = kFenceLine.min.y + 0.55f;
    const float half = kGateWidth / 2;
    const auto leaf = [&](std::string name, float middle) -> SceneObject& {
        SceneObject& object = parent.AddChild(name, {kGateX + middle, 0, z});
        Site site;
        GateLeaf(site, -half / 2, half / 2, 0);
        site.Finish(object, name + " bars");
        return object;
    };
    return {leaf("GateLeafWest", -half / 2), leaf("GateLeafEast", half / 2)};
}

Spots BuildBoundary(SceneObject& scenery) {
    const Rect& f = kFenceLine;
    const float gateWest = kGateX - kGateWidth / 2 - 3.6f, gateEast = kGateX + kGateWidth / 2 + 0.9f;
    const float carWest = kCarGateX - kCarGateWidth / 2 - 0.6f, carEast = kCarGateX + kCarGateWidth / 2 + 0.6f;
    const float t = kThickness / 2;
    // Along the main road, a low wall with railings; round the other sides, wire mesh, higher behind the ground.
    Fence(scenery, {f.min.x - t, f.min.y}, {gateWest, f.min.y}, kFront);
    Fence(scenery, {gateEast, f.min.y}, {carWest, f.min.y}, kFront);
    Fence(scenery, {carEast, f.min.y}, {f.max.x + t, f.min.y}, kFront);
    Fence(scenery, {f.min.x, f.min.y + t}, {f.min.x, f.max.y - t}, kSide);
    Fence(scenery, {f.max.x, f.min.y + t}, {f.max.x, kRampDriveSouth - 0.6f}, kSide);
    Fence(scenery, {f.max.x, kRampDriveNorth + 0.6f}, {f.max.x, f.max.y - t}, kSide);
    Fence(scenery, {f.min.x - t, f.max.y}, {f.max.x + t, f.max.y}, kBehindTheGround);

    Gateway(scenery, {carWest + 0.6f, f.min.y}, {carEast - 0.6f, f.min.y}, "School car gate");
    Gateway(scenery, {f.max.x, kRampDriveSouth}, {f.max.x, kRampDriveNorth}, "School ramp gate");
    return Gate(scenery);
}

}  // namespace kiramo::GroundsParts
