/*
 * Builds the riding paddock with its rail fence, stable, troughs, hay and trees, and returns the
 * named spots in it. Fence, walls, roof and blocks gather in one Site, which Finish hands to the
 * scenery, so such pieces have to be added before that call. The trees form a group of their own,
 * so that their draw distance leaves the stable alone. Stall spots come from the doors as these
 * are made, and the rest are placed by hand at the end.
 */
#include <fmt/format.h>

#include "content/kits/building/room.h"
#include "content/props/outdoors.h"
#include "content/props/trees.h"
#include "content/town/school_grounds/grounds_plan.h"
#include "content/town/town.h"
#include "platform/scene/scene_object.h"

namespace kiramo::GroundsParts {

namespace {
using namespace Building;
using namespace GroundsPlan;

constexpr Rect kStable{{198, 78}, {218, 88}};  ///< Its walls' middle lines, in the paddock's north-east corner.
constexpr float kGateZ = 50, kGateWidth = 4;
const Color kRails = Color::Hex(0xF4F1EA);
const Color kHay = Color::Hex(0xE8CF7A);
}  // namespace

Spots BuildPaddock(SceneObject& scenery) {
    Site site;
    const Rect& p = kPaddock;
    // A white rail fence round the grass, its gate on the west side toward the school.
    site.Fence({{p.min.x, 0, kGateZ + kGateWidth / 2},
                {p.min.x, 0, p.max.y},
                {p.max.x, 0, p.max.y},
                {p.max.x, 0, p.min.y},
                {p.min.x, 0, p.min.y},
                {p.min.x, 0, kGateZ - kGateWidth / 2}},
               FenceKind::Railing, 1.3f, kRails);
    // The posts stand at z 48 and 52, the two ends of the fence's run. Fence and posts both work
    // from kGateZ and kGateWidth, so the gate moves as one.
    for (const float z : {kGateZ - kGateWidth / 2, kGateZ + kGateWidth / 2})
        site.Pillar({p.min.x, 0, z}, 1.5f, 0.18f, Outdoor(Palette::kWoodDark));

    // The stable: stalls behind three wide doors on the south, under a gabled roof.
    Room& stable = site.AddRoom({.area = kStable,
                                 .floor = kPaving,
                                 .height = 3.4f,
                                 .floorSurface = Indoor(Palette::kSoil, Pattern::Planks, 1.5f),
                                 .wallSurface = Indoor(Palette::kWoodLight, Pattern::Planks, 0.8f),
                                 .outside = Outdoor(Color::Hex(0xB8553F), Pattern::Siding, 0.6f),
                                 .trim = {.skirting = false, .frameColor = kRails}});
    Spots spots;
    for (int door = 0; door < 3; ++door) {
        // The offset runs from the stable's west end to the door's middle: 3.5, 10 and 16.5 put
        // the doors at x 201.5, 208 and 214.5.
        const Spots way = stable.AddDoor(Wall::South, 3.5f + 6.5f * static_cast<float>(door), 2.4f, 2.6f);
        spots.Add(fmt::format("Stall {}", door + 1), way.At("Inside"));
    }
    stable.AddWindows(Wall::North, 3, 1.0f, 0.8f, 1.6f);
    const Rect outer{kStable.min - Vec2{0.1f}, kStable.max + Vec2{0.1f}};
    site.Roof(outer, kPaving + 3.6f, RoofKind::Gable,
              {.surface = Outdoor(Palette::kRoofGreen, Pattern::RoofTiles), .gables = Outdoor(kRails), .pitch = 30});
    site.NameBoard({(kStable.min.x + kStable.max.x) / 2, 3.0f, outer.min.y}, 180, {3, 0.5f}, "Riding Club",
                   {.background = kRails, .text = Color::Hex(0x7A3B2E), .frame = Palette::kWoodDark});
    // Stalls' partitions, hay and a trough.
    const Surface boards = Indoor(Palette::kWoodDark, Pattern::Planks, 0.6f);
    // Each partition stands midway between two doors, since (3.5 + 10) / 2 is 6.75 and (10 + 16.5)
    // / 2 is 13.25. Starting 2.5 in from the south wall's line leaves a passage that joins the
    // stalls.
    for (const float x : {kStable.min.x + 6.75f, kStable.min.x + 13.25f})
        site.Block({{x - 0.06f, kPaving, kStable.min.y + 2.5f}, {x + 0.06f, 1.6f, kStable.max.y - 0.1f}}, boards);
    for (int i = 0; i < 3; ++i) {
        // The doors' spacing again, so that each trough lies straight across from its door; change
        // the two together.
        const float x = kStable.min.x + 3.5f + 6.5f * static_cast<float>(i);
        site.Block({{x - 0.8f, kPaving, kStable.max.y - 0.9f}, {x + 0.8f, 0.7f, kStable.max.y - 0.1f}},
                   Indoor(Color::Hex(0x8E9AA8)));
        site.Block({{x + 1.2f, kPaving, kStable.max.y - 1.4f}, {x + 2.4f, 0.6f, kStable.max.y - 0.6f}},
                   Indoor(kHay, Pattern::Planks, 0.2f), 0.05f);
    }
    // Bales outside by the door, and a trough in the paddock.
    site.Block({{kStable.min.x - 2.5f, 0, kStable.min.y + 1}, {kStable.min.x - 1.3f, 0.6f, kStable.min.y + 1.8f}},
               Outdoor(kHay, Pattern::Planks, 0.2f), 0.05f);
    site.Block({{186, 0, 60}, {189, 0.6f, 60.8f}}, Outdoor(Color::Hex(0x8E9AA8)));
    site.Finish(scenery, "Paddock");

    SceneObject& trees = AddTreeGroup(scenery, "Paddock trees");
    Props::AddBroadleafTree(trees, {{175, 0, 40}, 0}, Props::Broadleaf::Spreading, 400);
    Props::AddBroadleafTree(trees, {{208, 0, 34}, 0}, Props::Broadleaf::Round, 401);
    // Comes after both trees, because it reaches just the models already in the group.
    DrawNear(trees, 70);

    spots.Add("Gate", {{p.min.x - 1.5f, 0, kGateZ}, 90});
    spots.Add("Stable", {{(kStable.min.x + kStable.max.x) / 2, 0, kStable.min.y - 2}, 0});
    const Vec2 horses[] = {{182, 52}, {196, 64}, {172, 72}, {204, 46}};
    // Turns each horse 45 degrees further than the last: 0, 45, 90, 135.
    for (int i = 0; i < 4; ++i)
        spots.Add(fmt::format("Horse {}", i + 1), {{horses[i].x, 0, horses[i].y}, 45.0f * static_cast<float>(i)});
    return spots;
}

}  // namespace kiramo::GroundsParts
