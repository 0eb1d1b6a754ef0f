/*
 * Registers a day page and a night page that show building pieces and whole buildings, one to a
 * cell. Cell makes an empty holder, lets one case of its switch add shapes to a local Site, and
 * only then finishes the Site into the holder and turns it. The cell number ties the switch to
 * kCaptions, whose length decides how many cells are drawn, so a new subject needs its case and
 * its caption at the same index.
 */
#include <fmt/format.h>

#include "content/kits/building/house.h"
#include "platform/scene/scene_object.h"
#include "sheets/sheet.h"

namespace kiramo {

namespace {
using namespace Building;

const Surface kPlasterIn{Palette::kPlaster, Pattern::None, 0, true};
const Surface kBrickOut{Palette::kBrick, Pattern::Brick};
const Surface kConcreteOut{Palette::kConcrete};

void Walls(Site& site) {
    site.Slab({{-5, -1}, {5, 1}}, 0, 0.1f, {Palette::kPavement, Pattern::Paving}, kConcreteOut);
    site.Wall({-4.5f, 0}, {4.5f, 0}, 0, 3, 0.2f,
              {{.kind = Opening::Kind::Window, .along = 1.2f},
               {.kind = Opening::Kind::Doorway, .along = 3.2f, .width = 0.9f, .height = 2},
               {.kind = Opening::Kind::Door, .along = 5, .width = 0.9f, .height = 2},
               {.kind = Opening::Kind::Window, .along = 7.6f, .width = 1.6f, .height = 1.4f, .sill = 0.8f}},
              kPlasterIn, kBrickOut, {.baseBand = true});
}

void Stairwell(Site& site) {
    const Surface stone{Palette::kConcrete, Pattern::Tiles, 0.6f, true};
    site.Slab({{-2, -1}, {5, 5}}, 0, 0.2f, {Palette::kLinoleum, Pattern::Lino, 0, true}, stone);
    const Site::Flights flights = site.Stairwell({0, 0, 0}, 0, 1.4f, 3.6f, stone);
    // The flights come first because their footprint gives the hole in this upper floor. The hole
    // starts at z = 0 whatever the footprint's own near edge is. The height of 3.6 is the one
    // given to the flights and must stay equal to it, or the stairs would miss the floor.
    site.Slab({{-2, -1}, {5, 5}}, 3.6f, 0.2f, {Palette::kLinoleum, Pattern::Lino, 0, true}, stone,
              {Rect{{flights.footprint.min.x, 0}, flights.footprint.max}});
}

void Roofs(Site& site, RoofKind kind) {
    RoofLook look;
    look.railing = kind == RoofKind::Flat;
    look.surface = kind == RoofKind::Flat ? Surface{Palette::kConcrete, Pattern::Paving}
                                          : Surface{Palette::kRoofBlue, Pattern::RoofTiles};
    site.Block({{-3, 0, -2}, {3, 2.5f, 2}}, {Palette::kCream});
    site.Roof({{-3, -2}, {3, 2}}, 2.5f, kind, look);
}

void Fences(Site& site, FenceKind kind) {
    // Indexed by the number behind the kind, so the order must be that of FenceKind: cell 8 gives
    // kind 2, the concrete colour, under the caption "block wall".
    const Color colors[] = {Palette::kMetal, Palette::kNavy, Palette::kConcrete, Palette::kHedge};
    site.Fence({{-4, 0, 1}, {2, 0, 1}, {4, 0, -1.5f}}, kind, kind == FenceKind::BlockWall ? 1.2f : 1.6f,
               colors[static_cast<int>(kind)]);
}

SceneObject& Cell(int cell) {
    SceneObject& holder = SceneObject::Create(fmt::format("Cell {}", cell));
    Site site;
    switch (cell) {
        case 0: Walls(site); break;
        case 1: Stairwell(site); break;
        case 2: Roofs(site, RoofKind::Gable); break;
        case 3: Roofs(site, RoofKind::Hip); break;
        case 4: Roofs(site, RoofKind::Flat); break;
        case 5:
            for (const float x : {-2.0f, 2.0f}) site.Pillar({x, 0, 1.5f}, 2.2f, 0.12f, {Palette::kMetal});
            for (const float x : {-2.0f, 2.0f}) site.Pillar({x, 0, -1.5f}, 2.0f, 0.12f, {Palette::kMetal});
            // The roof's height of 2.1 lies midway between the posts of 2.2 and 2.0, and its area
            // reaches 0.2 past their centres on every side.
            site.Roof({{-2.2f, -1.7f}, {2.2f, 1.7f}}, 2.1f, RoofKind::Shed,
                      {.surface = {Palette::kRoofGreen, Pattern::Planks}});
            break;
        case 6:
        case 7:
        case 8:
        case 9: Fences(site, static_cast<FenceKind>(cell - 6)); break;
        case 10:
            site.Block({{-3, 0, -0.3f}, {3, 3, 0}}, {Palette::kSchoolWall});
            site.NameBoard({0, 2.2f, 0}, 0, {3.6f, 0.7f}, "Kiramo High School");
            site.GatePosts({0, 0, 1.5f}, 0, 4, 1.6f, {Palette::kSchoolWall});
            site.Awning({0, 1.6f, 0}, 0, 2.4f, 1.0f, Palette::kRed);
            break;
        case 11:
        case 12:
        case 13:
            // The houses share a plot and a floor count. The cell number given to Varied helps set
            // them apart, so moving them to other cells changes that argument too.
            AddBuilding(site, {.area = {{-3.5f, -3}, {3.5f, 3}}, .floors = 2, .name = cell == 11 ? "Sato" : ""},
                        HouseStyle::Varied(cell));
            break;
        default:
            // Cell 14, the flats, and also any caption added without a case of its own.
            AddBuilding(site,
                        {.area = {{-4.5f, -3.5f}, {4.5f, 3.5f}},
                         .floors = 3,
                         .windowsFront = 4,
                         .windowsSide = 2,
                         .windowsBack = 4,
                         .name = "Kiramo Heights"},
                        HouseStyle::Flats(3));
            break;
    }
    site.Finish(holder, "Subject");
    // The right-hand turn acts first: 208 degrees about the upright axis, then a tip of 18 toward
    // the camera, which looks level and would otherwise see the roofs edge on.
    holder.transform.SetRotation(FromEuler(18, 0, 0) * FromEuler(0, 208, 0));
    return holder;
}

const std::vector<std::string> kCaptions = {"wall: window, doorway, door, wide window",
                                            "stairwell, one floor",
                                            "gable roof",
                                            "hip roof",
                                            "flat roof with railing",
                                            "shed roof on posts",
                                            "chain link",
                                            "railing",
                                            "block wall",
                                            "hedge",
                                            "name board, gate posts, awning",
                                            "house 1",
                                            "house 2",
                                            "house 3",
                                            "flats"};

// Five columns of 13 metres are 65 across, so the limit of 2400 pixels sets the scale: about 37
// pixels a metre instead of 230.
const bool kDay = AddSheetPage({
    .name = "building",
    .captions = kCaptions,
    .build = Cell,
    .columns = 5,
    .cellSize = {13, 12},
    .focusHeight = 4,
});

// The same cells under moonlight. A page's name is also its picture's file name, so this one must
// differ from the day page's.
const bool kNight = AddSheetPage({
    .name = "building-night",
    .captions = kCaptions,
    .build = [](int cell) -> SceneObject& { return Cell(cell); },
    .columns = 5,
    .cellSize = {13, 12},
    .focusHeight = 4,
    .night = true,
});
}  // namespace

}  // namespace kiramo
