#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "characters/controller/underwater_effect.h"
#include "content/props/home.h"
#include "content/props/outdoors.h"
#include "content/props/school.h"
#include "content/props/shops.h"
#include "content/props/trees.h"
#include "content/town/leisure/leisure.h"
#include "content/town/leisure/leisure_parts.h"
#include "content/town/town.h"
#include "content/town/town_plan.h"
#include "platform/character/water.h"
#include "platform/physics/collider.h"
#include "platform/render/lamp.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"
#include "vehicles/cars/car_manager.h"
#include "world/props/environment_props.h"

namespace kiramo::Leisure {

namespace {
using namespace Building;
using namespace Parts;
using Building::Surface;
using TownParts::ShopParts::Outdoor;

/// The canal runs north and south between two raised walks, its water a metre under them.
constexpr float kCanalWest = 275, kCanalEast = 307;
constexpr float kCanalSouth = 20, kCanalNorth = 324;
constexpr float kWalkTop = 2.2f, kWaterTop = 1.3f;
constexpr float kWestWalkWest = 258.5f, kEastWalkEast = 318;
/// Where the canal runs under a green deck: the walks go on beneath it.
constexpr float kTunnelSouth = TownPlan::kWaterwayTunnel.min.y, kTunnelNorth = TownPlan::kWaterwayTunnel.max.y;
constexpr float kTunnelRoof = kWalkTop + 2.8f, kDeckThickness = 0.6f;
/// The east walk's south end comes down to the main road as a ramp.
constexpr float kEastRampRun = 14;
constexpr float kBridges[] = {140, 230, 300};
constexpr float kGates[] = {50, 110, 190, 270};
/// Ramps down from the east walk to the lawns, stairs down from the west one to the avenue.
constexpr float kEastRamps[] = {120, 175, 255};
constexpr float kWestStairs[] = {30, 150, 250};

/// A paved path across the lawns east of the walk, from the main road to the canal's north end, that every ramp
/// comes down onto.
constexpr float kLawnPathWest = kEastWalkEast + 14, kLawnPathEast = kLawnPathWest + 4;
constexpr float kLawnPathSouth = TownPlan::kPromenade.min.y + 0.2f, kLawnPathNorth = kCanalNorth;

const Color kQuay = Color::Hex(0xC9C5BC), kWalkPaving = Color::Hex(0xE3D8C6), kCanalBed = Color::Hex(0x6F8C86);

void AddWalks(Site& site) {
    const Surface quay = Outdoor(kQuay, Pattern::Brick, 2.0f), paving = Outdoor(kWalkPaving, Pattern::Paving, 1.2f);
    const auto walk = [&](float west, float east, float south, float north) {
        site.Faces({{west, 0, south}, {east, kWalkTop, north}}, {quay, quay, paving, quay, quay, quay});
        site.Solid({{west, 0, south}, {east, kWalkTop, north}});
    };
    walk(kWestWalkWest, kCanalWest, kCanalSouth - 1, kCanalNorth + 1);
    walk(kCanalWest, kEastWalkEast, kCanalNorth, kCanalNorth + 1);  // The canal's north end.
    walk(kCanalEast, kEastWalkEast, kCanalSouth - 1 + kEastRampRun, kCanalNorth);
    walk(kCanalWest, kCanalEast, kCanalSouth - 1, kCanalSouth);  // Its south end.
    site.Ramp({(kCanalEast + kEastWalkEast) / 2, 0, kCanalSouth - 1}, 0, kEastWalkEast - kCanalEast - 0.8f,
              kEastRampRun, kWalkTop, paving, Guard::Rail);
    // The canal's bed.
    site.Slab({{kCanalWest, kCanalSouth}, {kCanalEast, kCanalNorth}}, kPathRise, 0.1f, Outdoor(kCanalBed),
              Outdoor(kCanalBed));
    // A low wall along each edge of the water, open only where the bridges meet the walks.
    const Surface coping = Outdoor(Color::Hex(0xD8D2C6), Pattern::Brick, 1.2f);
    for (const float x : {kCanalWest - 0.5f, kCanalEast}) {
        float south = kCanalSouth;
        for (const float bridge : kBridges) {
            site.Block({{x, kWalkTop, south}, {x + 0.5f, kWalkTop + 0.7f, bridge - 2}}, coping, 0.04f);
            south = bridge + 2;
        }
        site.Block({{x, kWalkTop, south}, {x + 0.5f, kWalkTop + 0.7f, kCanalNorth}}, coping, 0.04f);
    }
    // Steps down into the water at either end of the canal, and the way out again for whoever is in it.
    constexpr int kCanalSteps = 11;
    constexpr float kCanalTread = 0.3f, kCanalStepsMiddle = (kCanalWest + kCanalEast) / 2;
    const float canalRise = (kWalkTop - kPathRise) / kCanalSteps;
    site.Stair({kCanalStepsMiddle, kPathRise, kCanalSouth + kCanalSteps * kCanalTread}, 180, 3, kCanalSteps, canalRise,
               kCanalTread, quay, Guard::Rail, Guard::Rail);
    site.Stair({kCanalStepsMiddle, kPathRise, kCanalNorth - kCanalSteps * kCanalTread}, 0, 3, kCanalSteps, canalRise,
               kCanalTread, quay, Guard::Rail, Guard::Rail);
    for (const float z : kEastRamps) site.Ramp({kEastWalkEast + 14, 0, z}, -90, 3, 14, kWalkTop, paving, Guard::Rail);
    for (const float z : kWestStairs)
        site.Stair({kWestWalkWest - 11 * 0.3f, 0, z}, 90, 3, 11, kWalkTop / 11, 0.3f, quay, Guard::Rail, Guard::Rail);
}

/// The path over the lawns, with benches, lamps and flower beds along it, so that no ramp ends on the grass.
Spots AddLawnPath(Site& site, SceneObject& props, SceneObject& lamps) {
    AddPath(site, {{kLawnPathWest, kLawnPathSouth}, {kLawnPathEast, kLawnPathNorth}}, 0,
            Outdoor(kWalkPaving, Pattern::Paving, 0.8f));
    Spots spots;
    std::uint64_t seed = 701;
    int bench = 1;
    for (float z = kLawnPathSouth + 12; z < kLawnPathNorth - 12; z += 22) {
        const bool byRamp = std::ranges::any_of(kEastRamps, [&](float ramp) { return std::abs(ramp - z) < 4; });
        if (byRamp) continue;
        AddLampPost(lamps, {kLawnPathEast + 0.6f, 0, z});
        spots.Merge(Props::AddParkBench(props, {{kLawnPathEast + 1.0f, 0, z + 5}, -90}).spots,
                    fmt::format("Lawn bench {}/", bench++));
        Props::AddFlowerBed(props, {{kLawnPathEast + 1.6f, 0, z + 10}, -90}, seed++);
    }
    return spots;
}

void AddTunnel(Site& site) {
    const Surface quay = Outdoor(kQuay, Pattern::Brick, 2.0f), lawn = Outdoor(Palette::kGrass);
    const Box deck{{kWestWalkWest, kTunnelRoof, kTunnelSouth},
                   {kEastWalkEast, kTunnelRoof + kDeckThickness, kTunnelNorth}};
    site.Faces(deck, {quay, quay, lawn, Outdoor(Color::Hex(0xB9B3A8)), quay, quay});
    site.Solid(deck);
    for (const float x : {kWestWalkWest, kEastWalkEast - 0.8f})
        site.Block({{x, kWalkTop, kTunnelSouth}, {x + 0.8f, kTunnelRoof, kTunnelNorth}}, quay);
    for (float z = kTunnelSouth + 8; z < kTunnelNorth - 4; z += 12) {
        site.CeilingLight({kCanalWest - 3, kTunnelRoof, z}, 8, Site::Hangs::Outdoors);
        site.CeilingLight({kCanalEast + 3, kTunnelRoof, z}, 8, Site::Hangs::Outdoors);
    }
    site.NameBoard({(kCanalWest + kCanalEast) / 2, kTunnelRoof - 0.05f, kTunnelSouth}, 180, {4.0f, 0.6f},
                   "KIRAMO WATERWAY", {.background = Color::Hex(0x2F5D7A), .text = kWhite, .frame = kQuay});
}

/// Walking or driving into the tunnel brings the dark in, and coming out of either end clears it again.
void AddTunnelFog(SceneObject& root) {
    constexpr float kInset = 3, kMouthDepth = 6, kBottom = -1;
    SceneObject& fogs = root.AddChild("Tunnel fog");
    const auto volume = [&](const char* name, float south, float north, bool dark) {
        const Box box{{kWestWalkWest, kBottom, south}, {kEastWalkEast, kTunnelRoof, north}};
        // On the layer of the cars' bodies, which the town's areas do not meet, and blind to the walks and walls.
        SceneObject& zone = fogs.AddChild(name, box.Center());
        Collider& volume = zone.Add<Collider>(BoxShape{box.Size()});
        volume.SetTrigger(true);
        volume.SetIgnoresScenery(true);
        zone.Add<FogTrigger>().FogON = dark;
    };
    volume("Inside", kTunnelSouth + kInset, kTunnelNorth - kInset, true);
    volume("South mouth", kTunnelSouth - kInset - kMouthDepth, kTunnelSouth - kInset, false);
    volume("North mouth", kTunnelNorth + kInset, kTunnelNorth + kInset + kMouthDepth, false);
}

/// Old Roku's corner, against the tunnel's west wall halfway along, well back from the water and the tunnel's own
/// lights: his computer facing the wall, his chair, a rug, a kotatsu with his tea, a shelf and a stack of crates,
/// lit warm by a standing lamp, and paper screens either side. Spots "Den/Seat" (his chair), "Den/Roku" (where he
/// stands up, beside it) and "Den/Visitor" (on the rug before him, facing him).
Spots AddHermitDen(SceneObject& scenery) {
    constexpr float kWallFace = kWestWalkWest + 0.8f, kMiddle = (kTunnelSouth + kTunnelNorth) / 2 + 2;
    constexpr float kLampLight = 5.5f;
    SceneObject& den = scenery.AddChild("Hermit's den");
    Spots spots;
    Props::AddRug(den, {{kWallFace + 1.9f, kWalkTop, kMiddle + 0.6f}, 0}, {3.4f, 4.2f}, 2);
    // The desk's screen is on its +z side: turned to face the wall, with a hand's breadth behind it.
    const Props::Prop desk = Props::AddComputerDesk(den, {{kWallFace + 0.36f, kWalkTop, kMiddle - 0.6f}, -90});
    const Props::Prop chair = Props::AddOfficeChair(den, desk.spots.At("Chair"));
    spots.Add("Den/Seat", chair.spots.At("Seat"));
    const Spot seat = chair.spots.At("Seat");
    spots.Add("Den/Roku", {{seat.position.x + 0.7f, kWalkTop, seat.position.z - 0.3f}, 90});
    spots.Add("Den/Visitor", {{seat.position.x + 1.2f, kWalkTop, seat.position.z + 0.3f}, -104});
    const Props::Prop kotatsu = Props::AddKotatsu(den, {{kWallFace + 2.2f, kWalkTop, kMiddle + 1.5f}, 0}, 1);
    Props::AddTeaThings(den, kotatsu.spots.At("Item"));
    Props::AddShelf(den, {{kWallFace, kWalkTop, kMiddle + 1.5f}, 90});
    const Props::Prop crate = Props::AddCrate(den, {{kWallFace + 0.35f, kWalkTop, kMiddle - 1.8f}, 8});
    Props::AddCrate(den, {crate.spots.At("Item").position, -5});
    // Paper screens close the corner off on its north and south, out from the wall, leaving it open to the walk.
    Props::AddFoldingScreen(den, {{kWallFace + 0.05f, kWalkTop, kMiddle + 2.9f}, 0}, 5);
    Props::AddFoldingScreen(den, {{kWallFace + 0.05f, kWalkTop, kMiddle - 2.4f}, 0}, 5);
    const Props::Prop lamp = Props::AddFloorLamp(den, {{kWallFace + 0.3f, kWalkTop, kMiddle + 0.45f}, 0});
    SceneObject& bulb = den.AddChild("Den lamp", lamp.spots.At("Bulb").position);
    Lamp& light = bulb.Add<Lamp>();
    light.range = kLampLight;
    light.intensity = 1.2f;
    light.haloRadius = 0.35f;
    DrawWithin(den, kSmallDrawDistance);
    return spots;
}

void AddBridges(Site& site) {
    const Surface planks = Outdoor(Palette::kWoodLight, Pattern::Planks, 1.2f);
    for (const float z : kBridges) {
        site.Slab({{kCanalWest, z - 2}, {kCanalEast, z + 2}}, kWalkTop, 0.4f, planks, Outdoor(Palette::kWoodDark));
        for (const float side : {-1.9f, 1.9f})
            site.Fence({{kCanalWest, kWalkTop, z + side}, {kCanalEast, kWalkTop, z + side}}, FenceKind::Railing, 1.0f,
                       Color::Hex(0xB5553F));
    }
}

/// The water's surface and the volume one swims in, under the walks' edges.
void AddWater(SceneObject& root) {
    SceneObject& canal = root.AddChild("Canal");
    MeshBuilder surface;
    surface.AddFace({{kCanalWest, kWaterTop, kCanalSouth},
                     {kCanalWest, kWaterTop, kCanalNorth},
                     {kCanalEast, kWaterTop, kCanalNorth},
                     {kCanalEast, kWaterTop, kCanalSouth}});
    surface.Paint(Color::Hex(0x58B4D8));
    canal
        .Add<Model>(surface.Build(),
                    Materials::Named("Sea", {.color = kWhite.WithAlpha(0.85f), .blend = Material::Blend::Transparent}))
        .SetCastsShadow(false);
    const Box volume{{kCanalWest, -0.5f, kCanalSouth}, {kCanalEast, kWaterTop, kCanalNorth}};
    SceneObject& water = canal.AddChild("Canal water", volume.Center());
    water.Add<Collider>(BoxShape{volume.Size()}).SetTrigger(true);
    Water& canalWater = water.Add<Water>();
    // Murky: the far wall is lost soon under it.
    canalWater.FogHeight = kWaterTop;
    canalWater.FogDistance = 7;
    water.Add<WaterEntry>();
    water.Add<CarWaterTrigger>();
}

Spots AddWalkLife(SceneObject& props, SceneObject& trees, SceneObject& lamps) {
    Spots spots;
    int bench = 1;
    std::uint64_t seed = 501;
    for (float z = 110; z < kCanalNorth - 5; z += 30) {
        const Props::Prop east = Props::AddParkBench(props, {{kEastWalkEast - 1.2f, kWalkTop, z}, -90});
        spots.Merge(east.spots, fmt::format("Bench {}/", bench++));
        const Props::Prop west = Props::AddParkBench(props, {{kWestWalkWest + 1.2f, kWalkTop, z + 15}, 90});
        spots.Merge(west.spots, fmt::format("Bench {}/", bench++));
        Props::AddCherryTree(trees, {{kEastWalkEast - 2.5f, kWalkTop, z + 8}, 0}, seed++);
        Props::AddBroadleafTree(trees, {{kWestWalkWest + 2.5f, kWalkTop, z - 5}, 0}, Props::Broadleaf::Slender, seed++);
    }
    for (float z = 30; z < kCanalNorth; z += 24) {
        if (z > kTunnelSouth - 1 && z < kTunnelNorth + 1) continue;
        AddLampPost(lamps, {kCanalEast + 1.0f, kWalkTop, z});
        if (z + 12 < kCanalNorth) AddLampPost(lamps, {kCanalWest - 1.0f, kWalkTop, z + 12});
    }
    // The lawns east of the walk, with trees in clumps.
    for (const Vec2& at : {Vec2{360, 60}, Vec2{400, 110}, Vec2{350, 200}, Vec2{420, 230}, Vec2{380, 290}, Vec2{440, 40},
                           Vec2{345, 120}, Vec2{430, 300}})
        AddGrove(props, at, 0, 6, seed++);
    return spots;
}
}  // namespace

void BuildPromenade(Town& town) {
    Site site;
    AddWalks(site);
    AddTunnel(site);
    AddBridges(site);
    AddWater(town.root);
    AddTunnelFog(town.root);
    SceneObject& props = town.scenery.AddChild("Promenade furniture");
    Spots spots = AddWalkLife(props, AddTreeGroup(props, "Promenade trees"), town.scenery);
    spots.Merge(AddLawnPath(site, props, town.scenery));
    spots.Merge(AddHermitDen(town.scenery));
    DrawWithin(props, kOutdoorDrawDistance);
    const float middle = (kCanalWest + kCanalEast) / 2;
    int gate = 1;
    for (const float z : kGates) spots.Add(fmt::format("Gate {}", gate++), {{middle, kWaterTop, z}, 0});
    spots.Add("Tunnel", {{middle, kPathRise, (kTunnelSouth + kTunnelNorth) / 2}, 0});
    spots.Add("Skeleton 1", {{middle - 5, kPathRise, 60}, 180});
    spots.Add("Skeleton 2", {{middle + 5, kPathRise, 78}, 180});
    site.Finish(town.scenery, "Promenade");
    town.spots.Merge(spots, "Waterway/");
}

}  // namespace kiramo::Leisure
