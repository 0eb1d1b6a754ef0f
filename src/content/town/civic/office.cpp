#include "content/kits/solids.h"
#include "content/town/civic/civic.h"
#include "content/town/shops/shop_parts.h"
#include "content/town/town.h"
#include "platform/scene/scene_object.h"

namespace kiramo::TownParts {

namespace {
using namespace Building;
using namespace ShopParts;

/// Seven floors of offices in ribbons of glass under a flat roof, their glass doors facing the home road across a
/// plaza.
constexpr Rect kBlock{{200, -112}, {226, -86}};
constexpr int kFloors = 7;
constexpr float kStorey = 3.5f;
constexpr float kDoorX = 213;
/// The glass porch before the doors.
constexpr Rect kPorch{{209.5f, -86}, {216.5f, -83.6f}};
constexpr float kPorchHeight = 3.0f;
constexpr Rect kPlaza{{196.5f, -86}, {229.5f, -76.3f}};
constexpr float kPlazaTop = 0.05f;

const Color kPanel = Color::Hex(0xDCE5EE), kMullion = Color::Hex(0x4E5D72), kSpandrel = Color::Hex(0x8393A8);

/// Glass seen from outside, on a frame of dark mullions: the porch's three faces.
void BuildPorch(Site& site) {
    const float top = kPlazaTop + kPorchHeight;
    MeshBuilder glass;
    const Vec2 a = kPorch.min, b = kPorch.max;
    glass.AddFace({{a.x, kPlazaTop, b.y}, {a.x, top, b.y}, {b.x, top, b.y}, {b.x, kPlazaTop, b.y}});
    glass.AddFace({{b.x, kPlazaTop, b.y}, {b.x, top, b.y}, {b.x, top, a.y}, {b.x, kPlazaTop, a.y}});
    glass.AddFace({{a.x, kPlazaTop, a.y}, {a.x, top, a.y}, {a.x, top, b.y}, {a.x, kPlazaTop, b.y}});
    glass.TurnInsideOut().Paint(kWhite);
    site.Mesh(glass, OutsideGlass());
    site.Solid({{a.x, kPlazaTop, a.y}, {b.x, top, b.y}});
    const Surface frame = Outdoor(kMullion);
    const auto post = [&](float x, float z) {
        AddBox(site, Box::Around({x, kPlazaTop + kPorchHeight / 2, z}, {0.1f, kPorchHeight, 0.1f}), frame, frame);
    };
    // Mullions across the front, the middle pair framing the sliding doors.
    for (const float x : {a.x, kDoorX - 1.6f, kDoorX - 0.02f, kDoorX + 1.6f, b.x}) post(x, b.y);
    for (const float z : {a.y + 1.2f}) post(a.x, z), post(b.x, z);
    AddBox(site, {{a.x - 0.05f, kPlazaTop + 2.4f, b.y - 0.04f}, {b.x + 0.05f, kPlazaTop + 2.48f, b.y + 0.04f}}, frame,
           frame);
    // A deep canopy over it all.
    site.Slab({{a.x - 1.5f, a.y}, {b.x + 1.5f, b.y + 2.2f}}, top + 0.3f, 0.3f, Outdoor(Palette::kConcrete),
              Outdoor(kPanel));
}

Spots BuildBlock(Site& site) {
    const float roof = AddRibbonBlock(site, {.area = kBlock,
                                             .floors = kFloors,
                                             .storey = kStorey,
                                             .sill = 0.8f,
                                             .glassHeight = 2.0f,
                                             .walls = Outdoor(kSpandrel, Pattern::Tiles, 1.75f),
                                             .mullions = kMullion,
                                             .bands = Color::Hex(0xB8C4D2)});
    // The company's name along the top of the front.
    site.NameBoard({kDoorX, roof - 0.75f, kBlock.max.y + 0.06f}, 0, {11, 1.2f}, "BRELTO CORPORATION",
                   {.background = Color::Hex(0x24344F), .text = kWhite, .frame = kMullion, .lit = true});
    AddApron(site, kPlaza, kPlazaTop, Outdoor(Color::Hex(0xD3D0C8), Pattern::Paving, 1.0f));
    BuildPorch(site);
    // And again over the porch, where one who walks up to the doors reads it.
    site.NameBoard({kDoorX, kPlazaTop + kPorchHeight + 1.2f, kPorch.max.y + 0.06f}, 0, {5, 0.6f}, "BRELTO CORPORATION",
                   {.background = Color::Hex(0x24344F), .text = kWhite, .frame = kMullion, .lit = true});

    Spots spots;
    // The big entrance, where those who work here count as at home; the game never sends anyone fleeing to it.
    spots.Add("N_BiruBigGenkan", {{kDoorX, kPlazaTop, kPorch.max.y + 0.7f}, 180});
    spots.Add("Door", {{kDoorX, kPlazaTop, kPorch.max.y + 0.5f}, 180});
    return spots;
}
}  // namespace

void BuildOffice(Town& town) {
    Site site;
    Spots spots = BuildBlock(site);
    site.Finish(town.scenery, "Office");
    town.spots.Merge(spots, "Office/");
}

}  // namespace kiramo::TownParts
