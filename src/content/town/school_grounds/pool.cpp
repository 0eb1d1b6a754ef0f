#include <cmath>

#include <fmt/format.h>

#include "content/kits/building/room.h"
#include "content/kits/solids.h"
#include "content/props/outdoors.h"
#include "content/props/school.h"
#include "content/town/school_grounds/grounds_plan.h"
#include "platform/character/water.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/model.h"
#include "platform/render/static_group.h"
#include "platform/scene/scene_object.h"

namespace kiramo::GroundsParts {

namespace {
using namespace Building;
using namespace GroundsPlan;
using Building::Surface;

constexpr int kSteps = 11;
constexpr float kRise = kPoolLevel / kSteps, kTread = 0.3f, kStairWidth = 3;
constexpr float kLaneMargin = 0.5f;
constexpr float kHutHeight = 2.6f;
const Color kDeckTile = Color::Hex(0xE9EEF0);
const Color kLaneLine = Color::Hex(0x2E5C9A);
const Color kWaterColour = Color::Hex(0x5CC4EC);

float LaneMiddle(int lane) {
    const float width = (kPoolBasin.Size().y - 2 * kLaneMargin) / kLanes;
    return kPoolBasin.min.y + kLaneMargin + width * (static_cast<float>(lane) + 0.5f);
}

/// The raised deck round the basin, the basin's tiled walls and floor, lane lines on the floor, and the steps up from
/// the south.
void Basin(Site& site) {
    const Rect& d = kPoolDeck;
    const Rect& b = kPoolBasin;
    const Surface deck = Outdoor(kDeckTile, Pattern::Tiles, 0.5f),
                  side = Outdoor(Palette::kConcrete, Pattern::Brick, 1.2f);
    const Surface tile = Outdoor(Palette::kPoolTile, Pattern::Tiles, 0.3f);
    const float top = kPoolLevel;
    // Four pieces round the hole: each outer face is the platform's wall, each inner face the basin's.
    const auto piece = [&](const Box& box, Surface east, Surface west, Surface north, Surface south) {
        site.Faces(box, {east, west, deck, side, north, south});
        site.Solid(box);
    };
    piece({{d.min.x, 0, d.min.y}, {d.max.x, top, b.min.y}}, side, side, tile, side);
    piece({{d.min.x, 0, b.max.y}, {d.max.x, top, d.max.y}}, side, side, side, tile);
    piece({{d.min.x, 0, b.min.y}, {b.min.x, top, b.max.y}}, tile, side, side, side);
    piece({{b.max.x, 0, b.min.y}, {d.max.x, top, b.max.y}}, side, tile, side, side);
    const Box floor{{b.min.x, 0, b.min.y}, {b.max.x, kPoolFloor, b.max.y}};
    site.Faces(floor, {tile, tile, tile, tile, tile, tile});
    site.Solid(floor);
    // A dark coping along the basin's edge, and lines down the middle of each lane on its floor.
    const Surface coping = Outdoor(Color::Hex(0xC9D3D8));
    for (const auto& [a, c] : {std::pair{Vec2{b.min.x, b.min.y - 0.3f}, Vec2{b.max.x, b.min.y}},
                               std::pair{Vec2{b.min.x, b.max.y}, Vec2{b.max.x, b.max.y + 0.3f}}})
        site.FaceToward(
            {{a.x, top + 0.005f, a.y}, {a.x, top + 0.005f, c.y}, {c.x, top + 0.005f, c.y}, {c.x, top + 0.005f, a.y}},
            kUp, coping, kRight, kForward);
    for (int lane = 0; lane < kLanes; ++lane) {
        const float z = LaneMiddle(lane);
        Strip(site, {b.min.x + 2, z}, {b.max.x - 2, z}, 0.25f, kPoolFloor + 0.01f, Outdoor(kLaneLine));
        for (const float x : {b.min.x + 2, b.max.x - 2})
            Strip(site, {x, z - 0.5f}, {x, z + 0.5f}, 0.25f, kPoolFloor + 0.011f, Outdoor(kLaneLine));
    }
    // The steps up from the path along the school's back.
    site.Stair({kPoolStairX, 0, d.min.y - kSteps * kTread}, 0, kStairWidth, kSteps, kRise, kTread,
               Outdoor(Palette::kConcrete, Pattern::Paving, 0.6f), Guard::Rail, Guard::Rail);
}

/// A wire fence round the deck's edge, open at the top of the steps.
void DeckFence(Site& site) {
    const Rect& d = kPoolDeck;
    const float y = kPoolLevel, in = 0.15f;
    const float gapWest = kPoolStairX - kStairWidth / 2 - 0.05f, gapEast = kPoolStairX + kStairWidth / 2 + 0.05f;
    const Color wire = Color::Hex(0x6F8A78);
    site.Fence({{gapEast, y, d.min.y + in},
                {d.max.x - in, y, d.min.y + in},
                {d.max.x - in, y, d.max.y - in},
                {d.min.x + in, y, d.max.y - in},
                {d.min.x + in, y, d.min.y + in},
                {gapWest, y, d.min.y + in}},
               FenceKind::ChainLink, 1.5f, wire);
}

/// Two huts on the deck's north side where the classes change, each with its door toward the water, a bench and
/// lockers inside.
Spots ChangingHuts(Site& site, SceneObject& furniture) {
    Spots spots;
    constexpr float kSouth = 143, kNorth = 149.4f, kWidth = 10;
    const struct {
        const char* name;
        float west;
        Color colour;
    } kHuts[] = {{"Boys", 64, Color::Hex(0x8DB8E0)}, {"Girls", 86, Color::Hex(0xF2B8C6)}};
    for (const auto& [name, west, colour] : kHuts) {
        const Rect walls{{west, kSouth}, {west + kWidth, kNorth}};
        Room& hut = site.AddRoom({.area = walls,
                                  .floor = kPoolLevel,
                                  .height = kHutHeight,
                                  .floorSurface = Indoor(Palette::kTile, Pattern::Tiles, 0.3f),
                                  .wallSurface = Indoor(Palette::kPlaster),
                                  .outside = Outdoor(colour, Pattern::Siding, 0.8f),
                                  .hasFloor = false,
                                  .trim = {.skirting = false}});
        const Spots door = hut.AddDoor(Wall::South, 3, 1.0f, 2.0f);
        hut.AddWindows(Wall::North, 3, 0.9f, 0.5f, 1.8f);
        const Rect outer{walls.min - Vec2{0.1f}, walls.max + Vec2{0.1f}};
        site.Roof(outer, kPoolLevel + kHutHeight + 0.2f, RoofKind::Flat,
                  {.surface = Outdoor(Palette::kConcrete), .gables = Outdoor(colour), .overhang = 0});
        site.NameBoard({west + 6.5f, kPoolLevel + 1.7f, outer.min.y}, 180, {1.6f, 0.4f}, name,
                       {.background = kWhite, .text = Palette::kNavy, .frame = colour});
        spots.Add(fmt::format("Changing hut {}", name), door.At("Outside"));
        const Props::Prop bench = Props::AddParkBench(furniture, {{west + 6, kPoolLevel, kNorth - 0.6f}, 180});
        for (const std::string& seat : bench.spots.Names("Seat "))
            AddNumbered(spots, fmt::format("Changing hut {} seat", name), bench.spots.At(seat));
        Props::AddLockers(furniture, {{west + kWidth - 0.1f, kPoolLevel, kSouth + 3.2f}, -90}, 6);
    }
    return spots;
}

/// The water one swims in, and its surface, which one sees through to the tiles.
void Water(SceneObject& root) {
    const Box volume{{kPoolBasin.min.x, kPoolFloor, kPoolBasin.min.y},
                     {kPoolBasin.max.x, kPoolLevel, kPoolBasin.max.y}};
    SceneObject& water = root.AddChild("Pool water", volume.Center());
    water.Add<Collider>(BoxShape{volume.Size()}).SetTrigger(true);
    water.Add<kiramo::Water>();
    MeshBuilder surface;
    const Rect& b = kPoolBasin;
    surface.AddFace({{b.min.x, kPoolLevel, b.min.y},
                     {b.min.x, kPoolLevel, b.max.y},
                     {b.max.x, kPoolLevel, b.max.y},
                     {b.max.x, kPoolLevel, b.min.y}});
    surface.Paint(kWaterColour);
    root.AddChild("Pool surface")
        .Add<Model>(surface.Build(), Materials::Named("Pool water", {.color = kWhite.WithAlpha(0.55f),
                                                                     .blend = Material::Blend::Transparent}))
        .SetCastsShadow(false);
}

/// Wavering threads of light on the basin's floor, which the game shows while one is near.
void Caustic(SceneObject& root) {
    SceneObject& caustic = root.AddChild("SchlPoolCaustic");
    caustic.Add<StaticGroup>();
    RandomSource random(19);
    MeshBuilder threads;
    const Rect& b = kPoolBasin;
    constexpr float kCell = 1.4f;
    const float y = kPoolFloor + 0.02f;
    for (float x = b.min.x + 0.3f; x < b.max.x - 0.6f; x += kCell)
        for (float z = b.min.y + 0.3f; z < b.max.y - 0.6f; z += kCell)
            for (int i = 0; i < 3; ++i) {
                const Vec2 from{x + random.Float(0, kCell), z + random.Float(0, kCell)};
                const float angle = random.Float(0, 6.283f), length = random.Float(0.5f, 1.1f);
                const Vec2 to =
                    glm::min(glm::max(from + Vec2{std::cos(angle), std::sin(angle)} * length, b.min + Vec2{0.1f}),
                             b.max - Vec2{0.1f});
                if (glm::length(to - from) < 0.2f) continue;
                const Vec2 along = glm::normalize(to - from), side = Vec2{-along.y, along.x} * 0.04f;
                threads.AddFace({{from.x - side.x, y, from.y - side.y},
                                 {to.x - side.x, y, to.y - side.y},
                                 {to.x + side.x, y, to.y + side.y},
                                 {from.x + side.x, y, from.y + side.y}});
            }
    threads.Paint(kWhite);
    caustic.AddChild("Pool caustic")
        .Add<Model>(threads.Build(), Materials::Named("Pool caustic", {.color = kWhite.WithAlpha(0.35f),
                                                                       .blend = Material::Blend::Transparent}))
        .SetCastsShadow(false);
    DrawNear(caustic, 35);
}
}  // namespace

Spots BuildPool(SceneObject& scenery, SceneObject& root) {
    Site site;
    Basin(site);
    DeckFence(site);
    SceneObject& furniture = scenery.AddChild("Pool furniture");
    Spots spots = ChangingHuts(site, furniture);
    site.NameBoard({kPoolStairX + kStairWidth / 2 + 0.6f, 1.2f, kPoolDeck.min.y}, 180, {1.8f, 0.45f}, "Pool",
                   {.background = Palette::kBlue, .text = kWhite, .frame = kWhite});
    site.Finish(scenery, "Pool");

    // Starting blocks at the west end, and lane ropes between the lanes.
    const float laneWidth = (kPoolBasin.Size().y - 2 * kLaneMargin) / kLanes;
    for (int lane = 0; lane < kLanes; ++lane) {
        const float z = LaneMiddle(lane);
        const Props::Prop block = Props::AddStartingBlock(furniture, {{kPoolBasin.min.x, kPoolLevel, z}, 90});
        spots.Add(fmt::format("Lane {}", lane + 1), block.spots.At("Use"));
        spots.Add(fmt::format("Lane {} water", lane + 1), {{kPoolBasin.min.x + 1, kPoolLevel, z}, 90});
        if (lane > 0)
            Props::AddLaneRope(furniture, {{kPoolBasin.min.x, kPoolLevel, z - laneWidth / 2}, 90}, kPoolBasin.Size().x);
    }
    for (const float x : {66.0f, 72.0f, 91.0f})
        AddNumbered(spots, "Deck seat",
                    Props::AddParkBench(furniture, {{x, kPoolLevel, kPoolDeck.min.y + 1.2f}, 0}).spots.At("Seat 2"));
    DrawNear(furniture, 45);

    Water(root);
    Caustic(root);
    spots.Add("Deck", TownPlan::WarpPointNamed("SchlPool").spot);
    spots.Add("Steps", {{kPoolStairX, 0, kPoolDeck.min.y - kSteps * kTread - 0.6f}, 0});
    return spots;
}

}  // namespace kiramo::GroundsParts
