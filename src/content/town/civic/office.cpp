#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "content/kits/solids.h"
#include "content/props/home.h"
#include "content/props/shops.h"
#include "content/town/civic/civic.h"
#include "content/town/shops/shop_parts.h"
#include "content/town/town.h"
#include "platform/scene/scene_object.h"

namespace kiramo::TownParts {

namespace {
using namespace Building;
using namespace ShopParts;

/// Seven floors of offices, glazed bay by bay between dark mullions and pale floor bands, over a lobby of glass that
/// faces the home road across a plaza.
constexpr Rect kBlock{{200, -112}, {226, -86}};
constexpr int kFloors = 7;
constexpr float kStorey = 3.5f, kPlinth = 0.3f;
constexpr float kBay = 2.6f;
constexpr float kDoorX = 213;
/// The lobby fills the front of the ground floor, behind a wall of clear glass.
constexpr Rect kLobbyWalls{{200.1f, -96}, {225.9f, -86.1f}};
constexpr float kLobbyFloor = 0.2f, kLobbyHeight = kStorey + kPlinth - kLobbyFloor - 0.2f;
constexpr float kDoorWidth = 2.4f, kDoorHeight = 2.6f, kGlassHeight = 3.0f;
constexpr Rect kPlaza{{196.5f, -86}, {229.5f, -76.3f}};
constexpr float kPlazaTop = 0.05f;

const Color kPanel = Color::Hex(0xDCE5EE), kMullion = Color::Hex(0x4E5D72), kSpandrel = Color::Hex(0xB9C6D6);
const Color kSkyGlass = Color::Hex(0x9CC9EA), kDeepGlass = Color::Hex(0x4F7FA8);

/// Glass that stays dark at night, the offices where everyone has gone home: by day it is the glass's colours on the
/// plain scenery material that the frames share, which costs no draw call of its own.
MaterialPtr DarkGlass() {
    return MaterialFor(Outdoor(kWhite));
}

/// Glass one sees through, into the lit lobby.
MaterialPtr ClearGlass() {
    return Materials::Named(
        "Office/Glass/Clear",
        {.color = Color::Hex(0xBFE0F2).WithAlpha(0.28f), .blend = Material::Blend::Transparent, .twoSided = true});
}

/// Whether the office behind a pane still has its lights on at night: about half of them, in runs along a floor.
bool LitAtNight(int side, int floor, int bay) {
    std::uint32_t h = static_cast<std::uint32_t>(side * 73856093) ^ static_cast<std::uint32_t>(floor * 19349663) ^
                      static_cast<std::uint32_t>((bay / 2) * 83492791);
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h % 100 < 50;
}

/// The tower above the lobby: a solid core faced with panes bay by bay, lit or dark at night, floor bands between
/// them and mullions from the plinth to the roof.
float BuildTower(Site& site) {
    const Vec2 a = kBlock.min, b = kBlock.max;
    const float height = kPlinth + kFloors * kStorey;
    const float lobbyTop = kPlinth + kStorey;
    site.Block({{a.x, lobbyTop - 0.1f, a.y}, {b.x, height, b.y}}, Outdoor(kSpandrel, Pattern::Tiles, 1.75f));
    // Behind the lobby, the ground floor is offices that no one enters.
    site.Block({{a.x, 0, a.y}, {b.x, lobbyTop - 0.1f, kLobbyWalls.min.y - 0.1f}},
               Outdoor(kSpandrel, Pattern::Tiles, 1.75f));
    const std::array<BlockSide, 4> sides = SidesOf({a, b});
    MeshBuilder lit, dark;
    constexpr float kInset = 0.4f, kProud = 0.02f, kSill = 0.8f, kPane = 2.2f;
    const Surface frame = Outdoor(kMullion);
    const std::array<Surface, 6> frames = {frame, frame, frame, frame, frame, frame};
    const auto glassColor = [](float low, float high) {
        return [low, high](const Vec3& p) {
            const float t = std::clamp((p.y - low) / (high - low), 0.0f, 1.0f);
            return kDeepGlass + (kSkyGlass - kDeepGlass) * t;
        };
    };
    for (int s = 0; s < 4; ++s) {
        const BlockSide& side = sides[s];
        const int bays = static_cast<int>((side.length - 2 * kInset) / kBay);
        const float span = (side.length - 2 * kInset) / static_cast<float>(bays);
        for (int floor = 1; floor < kFloors; ++floor) {
            const float low = kPlinth + static_cast<float>(floor) * kStorey + kSill, high = low + kPane;
            for (int bay = 0; bay < bays; ++bay) {
                const Vec3 from =
                    side.start + side.along * (kInset + span * static_cast<float>(bay)) + side.out * kProud;
                const Vec3 to = from + side.along * span;
                MeshBuilder pane;
                pane.AddFace({to + kUp * low, to + kUp * high, from + kUp * high, from + kUp * low});
                // Wound clockwise as seen from outside.
                if (glm::dot(glm::cross(kUp, -side.along), side.out) < 0) pane.TurnInsideOut();
                pane.Paint(glassColor(low, high));
                (LitAtNight(s, floor, bay) ? lit : dark).Append(pane);
            }
        }
        for (int m = 0; m <= bays; ++m) {
            const Vec3 foot = side.start + side.along * (kInset + span * static_cast<float>(m));
            const Vec3 half = glm::abs(side.along) * 0.06f + glm::abs(side.out) * 0.07f;
            site.Faces({foot - half + kUp * lobbyTop, foot + half + kUp * (height - 0.1f)}, frames);
        }
    }
    site.Mesh(lit, OutsideGlass());
    site.Mesh(dark, DarkGlass());
    // A pale band along each floor, proud of the glass, and a deeper one round the top.
    for (int floor = 1; floor < kFloors; ++floor) {
        const float base = kPlinth + static_cast<float>(floor) * kStorey;
        site.Band(kBlock, base - 0.15f, 0.95f, Outdoor(kPanel), 0.09f);
    }
    site.Band(kBlock, height - 0.8f, 0.8f, Outdoor(kPanel), 0.09f);
    RoofLook roof{.surface = Outdoor(Palette::kConcrete, Pattern::Paving), .gables = Outdoor(kSpandrel)};
    site.Roof(kBlock, height, RoofKind::Flat, roof);
    return height;
}

/// The lobby: a room across the front of the ground floor, walled in clear glass on its street side, with the doors
/// in the middle.
Spots BuildLobby(Site& site) {
    Room& lobby = site.AddRoom({.area = kLobbyWalls,
                                .floor = kLobbyFloor,
                                .height = kLobbyHeight,
                                .floorSurface = Indoor(Color::Hex(0x6F6C6A), Pattern::Tiles, 1.2f),
                                .wallSurface = Indoor(Color::Hex(0xE2D9C8)),
                                .outside = Outdoor(kSpandrel, Pattern::Tiles, 1.75f),
                                .light = false,
                                .trim = {.frameColor = kMullion}});
    const float width = kLobbyWalls.max.x - kLobbyWalls.min.x;
    const float doorAlong = kDoorX - kLobbyWalls.min.x;
    const Spots door = lobby.AddDoor(Wall::North, doorAlong, kDoorWidth, kDoorHeight);
    // Either side of the doors, a gap the height of the glass, glazed below.
    const float gapWest = doorAlong - kDoorWidth / 2 - 0.5f, gapEast = width - doorAlong - kDoorWidth / 2 - 0.5f;
    lobby.AddOpening(Wall::North, {.kind = Opening::Kind::Gap,
                                   .along = 0.4f + (gapWest - 0.4f) / 2,
                                   .width = gapWest - 0.4f,
                                   .height = kGlassHeight});
    lobby.AddOpening(Wall::North, {.kind = Opening::Kind::Gap,
                                   .along = width - 0.4f - (gapEast - 0.4f) / 2,
                                   .width = gapEast - 0.4f,
                                   .height = kGlassHeight});
    const float z = kLobbyWalls.max.y;
    const Surface frame = Outdoor(kMullion);
    const std::array<Surface, 6> frames = {frame, frame, frame, frame, frame, frame};
    for (const auto& [from, to] : {std::pair{kLobbyWalls.min.x + 0.4f, kLobbyWalls.min.x + gapWest},
                                   std::pair{kLobbyWalls.max.x - gapEast, kLobbyWalls.max.x - 0.4f}}) {
        MeshBuilder glass;
        glass.AddFace({{from, kLobbyFloor, z},
                       {from, kLobbyFloor + kGlassHeight, z},
                       {to, kLobbyFloor + kGlassHeight, z},
                       {to, kLobbyFloor, z}});
        site.Mesh(glass.Paint(kWhite), ClearGlass());
        site.Solid({{from, kLobbyFloor, z - 0.03f}, {to, kLobbyFloor + kGlassHeight, z + 0.03f}});
        const int panes = static_cast<int>((to - from) / 1.8f);
        for (int m = 0; m <= panes; ++m) {
            const float x = from + (to - from) * static_cast<float>(m) / static_cast<float>(panes);
            site.Faces({{x - 0.05f, kLobbyFloor, z - 0.06f}, {x + 0.05f, kLobbyFloor + kGlassHeight, z + 0.06f}},
                       frames);
        }
        site.Faces({{from, kLobbyFloor + 2.4f, z - 0.05f}, {to, kLobbyFloor + 2.48f, z + 0.05f}}, frames);
    }
    for (const float x : {204.0f, 209.0f, 217.0f, 222.0f})
        for (const float zz : {-93.5f, -89.0f}) site.CeilingLight({x, kLobbyFloor + kLobbyHeight, zz}, 7);
    // Behind the reception, a wall of dark wood with the company's name on it, and the lifts either side.
    const float back = kLobbyWalls.min.y + 0.1f;
    const Surface wood = Indoor(Color::Hex(0x7A5238), Pattern::Planks, 0.6f);
    AddBox(site, {{kDoorX - 4, kLobbyFloor, back}, {kDoorX + 4, kLobbyFloor + 3.3f, back + 0.06f}}, wood, wood);
    site.NameBoard({kDoorX, kLobbyFloor + 2.35f, back + 0.06f}, 0, {5.2f, 0.7f}, "BRELTO CORPORATION",
                   {.background = Color::Hex(0x24344F), .text = Color::Hex(0xF2D9A0), .frame = kMullion, .lit = true});
    const Surface steel = Indoor(Color::Hex(0xB4BCC6)), liftFrame = Indoor(kMullion),
                  seam = Indoor(Color::Hex(0x3A4352));
    for (const float x : {kDoorX - 6, kDoorX + 6}) {
        AddBox(site, {{x - 0.8f, kLobbyFloor, back}, {x + 0.8f, kLobbyFloor + 2.5f, back + 0.04f}}, liftFrame,
               liftFrame);
        AddBox(site, {{x - 0.6f, kLobbyFloor, back + 0.04f}, {x + 0.6f, kLobbyFloor + 2.2f, back + 0.07f}}, steel,
               steel);
        site.Faces({{x - 0.01f, kLobbyFloor, back + 0.07f}, {x + 0.01f, kLobbyFloor + 2.2f, back + 0.075f}},
                   {seam, seam, seam, seam, seam, seam}, {}, 0, 0b101000);
        // The floor it stands at, lit over the doors, and the call button beside them.
        MeshBuilder lamp = Solids::Cuboid({0.5f, 0.12f, 0.02f}).Paint(Color::Hex(0xFFC46A));
        site.Mesh(lamp.Move({x, kLobbyFloor + 2.36f, back + 0.05f}), LightFitting());
        AddBox(site, Box::Around({x + 0.95f, kLobbyFloor + 1.15f, back + 0.02f}, {0.12f, 0.24f, 0.04f}), steel, steel);
    }
    const float front = OuterFaces(kLobbyWalls).max.y;
    site.Steps({kDoorX, kLobbyFloor, front + 0.02f}, 0, kDoorWidth + 1, 1, Outdoor(Palette::kConcrete),
               kLobbyFloor - kPlazaTop);
    // A deep canopy over the doors, the company's name standing along its front edge.
    const float canopyTop = kLobbyFloor + kLobbyHeight + 0.1f;
    site.Slab({{kDoorX - 5, front}, {kDoorX + 5, front + 3}}, canopyTop, 0.3f, Outdoor(Palette::kConcrete),
              Outdoor(kPanel));
    site.NameBoard({kDoorX, canopyTop + 0.42f, front + 2.9f}, 0, {6.4f, 0.8f}, "BRELTO CORPORATION",
                   {.background = Color::Hex(0x24344F), .text = kWhite, .frame = kMullion, .lit = true});
    Spots spots;
    spots.Add("Door inside", door.At("Inside"));
    return spots;
}

Spots Furnish(SceneObject& furniture) {
    Spots spots;
    const Props::Prop reception = Props::AddShopCounter(furniture, {{kDoorX - 0.8f, kLobbyFloor, -94.2f}, 0});
    Props::AddShopCounter(furniture, {{kDoorX + 0.8f, kLobbyFloor, -94.2f}, 0});
    spots.Add("Reception", reception.spots.At("Clerk"));
    spots.Add("Reception desk", reception.spots.At("Customer"));
    for (const float x : {204.5f, 221.5f}) {
        const Props::Prop sofa = Props::AddSofa(furniture, {{x, kLobbyFloor, -94.6f}, 0}, 3, 1);
        for (const std::string& seat : sofa.spots.Names("Seat")) AddNumbered(spots, "Lobby seat", sofa.spots.At(seat));
        Props::AddLowTable(furniture, {{x, kLobbyFloor, -92.6f}, 0});
    }
    for (const float x : {201.0f, 208.6f, 217.4f, 225.0f})
        Props::AddHousePlant(furniture, {{x, kLobbyFloor, -95.3f}, 0}, static_cast<std::uint64_t>(x));
    return spots;
}
}  // namespace

void BuildOffice(Town& town) {
    Site site;
    const float roof = BuildTower(site);
    // The company's name along the top of the front, too, where it is seen from across the town.
    site.NameBoard({kDoorX, roof - 0.5f, kBlock.max.y + 0.1f}, 0, {6.4f, 0.8f}, "BRELTO CORPORATION",
                   {.background = Color::Hex(0x24344F), .text = kWhite, .frame = kMullion, .lit = true});
    AddApron(site, kPlaza, kPlazaTop, Outdoor(Color::Hex(0xD3D0C8), Pattern::Paving, 1.0f));
    Spots spots = BuildLobby(site);
    // The big entrance, where those who work here count as at home; the game never sends anyone fleeing to it.
    const float front = OuterFaces(kLobbyWalls).max.y;
    spots.Add("N_BiruBigGenkan", {{kDoorX, kPlazaTop, front + 1.6f}, 180});
    spots.Add("Door", {{kDoorX, kPlazaTop, front + 1.4f}, 180});
    SceneObject& furniture = town.scenery.AddChild("Office furniture");
    spots.Merge(Furnish(furniture));
    DrawNearOnly(furniture);
    site.Finish(town.scenery, "Office");
    town.spots.Merge(spots, "Office/");
}

}  // namespace kiramo::TownParts
