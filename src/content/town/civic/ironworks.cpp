#include "content/kits/roads/street_furniture.h"
#include "content/kits/solids.h"
#include "content/town/civic/civic.h"
#include "content/town/shops/shop_parts.h"
#include "content/town/town.h"
#include "platform/scene/scene_object.h"

namespace kiramo::TownParts {

namespace {
using namespace Building;
using namespace ShopParts;

/// Two long sheds along the south of the lot, the chimney between them, and north of them a stockyard of steel
/// under a gantry crane, reached through a gate from the works road.
struct Shed {
    Rect area;
    float height;
    Color walls;
};
constexpr Shed kSheds[] = {
    {{{346, -196}, {384, -166}}, 11, Color::Hex(0xC9CED6)},
    {{{400, -196}, {446, -162}}, 13, Color::Hex(0xD8CBB8)},
};
constexpr Vec2 kChimney{392, -186};
constexpr float kChimneyHeight = 34;
constexpr Rect kYard{{341, -158}, {449, -102}};
constexpr float kYardTop = 0.05f;
/// The gantry's rails run along x over the stockyard.
constexpr float kGantryWest = 398, kGantryEast = 446, kGantrySouth = -140, kGantryNorth = -112;
constexpr float kGantryHeight = 12;
constexpr float kRailWest = 345, kRailEast = 447;

const Color kRust = Color::Hex(0xB0643E), kCraneYellow = Palette::kYellow, kSteel = Color::Hex(0x7D8794);

void BuildSheds(Site& site) {
    for (const Shed& shed : kSheds) {
        const Surface walls = Outdoor(shed.walls, Pattern::Siding, 0.5f);
        AddBox(site, {{shed.area.min.x, 0, shed.area.min.y}, {shed.area.max.x, shed.height, shed.area.max.y}}, walls,
               walls);
        site.Roof(
            shed.area, shed.height, RoofKind::Gable,
            {.surface = Outdoor(Palette::kRoofGrey, Pattern::Planks), .gables = walls, .pitch = 18, .overhang = 0.6f});
        // A great rolling door on the yard side, and a band of skylights along the top of the walls.
        const float middle = shed.area.Center().x;
        AddBox(site, Box::Around({middle, 3.5f, shed.area.max.y + 0.05f}, {8, 7, 0.1f}), Outdoor(kSteel),
               Outdoor(kSteel));
        for (int rib = 0; rib < 9; ++rib)
            site.Faces(
                Box::Around({middle - 4 + static_cast<float>(rib), 3.5f, shed.area.max.y + 0.12f}, {0.06f, 7, 0.04f}),
                {Outdoor(Palette::kConcrete), Outdoor(Palette::kConcrete), Outdoor(Palette::kConcrete),
                 Outdoor(Palette::kConcrete), Outdoor(Palette::kConcrete), Outdoor(Palette::kConcrete)});
        MeshBuilder lights;
        for (const float z : {shed.area.min.y - 0.02f, shed.area.max.y + 0.02f}) {
            const bool north = z > shed.area.Center().y;
            const Vec3 a{shed.area.min.x + 1, shed.height - 1.6f, z}, b{shed.area.max.x - 1, shed.height - 0.6f, z};
            if (north)
                lights.AddFace({{b.x, a.y, z}, {b.x, b.y, z}, {a.x, b.y, z}, {a.x, a.y, z}});
            else
                lights.AddFace({{a.x, a.y, z}, {a.x, b.y, z}, {b.x, b.y, z}, {b.x, a.y, z}});
        }
        site.Mesh(lights.Paint(kWhite), OutsideGlass());
    }
}

/// The chimney in bands of red and white, on a square foot.
void BuildChimney(Site& site) {
    const Vec3 foot{kChimney.x, 0, kChimney.y};
    AddBox(site, Box::Around(foot + kUp * 1.5f, {4, 3, 4}), Outdoor(Palette::kConcrete), Outdoor(Palette::kConcrete));
    MeshBuilder stack;
    constexpr int kBands = 6;
    for (int band = 0; band < kBands; ++band) {
        const float from = 3 + (kChimneyHeight - 3) * static_cast<float>(band) / kBands;
        const float to = 3 + (kChimneyHeight - 3) * static_cast<float>(band + 1) / kBands;
        const float r0 = 1.6f - 0.5f * static_cast<float>(band) / kBands,
                    r1 = 1.6f - 0.5f * static_cast<float>(band + 1) / kBands;
        stack.Append(Solids::Lathe({{r0, from}, {r1, to}}, 12).Paint(band % 2 ? kWhite : Palette::kRed));
    }
    stack.Append(Solids::Lathe({{1.1f, kChimneyHeight}, {0.9f, kChimneyHeight}, {0.9f, kChimneyHeight - 1}}, 12)
                     .Paint(Color::Hex(0x3A3A40)));
    site.Mesh(stack.Move(foot), MaterialFor(Outdoor(kWhite)));
    site.Solid(Box::Around(foot + kUp * (kChimneyHeight / 2), {2.6f, kChimneyHeight, 2.6f}));
}

/// The gantry: four legs on rails, a girder across, and a trolley with its hook.
void BuildGantry(Site& site) {
    const Surface yellow = Outdoor(kCraneYellow);
    for (const float x : {kGantryWest + 6, kGantryWest + 18})
        for (const float z : {kGantrySouth, kGantryNorth})
            AddBox(site, Box::Around({x, kGantryHeight / 2, z}, {0.6f, kGantryHeight, 0.6f}), yellow, yellow);
    for (const float x : {kGantryWest + 6, kGantryWest + 18})
        AddBox(site,
               {{x - 0.5f, kGantryHeight, kGantrySouth - 0.5f}, {x + 0.5f, kGantryHeight + 1.2f, kGantryNorth + 0.5f}},
               yellow, yellow);
    // The rails run the yard's length on a concrete bed, with a buffer at each end, a walkway painted beside them.
    const Surface rail = Outdoor(kSteel), bed = Outdoor(Palette::kConcrete.Shaded(0.9f));
    const Surface buffer = Outdoor(kCraneYellow), paint = Outdoor(kCraneYellow);
    for (const float z : {kGantrySouth, kGantryNorth}) {
        site.Faces({{kRailWest, kYardTop, z - 0.5f}, {kRailEast, kYardTop + 0.04f, z + 0.5f}},
                   {bed, bed, bed, bed, bed, bed}, {}, 0, 0b1000);
        for (const float dz : {-0.2f, 0.2f})
            site.Faces({{kRailWest, kYardTop + 0.04f, z + dz - 0.05f}, {kRailEast, kYardTop + 0.16f, z + dz + 0.05f}},
                       {rail, rail, rail, rail, rail, rail}, {}, 0, 0b1000);
        for (const float x : {kRailWest - 0.6f, kRailEast})
            AddBox(site, {{x, kYardTop, z - 0.5f}, {x + 0.6f, kYardTop + 0.9f, z + 0.5f}}, buffer, buffer);
        for (const float side : {-1.0f, 1.0f})
            site.Faces({{kRailWest, kYardTop, z + side * 1.2f - 0.06f},
                        {kRailEast, kYardTop + 0.006f, z + side * 1.2f + 0.06f}},
                       {paint, paint, paint, paint, paint, paint}, {}, 0, 0b1000);
    }
    const float x = kGantryWest + 12, z = (kGantrySouth + kGantryNorth) / 2 + 3;
    AddBox(site,
           {{kGantryWest + 5.5f, kGantryHeight + 1.2f, z - 1.2f}, {kGantryWest + 18.5f, kGantryHeight + 2, z + 1.2f}},
           Outdoor(kSteel), Outdoor(kSteel));
    site.Faces(Box::Around({x, kGantryHeight - 2.5f, z}, {0.05f, 5, 0.05f}),
               {Outdoor(kSteel), Outdoor(kSteel), Outdoor(kSteel), Outdoor(kSteel), Outdoor(kSteel), Outdoor(kSteel)});
    AddBox(site, Box::Around({x, kGantryHeight - 5.2f, z}, {0.6f, 0.5f, 0.4f}), Outdoor(Palette::kRed),
           Outdoor(Palette::kRed));
}

/// Stacks of plate, beams and pipe about the stockyard.
void BuildStock(Site& site) {
    const Surface rust = Outdoor(kRust), steel = Outdoor(kSteel);
    for (int stack = 0; stack < 4; ++stack) {
        const float x = 402 + 10 * static_cast<float>(stack);
        for (int layer = 0; layer < 3 + stack % 2; ++layer)
            AddBox(site,
                   {{x, kYardTop + 0.3f * static_cast<float>(layer), -134},
                    {x + 6, kYardTop + 0.3f * static_cast<float>(layer) + 0.28f, -131.5f}},
                   layer % 2 ? rust : steel, layer % 2 ? rust : steel);
    }
    // Beams on bearers, and a pyramid of pipe.
    for (int beam = 0; beam < 5; ++beam)
        AddBox(site,
               {{404, kYardTop + 0.25f, -122 + 0.7f * static_cast<float>(beam)},
                {416, kYardTop + 0.65f, -121.7f + 0.7f * static_cast<float>(beam)}},
               rust, rust);
    for (const float x : {405.0f, 415.0f})
        AddBox(site, {{x, kYardTop, -122.3f}, {x + 0.3f, kYardTop + 0.25f, -118.3f}}, Outdoor(Palette::kWoodDark),
               Outdoor(Palette::kWoodDark));
    MeshBuilder pipes;
    constexpr float kPipe = 0.35f;
    for (int row = 0; row < 3; ++row)
        for (int pipe = 0; pipe < 3 - row; ++pipe) {
            const float z = -114 + kPipe * (2 * static_cast<float>(pipe) + static_cast<float>(row));
            const float y = kYardTop + kPipe + static_cast<float>(row) * kPipe * 1.732f;
            pipes.Append(
                Solids::Cylinder(kPipe, 9, 10).Turn({0, 0, 90}).Move({432 + 4.5f, y, z}).Paint(Color::Hex(0x6E8A9E)));
        }
    site.Mesh(pipes, MaterialFor(Outdoor(kWhite)));
    site.Solid({{427.5f, kYardTop, -114 - kPipe}, {436.5f, kYardTop + kPipe * 4.5f, -114 + kPipe * 5}});
}
}  // namespace

void BuildIronworks(Town& town) {
    Site site;
    AddApron(site, kYard, kYardTop, Outdoor(Color::Hex(0xA7ABB0)));
    BuildSheds(site);
    BuildChimney(site);
    BuildGantry(site);
    BuildStock(site);
    // The gate from the works road, and the name over it.
    const Spots gate = site.GatePosts({341, 0, -150}, -90, 8, 2.2f, Outdoor(Palette::kConcrete));
    site.Fence({{341, 0, -146}, {341, 0, -102}, {449, 0, -102}}, FenceKind::ChainLink, 2, Palette::kMetal);
    site.Fence({{341, 0, -154}, {341, 0, -158}}, FenceKind::ChainLink, 2, Palette::kMetal);
    site.NameBoard({340.6f, 1.2f, -144.6f}, -90, {4.5f, 0.7f}, "KIRAMO IRONWORKS",
                   {.background = kWhite, .text = Color::Hex(0x8A3B22), .frame = kRust, .lit = true});
    site.Finish(town.scenery, "Ironworks");
    SceneObject& lamps = town.scenery.AddChild("Ironworks lamps");
    for (const Vec2& at : {Vec2{344, -156}, Vec2{380, -156}, Vec2{344, -104}, Vec2{395, -104}})
        Roads::BuildStreetLamp(lamps, {{at.x, kYardTop, at.y}, at.y < -130 ? 0.0f : 180.0f});
    Spots spots;
    spots.Add("Gate", gate.At("Gate"));
    spots.Add("Stockyard", {{403, kYardTop, -137}, 45});
    town.spots.Merge(spots, "Ironworks/");
}

}  // namespace kiramo::TownParts
