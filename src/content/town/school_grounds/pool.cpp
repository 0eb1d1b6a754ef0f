#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "characters/controller/underwater_effect.h"
#include "content/kits/building/room.h"
#include "content/kits/painter.h"
#include "content/kits/solids.h"
#include "content/props/outdoors.h"
#include "content/props/school.h"
#include "content/town/school_grounds/grounds_plan.h"
#include "platform/character/water.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/render/lamp.h"
#include "platform/render/material.h"
#include "platform/render/model.h"
#include "platform/render/static_group.h"
#include "platform/scene/scene_object.h"
#include "world/actions/water_guards.h"
#include "world/props/facing_props.h"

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
/// What the lit water shows after dark, from the lamps under it.
const Color kWaterGlow = Color::Hex(0x3FA9D8).WithAlpha(0.55f);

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

/// Steel ladders down into the water on the long sides: two rails that bend over the coping, and rungs between them.
void Ladders(Site& site) {
    constexpr float kHalf = 0.25f, kReach = 0.35f, kAbove = 0.75f;
    const MaterialPtr steel = MaterialFor(Outdoor(kWhite));
    const Color shine = Color::Hex(0xC9D1DA);
    for (const float x : {72.0f, 88.0f}) {
        for (const float side : {-1.0f, 1.0f}) {
            // `side` -1 is the south wall, its face toward +z.
            const float wall = side < 0 ? kPoolBasin.min.y : kPoolBasin.max.y;
            const float inWater = wall - side * 0.12f, onDeck = wall + side * kReach;
            for (const float dx : {-kHalf, kHalf}) {
                const float rx = x + dx;
                site.Mesh(Solids::Cuboid({0.05f, 1.5f + kAbove, 0.05f})
                              .Paint(shine)
                              .Move({rx, kPoolLevel - 1.5f + (1.5f + kAbove) / 2, inWater}),
                          steel);
                site.Mesh(Solids::Cuboid({0.05f, 0.05f, kReach + 0.12f})
                              .Paint(shine)
                              .Move({rx, kPoolLevel + kAbove, (inWater + onDeck) / 2}),
                          steel);
                site.Mesh(
                    Solids::Cuboid({0.05f, kAbove, 0.05f}).Paint(shine).Move({rx, kPoolLevel + kAbove / 2, onDeck}),
                    steel);
                site.Solid(Box::Around({rx, kPoolLevel + kAbove / 2, onDeck}, {0.06f, kAbove, 0.06f}));
            }
            for (int rung = 1; rung <= 3; ++rung)
                site.Mesh(Solids::Cuboid({2 * kHalf, 0.04f, 0.08f})
                              .Paint(shine)
                              .Move({x, kPoolLevel - 0.35f * static_cast<float>(rung), inWater - side * 0.03f}),
                          steel);
        }
    }
}

/// Lamps at the deck's corners, and lights in the basin's walls that make the water glow after dark.
void PoolLights(Site& site, SceneObject& furniture) {
    const Rect& d = kPoolDeck;
    for (const Vec2& at : {Vec2{d.min.x + 1.0f, d.min.y + 1.0f}, Vec2{d.max.x - 1.0f, d.min.y + 1.0f},
                           Vec2{d.min.x + 1.0f, 141.0f}, Vec2{d.max.x - 1.0f, 141.0f}})
        YardLamp(furniture, {at.x, kPoolLevel, at.y});
    const Rect& b = kPoolBasin;
    for (float x = b.min.x + 3; x < b.max.x - 1; x += 4)
        for (const float side : {-1.0f, 1.0f}) {
            const float z = side < 0 ? b.min.y + 0.005f : b.max.y - 0.005f;
            site.FaceToward({{x - 0.2f, kPoolFloor + 0.55f, z},
                             {x + 0.2f, kPoolFloor + 0.55f, z},
                             {x + 0.2f, kPoolFloor + 0.75f, z},
                             {x - 0.2f, kPoolFloor + 0.75f, z}},
                            {0, 0, -side}, Outdoor(Color::Hex(0xE8FAFF)), kRight, kUp);
        }
    for (const float x : {b.min.x + b.Size().x / 3, b.max.x - b.Size().x / 3}) {
        Lamp& under = furniture.AddChild("Pool light", {x, kPoolFloor + 0.5f, b.Center().y}).Add<Lamp>();
        under.color = Color::Hex(0x9FE4FF);
        under.range = 14;
        under.intensity = 1.3f;
        under.afterDark = true;
    }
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
        // A large board beside the door, lit after dark, and a curtain in the hut's colour across the top of the
        // doorway, as a changing room has.
        site.NameBoard({west + 6.2f, kPoolLevel + 2.15f, outer.min.y}, 180, {2.6f, 0.85f}, name,
                       {.background = kWhite, .text = Palette::kNavy, .frame = colour, .lit = true});
        const Color curtain = colour.Shaded(0.62f);
        const float doorWest = west + 2.5f, doorEast = west + 3.5f;
        for (const float half : {-1.0f, 1.0f}) {
            const float x0 = half < 0 ? doorWest + 0.03f : (doorWest + doorEast) / 2 + 0.02f;
            const float x1 = half < 0 ? (doorWest + doorEast) / 2 - 0.02f : doorEast - 0.03f;
            // Cloth, which one walks through: it has no collider.
            const Surface cloth = Outdoor(curtain);
            site.Faces({{x0, kPoolLevel + 1.35f, kSouth - 0.02f}, {x1, kPoolLevel + 1.98f, kSouth + 0.02f}},
                       {cloth, cloth, cloth, cloth, cloth, cloth});
        }
        // The door itself stands open against the wall outside, hinged at the doorway's east side.
        const Surface leaf = Outdoor(colour.Shaded(0.8f), Pattern::Planks, 0.5f);
        site.Block(
            {{doorEast + 0.06f, kPoolLevel, kSouth - 0.17f}, {doorEast + 1.04f, kPoolLevel + 1.98f, kSouth - 0.12f}},
            leaf);
        site.Block({{doorEast + 0.85f, kPoolLevel + 0.95f, kSouth - 0.22f},
                    {doorEast + 0.95f, kPoolLevel + 1.0f, kSouth - 0.17f}},
                   Outdoor(Palette::kMetal));
        spots.Add(fmt::format("Changing hut {}", name), door.At("Outside"));
        const Props::Prop bench = Props::AddParkBench(furniture, {{west + 6, kPoolLevel, kNorth - 0.6f}, 180});
        for (const std::string& seat : bench.spots.Names("Seat "))
            AddNumbered(spots, fmt::format("Changing hut {} seat", name), bench.spots.At(seat));
        Props::AddLockers(furniture, {{west + kWidth - 0.1f, kPoolLevel, kSouth + 3.2f}, -90}, 6);
    }
    return spots;
}

/// The ripples that run over the water's top, a loop of pictures that each tile, a step of their sway apart.
constexpr int kRippleFrames = 8, kRipplePixels = 64, kRippleLines = 4;
constexpr float kRippleTile = 3.0f;  ///< Metres of water that one picture covers.

std::vector<TexturePtr> RipplePictures() {
    static const std::vector<TexturePtr> pictures = [] {
        std::vector<TexturePtr> frames;
        constexpr float kSize = kRipplePixels, kTurn = 6.2831853f, kSway = 2.5f, kSpacing = kSize / kRippleLines;
        const Color calm = Color{0.74f, 0.84f, 0.92f, 1}, glint = kWhite;
        for (int frame = 0; frame < kRippleFrames; ++frame) {
            Painter painter(kRipplePixels, kRipplePixels, calm);
            const float phase = kTurn * static_cast<float>(frame) / kRippleFrames;
            for (int line = 0; line < kRippleLines; ++line) {
                // Each line sways as a whole number of waves across the picture, so that the tiles meet unseen.
                const float base = kSpacing * (static_cast<float>(line) + 0.5f);
                const float waves = static_cast<float>(1 + line % 2);
                std::vector<Vec2> points;
                for (int step = 0; step <= 16; ++step) {
                    const float x = kSize * static_cast<float>(step) / 16;
                    points.push_back({x, base + kSway * std::sin(kTurn * waves * x / kSize + phase + line)});
                }
                painter.Stroke(points, 2.4f, glint);
            }
            frames.push_back(painter.ToTexture());
        }
        return frames;
    }();
    return pictures;
}

/// The water one swims in, and its surface, which one sees through to the tiles.
void Water(SceneObject& root) {
    const Box volume{{kPoolBasin.min.x, kPoolFloor, kPoolBasin.min.y},
                     {kPoolBasin.max.x, kPoolLevel, kPoolBasin.max.y}};
    SceneObject& water = root.AddChild("Pool water", volume.Center());
    water.Add<Collider>(BoxShape{volume.Size()}).SetTrigger(true);
    kiramo::Water& pool = water.Add<kiramo::Water>();
    // Clear water: under it one sees most of the way across the basin.
    pool.FogHeight = kPoolLevel;
    pool.FogDistance = 14;
    water.Add<WaterEntry>();
    // Townspeople who find themselves in the water do not swim but are lifted to the top, and so wade out.
    water.Add<SwimUnActive>();
    water.Add<PoolTransformUp>().py = kPoolLevel;
    MeshBuilder surface;
    const Rect& b = kPoolBasin;
    surface.AddFace({{b.min.x, kPoolLevel, b.min.y},
                     {b.min.x, kPoolLevel, b.max.y},
                     {b.max.x, kPoolLevel, b.max.y},
                     {b.max.x, kPoolLevel, b.min.y}});
    surface.Paint(kWaterColour).TileTexture(kRippleTile);
    SceneObject& top = root.AddChild("Pool surface");
    top.Add<Model>(surface.Build(), Materials::Named("Pool water", {.color = kWhite.WithAlpha(0.55f),
                                                                    .blend = Material::Blend::Transparent,
                                                                    .nightGlow = kWaterGlow}))
        .SetCastsShadow(false);
    WaterAnim2& ripples = top.Add<WaterAnim2>();
    ripples.Textures = RipplePictures();
    ripples.fps = kRippleFrames;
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
    Ladders(site);
    SceneObject& furniture = scenery.AddChild("Pool furniture");
    PoolLights(site, furniture);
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
