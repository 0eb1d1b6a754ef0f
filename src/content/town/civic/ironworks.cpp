#include "content/kits/roads/street_furniture.h"
#include "content/kits/solids.h"
#include "content/town/civic/civic.h"
#include "content/town/shops/shop_parts.h"
#include "content/town/town.h"
#include "platform/render/lamp.h"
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
        // A great door on the yard side, rolled up, the glow of the furnaces within; its frame and the rolled door
        // in its box over it. A band of skylights runs along the top of the walls.
        const float middle = shed.area.Center().x, face = shed.area.max.y;
        MeshBuilder glow;
        glow.AddFace({{middle + 4, 0.02f, face + 0.02f},
                      {middle + 4, 7, face + 0.02f},
                      {middle - 4, 7, face + 0.02f},
                      {middle - 4, 0.02f, face + 0.02f}});
        site.Mesh(glow.Paint([](const Vec3& p) { return p.y < 2.5f ? Color::Hex(0xFF9A4A) : Color::Hex(0x6A3A2A); }),
                  LightFitting());
        for (const float x : {middle - 4.2f, middle + 4.2f})
            AddBox(site, {{x - 0.2f, 0, face}, {x + 0.2f, 7.4f, face + 0.3f}}, Outdoor(kCraneYellow),
                   Outdoor(kCraneYellow));
        AddBox(site, {{middle - 4.4f, 7, face}, {middle + 4.4f, 7.9f, face + 0.6f}}, Outdoor(kSteel), Outdoor(kSteel));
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

/// A coil of strip steel lying on its side, its axis along x, for a rack of them.
MeshBuilder Coil(const Vec3& middle, float radius, float width) {
    return Solids::Lathe({{radius * 0.4f, -width / 2},
                          {radius, -width / 2},
                          {radius, width / 2},
                          {radius * 0.4f, width / 2},
                          {radius * 0.4f, -width / 2}},
                         12, 40)
        .Turn({0, 0, 90})
        .Move(middle);
}

/// The near end of the yard, before the crane: coils in their cradles, a rack of beams, a forklift and a lorry being
/// loaded, and tall lamps that light it after dark.
void BuildYardFront(Site& site, SceneObject& lamps) {
    const Surface timber = Outdoor(Palette::kWoodDark), blue = Outdoor(Color::Hex(0x3F6FA8));
    // Two rows of coils on timber cradles.
    MeshBuilder coils;
    for (int row = 0; row < 2; ++row) {
        const float z = -146.5f + 3.2f * static_cast<float>(row);
        site.Block({{374, kYardTop, z - 1.1f}, {389, kYardTop + 0.2f, z + 1.1f}}, timber);
        for (int coil = 0; coil < 6; ++coil) {
            const float x = 375.2f + 2.5f * static_cast<float>(coil);
            coils.Append(Coil({x, kYardTop + 0.2f + 0.95f, z}, 0.95f, 1.4f)
                             .Paint(coil % 3 == 1 ? Color::Hex(0x9AA6B4) : Color::Hex(0xB7C0CA)));
        }
        site.Solid({{374.4f, kYardTop, z - 1}, {388.6f, kYardTop + 2.1f, z + 1}});
    }
    site.Mesh(coils, MaterialFor(Outdoor(kWhite)));
    // A rack of beams: blue uprights with arms, a layer of beams on each arm.
    for (const float x : {375.0f, 381.0f, 387.0f}) {
        site.Block({{x - 0.2f, kYardTop, -132.4f}, {x + 0.2f, kYardTop + 3.6f, -132}}, blue);
        for (int arm = 0; arm < 3; ++arm) {
            const float y = kYardTop + 0.5f + 1.1f * static_cast<float>(arm);
            site.Block({{x - 0.15f, y, -132}, {x + 0.15f, y + 0.15f, -130.6f}}, blue);
        }
    }
    const Surface rust = Outdoor(kRust), steel = Outdoor(kSteel);
    for (int arm = 0; arm < 3; ++arm) {
        const float y = kYardTop + 0.65f + 1.1f * static_cast<float>(arm);
        for (int beam = 0; beam < 3; ++beam) {
            const float z = -131.9f + 0.42f * static_cast<float>(beam);
            AddBox(site, {{374, y, z}, {388, y + 0.34f, z + 0.3f}}, arm % 2 ? rust : steel, arm % 2 ? rust : steel);
        }
    }
    // A forklift, its forks lowered, by the coils.
    const Vec3 fork{393, kYardTop, -140};
    const Surface orange = Outdoor(Palette::kOrange), dark = Outdoor(Color::Hex(0x33363C));
    AddBox(site, {fork + Vec3{-0.6f, 0.3f, -1.0f}, fork + Vec3{0.6f, 1.3f, 1.0f}}, orange, orange);
    AddBox(site, {fork + Vec3{-0.6f, 0.3f, -1.4f}, fork + Vec3{0.6f, 1.1f, -1.0f}}, dark, dark);
    for (const float dx : {-0.58f, 0.5f})
        for (const float dz : {-0.85f, 0.75f})
            site.Block({fork + Vec3{dx, 1.3f, dz}, fork + Vec3{dx + 0.08f, 2.3f, dz + 0.08f}}, dark);
    site.Block({fork + Vec3{-0.6f, 2.3f, -0.9f}, fork + Vec3{0.6f, 2.36f, 0.85f}}, orange);
    site.Block({fork + Vec3{-0.3f, 1.3f, -0.4f}, fork + Vec3{0.3f, 1.4f, 0.1f}}, dark);
    for (const float dx : {-0.45f, 0.35f})
        site.Block({fork + Vec3{dx, 0.05f, 1.0f}, fork + Vec3{dx + 0.1f, 2.8f, 1.1f}}, dark);
    for (const float dx : {-0.35f, 0.25f})
        site.Block({fork + Vec3{dx, kYardTop, 1.1f}, fork + Vec3{dx + 0.1f, 0.12f, 2.3f}}, steel);
    MeshBuilder wheels;
    for (const float dx : {-0.62f, 0.62f})
        for (const float dz : {-0.7f, 0.6f})
            wheels.Append(Solids::Cylinder(0.3f, 0.2f, 10).Turn({0, 0, 90}).Move(fork + Vec3{dx + 0.1f, 0.3f, dz}));
    site.Mesh(wheels.Paint(Color::Hex(0x2A2C30)), MaterialFor(Outdoor(kWhite)));
    // A flatbed lorry, steel beams on its bed, facing the gate.
    const Vec3 lorry{384, kYardTop, -123};
    const Surface cab = Outdoor(Color::Hex(0x3E7CC2)), glass = Outdoor(Color::Hex(0x3B4E66));
    AddBox(site, {lorry + Vec3{-4.6f, 0.9f, -1.2f}, lorry + Vec3{-2.6f, 3.0f, 1.2f}}, cab, cab);
    site.Faces({lorry + Vec3{-4.62f, 2.0f, -1.0f}, lorry + Vec3{-4.6f, 2.8f, 1.0f}},
               {glass, glass, glass, glass, glass, glass}, {}, 0, 0b000001);
    AddBox(site, {lorry + Vec3{-2.6f, 0.9f, -1.25f}, lorry + Vec3{4.4f, 1.3f, 1.25f}}, steel, dark);
    for (int beam = 0; beam < 4; ++beam) {
        const float z = -1.0f + 0.55f * static_cast<float>(beam);
        AddBox(site, {lorry + Vec3{-2.3f, 1.3f, z}, lorry + Vec3{4.2f, 1.65f, z + 0.4f}}, rust, rust);
    }
    MeshBuilder tyres;
    for (const float dx : {-3.6f, 1.6f, 3.0f})
        for (const float dz : {-1.05f, 1.05f})
            tyres.Append(Solids::Cylinder(0.5f, 0.36f, 10).Turn({90, 0, 0}).Move(lorry + Vec3{dx, 0.5f, dz + 0.18f}));
    site.Mesh(tyres.Paint(Color::Hex(0x2A2C30)), MaterialFor(Outdoor(kWhite)));
    // Tall lamps along the yard, near enough to the gate and the crane to light both after dark.
    for (const Vec2& at : {Vec2{356, -152}, Vec2{372, -152}, Vec2{390, -152}, Vec2{372, -115}, Vec2{398, -146}})
        Roads::BuildStreetLamp(lamps, {{at.x, kYardTop, at.y}, at.y < -130 ? 0.0f : 180.0f});
}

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
    // The works' name over its gate, both ways, and along the crane's girder, where it is seen across the yard.
    const BoardColors name{.background = Color::Hex(0x2B3340), .text = kCraneYellow, .frame = kRust, .lit = true};
    const Surface frame = Outdoor(Color::Hex(0x2B3340));
    for (const float z : {-154.4f, -145.6f}) site.Block({{340.7f, 0, z - 0.2f}, {341.3f, 5.4f, z + 0.2f}}, frame);
    site.Block({{340.8f, 4.2f, -154.6f}, {341.2f, 5.4f, -145.4f}}, frame);
    site.NameBoard({340.8f, 4.8f, -150}, -90, {8.6f, 1.1f}, "KIRAMO STEEL WORKS", name);
    site.NameBoard({341.2f, 4.8f, -150}, 90, {8.6f, 1.1f}, "KIRAMO STEEL WORKS", name);
    // And large along the top of the first shed's side toward the yard, and on a tall sign inside the gate, where
    // they are read from across the yard.
    site.NameBoard({kSheds[0].area.Center().x, kSheds[0].height - 2.3f, kSheds[0].area.max.y}, 0, {16, 2},
                   "KIRAMO STEEL WORKS", name);
    AddPoleSign(site, {365, kYardTop, -131}, -90, 5, "KIRAMO STEEL WORKS", name);
    site.NameBoard({kGantryWest + 5.5f, kGantryHeight + 0.6f, (kGantrySouth + kGantryNorth) / 2}, -90, {22, 1.05f},
                   "KIRAMO STEEL WORKS",
                   {.background = kCraneYellow, .text = Color::Hex(0x2B3340), .frame = kCraneYellow});
    site.Finish(town.scenery, "Ironworks");
    SceneObject& lamps = town.scenery.AddChild("Ironworks lamps");
    Site front;
    BuildYardFront(front, lamps);
    front.Finish(town.scenery, "Ironworks yard");
    // The glow of the furnaces out of the big shed's open door.
    for (const Shed& shed : kSheds) {
        Lamp& furnace = lamps.AddChild("Furnace glow", {shed.area.Center().x, 3, shed.area.max.y + 2}).Add<Lamp>();
        furnace.color = Color::Hex(0xFF9A50);
        furnace.range = 12;
        furnace.intensity = 1.3f;
        furnace.afterDark = true;
    }
    Spots spots;
    spots.Add("Gate", gate.At("Gate"));
    // Between the coils and the beams, where one stands to take in the yard and the crane.
    spots.Add("Stockyard", {{366, kYardTop, -137}, 98});
    town.spots.Merge(spots, "Ironworks/");
}

}  // namespace kiramo::TownParts
