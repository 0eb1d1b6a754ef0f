#include <cmath>

#include "characters/controller/underwater_effect.h"
#include "content/kits/palette.h"
#include "content/kits/solids.h"
#include "content/town/town.h"
#include "content/town/town_plan.h"
#include "platform/character/water.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/model.h"
#include "platform/render/static_group.h"
#include "platform/scene/scene_object.h"
#include "vehicles/cars/car_manager.h"

namespace kiramo::TownParts {

namespace {
using namespace TownPlan;

constexpr float kTile = 24;  ///< Metres; one cell of the scenery each.
constexpr float kGroundCell = 96;
constexpr float kGroundDepth = 2;  ///< Of the solid under the grass.
constexpr float kSeaReach = 1500;  ///< How far the water runs on beyond the south edge, to meet the sky.
constexpr float kAirWallHeight = 60;

MaterialPtr Ground() {
    return Materials::Named("Ground", {});
}

/// A solid block, for what is walked on but drawn by other means.
void AddSolid(SceneObject& parent, std::string name, const Box& box) {
    parent.AddChild(std::move(name), box.Center()).Add<Collider>(BoxShape{box.Size()});
}

/// The grass in tiles of one cell each, every corner a slightly different green so that it does not read as one
/// sheet of plastic. Tiles that meet share the green of their common corners, so no seam shows between them. Tiles
/// wholly south of `southEdge` are left out.
void AddGrass(SceneObject& scenery, const Rect& area, float height, float southEdge) {
    const auto greenAt = [](const Vec3& corner) {
        RandomSource random(static_cast<std::uint64_t>(std::lround(corner.x * 10)) * 73856093u ^
                            static_cast<std::uint64_t>(std::lround(corner.z * 10)) * 19349663u);
        return Lerp(Palette::kGrass, Palette::kGrassDark, random.Float(0, 0.35f));
    };
    for (float x = area.min.x; x < area.max.x; x += kTile) {
        for (float z = area.min.y; z < area.max.y; z += kTile) {
            const float east = std::min(x + kTile, area.max.x), north = std::min(z + kTile, area.max.y);
            if (north <= southEdge) continue;
            const float south = std::max(z, southEdge);
            MeshBuilder tile;
            tile.AddFace({{x, height, south}, {x, height, north}, {east, height, north}, {east, height, south}});
            tile.Paint(greenAt);
            SceneObject& piece = scenery.AddChild("Grass");
            piece.Add<Model>(tile.Build(), Ground()).SetCastsShadow(false);
        }
    }
}

/// A slope of sand from x `west` to `east`, from (z, height) `from` down to `to`, drawn and walked on.
void AddSandSlope(SceneObject& scenery, SceneObject& root, float west, float east, const Vec2& from, const Vec2& to) {
    MeshBuilder sand;
    sand.AddFace({{west, to.y, to.x}, {west, from.y, from.x}, {east, from.y, from.x}, {east, to.y, to.x}});
    sand.Paint([](const Vec3& point) {
        // Wet and darker toward the water.
        return Lerp(Palette::kSand, Color::Hex(0xD9C28E), Clamp01((point.y - 0.2f) / (kSeaLevel - 0.2f)));
    });
    scenery.AddChild("Beach").Add<Model>(sand.Build(), Ground()).SetCastsShadow(false);

    const float run = from.x - to.x, fall = from.y - to.y;
    const float length = std::hypot(run, fall), degrees = Degrees(std::atan2(fall, run));
    const Vec3 center{(west + east) / 2, (from.y + to.y) / 2 - 0.5f * std::cos(Radians(degrees)), (from.x + to.x) / 2};
    SceneObject& slope = root.AddChild("Beach slope", center, FromEuler(-degrees, 0, 0));
    slope.Add<Collider>(BoxShape{{east - west, 1, length}});
}

/// Sand from the edge of the grass gently down to the shoreline, and more steeply on under the sea. East of the
/// beach, where the harbour's quay stands over deep water, it goes straight down to the sea's bed; the harbour's
/// breakwater hides the step between the two.
void AddBeach(SceneObject& scenery, SceneObject& root) {
    const auto at = [](float z) { return Vec2{z, BeachHeight(z)}; };
    AddSandSlope(scenery, root, kBounds.min.x, kHarbourWest, at(kBeach.max.y), at(kShoreline));
    AddSandSlope(scenery, root, kBounds.min.x, kHarbourWest, at(kShoreline), at(kSeaFloorStart));
    const Vec2 deepFrom{kBeach.max.y, 0}, deepTo{kSeaFloorStart, kSeaFloor};
    AddSandSlope(scenery, root, kHarbourWest, kBounds.max.x, deepFrom, deepTo);
    // Beyond the breakwater's end, the face of the step down from the beach's sand to the harbour's deeper bed.
    const float breakwaterEnd = -319.5f;
    const float deepThere =
        deepFrom.y + (deepTo.y - deepFrom.y) * (deepFrom.x - breakwaterEnd) / (deepFrom.x - deepTo.x);
    MeshBuilder step;
    step.AddFace({{kHarbourWest, kSeaFloor, kSeaFloorStart},
                  {kHarbourWest, BeachHeight(breakwaterEnd), breakwaterEnd},
                  {kHarbourWest, deepThere, breakwaterEnd}});
    step.Paint(Color::Hex(0xD9C28E));
    scenery.AddChild("Beach step").Add<Model>(step.Build(), Ground()).SetCastsShadow(false);
    AddSolid(root, "Sea floor",
             {{kBounds.min.x, kSeaFloor - 1, kBounds.min.y - 40}, {kBounds.max.x, kSeaFloor, kSeaFloorStart}});
}

/// Where the sand goes under the sea.
float ShoreZ() {
    return kShoreline;
}

/// The water's surface out to the horizon, and the volume one swims in.
void AddSea(SceneObject& root) {
    MeshBuilder surface;
    const float west = kBounds.min.x - kSeaReach, east = kBounds.max.x + kSeaReach;
    // The water starts where the beach's slope goes under it, a little up the sand.
    const float north = ShoreZ() + 1.5f, south = kBounds.min.y - kSeaReach;
    surface.AddFace(
        {{west, kSeaLevel, south}, {west, kSeaLevel, north}, {east, kSeaLevel, north}, {east, kSeaLevel, south}});
    surface.Paint(Palette::kSea);
    SceneObject& sea = root.AddChild("Sea");
    sea.Add<Model>(surface.Build(),
                   Materials::Named("Sea", {.color = kWhite.WithAlpha(0.85f), .blend = Material::Blend::Transparent}))
        .SetCastsShadow(false);

    const Box volume{{kBounds.min.x, kSeaFloor - 1, kBounds.min.y - 40}, {kBounds.max.x, kSeaLevel, north}};
    SceneObject& water = root.AddChild("Sea water", volume.Center());
    water.Add<Collider>(BoxShape{volume.Size()}).SetTrigger(true);
    Water& seaWater = water.Add<Water>();
    // Thicker than the pool's.
    seaWater.FogHeight = kSeaLevel;
    seaWater.FogDistance = 9;
    water.Add<WaterEntry>();
    water.Add<CarWaterTrigger>();
}

/// North of the line the ground stands 7.8 m up, behind a wall of dressed stone.
void AddTerrace(SceneObject& scenery, SceneObject& root) {
    const Rect terrace{{kBounds.min.x, kTerraceEdge}, kBounds.max};
    AddGrass(scenery, terrace, kTerraceHeight, kTerraceEdge);
    AddSolid(root, "Terrace", {{terrace.min.x, 0, terrace.min.y}, {terrace.max.x, kTerraceHeight, terrace.max.y}});
    MeshBuilder wall;
    for (float x = terrace.min.x; x < terrace.max.x; x += kTile) {
        const float east = std::min(x + kTile, terrace.max.x);
        wall.Append(Solids::Cuboid({east - x, kTerraceHeight + 0.3f, 0.6f})
                        .Move({(x + east) / 2, (kTerraceHeight + 0.3f) / 2 - 0.15f, kTerraceEdge - 0.3f})
                        .Paint(Palette::kConcrete));
        if (east - x >= kTile - 0.1f) {
            // Courses of stone.
            for (float y = 1.2f; y < kTerraceHeight; y += 1.2f)
                wall.Append(Solids::Cuboid({east - x, 0.06f, 0.05f})
                                .Move({(x + east) / 2, y, kTerraceEdge - 0.62f})
                                .Paint(Color::Hex(0xB7BEC7)));
        }
    }
    root.AddChild("Terrace wall").Add<Model>(wall.Build(), Ground());
}

/// Colliders only, on all four sides, tall enough that nothing goes over.
void AddAirWalls(SceneObject& root) {
    const Rect& b = kBounds;
    const float h = kAirWallHeight, y = h / 2 - 10;
    const Box walls[] = {
        Box::Around({b.min.x - 1, y, b.Center().y}, {2, h, b.Size().y + 4}),
        Box::Around({b.max.x + 1, y, b.Center().y}, {2, h, b.Size().y + 4}),
        Box::Around({b.Center().x, y, b.min.y - 1}, {b.Size().x + 4, h, 2}),
        Box::Around({b.Center().x, y, b.max.y + 1}, {b.Size().x + 4, h, 2}),
    };
    for (const Box& wall : walls) AddSolid(root, "Edge of the world", wall);
}
}  // namespace

void BuildGround(Town& town) {
    // The ground is cheap in triangles and everywhere in view, so it merges in cells larger than the rest.
    SceneObject& ground = town.root.AddChild("Ground cover");
    ground.Add<StaticGroup>().cellSize = kGroundCell;
    const Rect lowland{kBounds.min, {kBounds.max.x, kTerraceEdge}};
    AddGrass(ground, lowland, 0, kBeach.max.y);
    AddSolid(town.root, "Ground", {{lowland.min.x, -kGroundDepth, kBeach.max.y}, {lowland.max.x, 0, lowland.max.y}});
    AddBeach(ground, town.root);
    AddSea(town.root);
    AddTerrace(ground, town.root);
    AddAirWalls(town.root);
}

}  // namespace kiramo::TownParts
