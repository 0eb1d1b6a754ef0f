/*
 * Lays out two tennis courts side by side, then a club house and a martial arts hall with a paved
 * path before them, and last two benches and a tree. Each court gathers its still geometry in a
 * site of its own, while the two buildings and the path share one; a site reaches the scenery only
 * when it is finished, so everything drawn into it must come first. Places to stand or sit are
 * collected along the way and returned as named spots, under prefixes that keep the two courts and
 * the buildings apart.
 */
#include <fmt/format.h>

#include "content/kits/building/house.h"
#include "content/props/outdoors.h"
#include "content/props/prop_maker.h"
#include "content/props/trees.h"
#include "content/town/school_grounds/grounds_plan.h"
#include "content/town/town.h"
#include "platform/scene/scene_object.h"

namespace kiramo::GroundsParts {

namespace {
using namespace Building;
using namespace GroundsPlan;

/// A doubles court, 23.77 by 10.97 m, along x.
constexpr float kCourtLength = 23.77f, kCourtWidth = 10.97f, kSinglesWidth = 8.23f, kServiceLine = 6.4f;
const Color kOuterCourt = Color::Hex(0x5E9E74), kInnerCourt = Color::Hex(0x4F86B0);

/// A court and its wire fence, the net across its middle.
Spots Court(SceneObject& scenery, const Rect& area, bool westFence, int number) {
    Site site;
    const Vec2 c = area.Center();
    Pave(site, area, kPaving, Outdoor(kOuterCourt));
    const Rect court{c - Vec2{kCourtLength / 2, kCourtWidth / 2}, c + Vec2{kCourtLength / 2, kCourtWidth / 2}};
    // Paving, inner court and lines are stacked 8 mm apart, since flat faces at one height would
    // flicker against each other.
    const float y = kPaving + 0.008f, lines = kPaving + 0.016f;
    site.FaceToward({{court.min.x, y, court.min.y},
                     {court.min.x, y, court.max.y},
                     {court.max.x, y, court.max.y},
                     {court.max.x, y, court.min.y}},
                    kUp, Outdoor(kInnerCourt), kRight, kForward);
    const Surface chalk = Outdoor(Palette::kMarking);
    constexpr float w = 0.05f;
    LineRect(site, court, w, lines, chalk);
    for (const float side : {-1.0f, 1.0f}) {
        const float z = c.y + side * (kSinglesWidth / 2);
        Strip(site, {court.min.x + w, z}, {court.max.x - w, z}, w, lines, chalk);
        const float x = c.x + side * kServiceLine;
        Strip(site, {x, c.y - kSinglesWidth / 2 + w / 2}, {x, c.y + kSinglesWidth / 2 - w / 2}, w, lines, chalk);
    }
    Strip(site, {c.x - kServiceLine + w / 2, c.y}, {c.x + kServiceLine - w / 2, c.y}, w, lines, chalk);

    // The net, on two posts beyond the court's sides.
    const MaterialPtr white = MaterialFor(Outdoor(kWhite));
    for (const float side : {-1.0f, 1.0f}) {
        const float z = c.y + side * (kCourtWidth / 2 + 0.9f);
        site.Pillar({c.x, kPaving, z}, 1.07f, 0.08f, Outdoor(Palette::kNavy), true);
    }
    MeshBuilder net;
    const float south = c.y - kCourtWidth / 2 - 0.9f, north = c.y + kCourtWidth / 2 + 0.9f;
    net.AddFace({{c.x, 0.1f, south}, {c.x, 0.95f, south}, {c.x, 0.95f, north}, {c.x, 0.1f, north}});
    net.TileTexture(0.05f).Paint(Palette::kNavy);
    site.Mesh(net, Props::NetMaterial());
    site.Mesh(Props::Block({{c.x - 0.02f, 0.95f, south}, {c.x + 0.02f, 1.02f, north}}).Paint(kWhite), white);
    // The solid reaches down to the ground, though the mesh starts at 0.1 m, so nothing slips
    // under the net.
    site.Solid({{c.x - 0.05f, 0, south}, {c.x + 0.05f, 1.02f, north}});

    // The fence, with a way in on the south side.
    const float h = 3.0f;
    const Color wire = Color::Hex(0x4E7A5E);
    const Vec2 a = area.min, b = area.max;
    // The way in lies 8 m west of the court's middle, and the fence leaves 0.6 m free on either
    // side of it, a gap of 1.2 m. The area must reach more than 8.6 m west of its middle, or the
    // short piece of fence west of the gap would run backwards.
    const float door = c.x - 8;
    // From the gap's east side the run goes round by east and north, and comes back down the west
    // side only if this court has to fence it.
    std::vector<Vec3> run{{door + 0.6f, 0, a.y}, {b.x, 0, a.y}, {b.x, 0, b.y}, {a.x, 0, b.y}};
    if (westFence) run.push_back({a.x, 0, a.y});
    site.Fence(run, FenceKind::ChainLink, h, wire);
    site.Fence({{westFence ? a.x : a.x + 0.05f, 0, a.y}, {door - 0.6f, 0, a.y}}, FenceKind::ChainLink, h, wire);
    site.Finish(scenery, fmt::format("Tennis court {}", number));

    Spots spots;
    // A yaw of 0 looks north and 90 east, so one arrives facing the gap and the two players face
    // each other across the net.
    spots.Add(fmt::format("Court {}/Door", number), {{door, kPaving, a.y - 1}, 0});
    spots.Add(fmt::format("Court {}/West", number), {{court.min.x + 1, kPaving, c.y}, 90});
    spots.Add(fmt::format("Court {}/East", number), {{court.max.x - 1, kPaving, c.y}, -90});
    return spots;
}
}  // namespace

Spots BuildClubsAndTennis(SceneObject& scenery) {
    Spots spots;
    // Both courts meet at this line. The first one's east fence stands on it, so the second is
    // built without a west fence.
    const float middle = (kTennis.min.x + kTennis.max.x) / 2;
    spots.Merge(Court(scenery, {kTennis.min, {middle, kTennis.max.y}}, true, 1), "Tennis/");
    spots.Merge(Court(scenery, {{middle, kTennis.min.y}, kTennis.max}, false, 2), "Tennis/");

    // The club house, with its clubs' rooms over two floors, and the martial arts hall behind it.
    Site site;
    HouseStyle style{.walls = Outdoor(Color::Hex(0xF3E4C8)),
                     .roofKind = RoofKind::Flat,
                     .trim = Palette::kTrim,
                     .door = Color::Hex(0x5C7FA8)};
    const Spots house = AddBuilding(site,
                                    {.area = kClubHouse,
                                     .floors = 2,
                                     .floorHeight = 3.2f,
                                     .front = Wall::West,
                                     .windowsFront = 4,
                                     .windowsSide = 2,
                                     .windowsBack = 4,
                                     .name = "Club House",
                                     .board = {.background = kWhite, .text = Palette::kNavy, .frame = Palette::kNavy}},
                                    style);
    spots.Add("Club house/Door", house.At("Door"));
    // The hall follows the club house in x, but its z range is fixed, as is the path's below;
    // moving the club house north or south means checking both.
    const Rect hall{{kClubHouse.min.x, 146}, {kClubHouse.max.x, 166}};
    HouseStyle dojo{.walls = Outdoor(Color::Hex(0xF6F0E4)),
                    .roof = {.surface = Outdoor(Color::Hex(0x5A6170), Pattern::RoofTiles), .pitch = 26},
                    .roofKind = RoofKind::Hip,
                    .trim = Palette::kWoodDark,
                    .door = Palette::kWoodDark};
    const Spots dojoSpots = AddBuilding(
        site,
        {.area = hall,
         .floors = 1,
         .floorHeight = 4.2f,
         .front = Wall::West,
         .windowsFront = 4,
         .windowsSide = 4,
         .windowsBack = 4,
         .name = "Budo Hall",
         .board = {.background = Color::Hex(0xF7F0DC), .text = Palette::kNavy, .frame = Palette::kWoodDark}},
        dojo);
    spots.Add("Budo hall/Door", dojoSpots.At("Door"));
    Pave(site, {{kClubHouse.min.x - 4, 118}, {kClubHouse.min.x - 1.5f, 170}}, kPaving,
         Outdoor(Color::Hex(0xD8CBB3), Pattern::Paving, 0.6f));
    site.Finish(scenery, "Club buildings");

    SceneObject& things = scenery.AddChild("Club things");
    for (const float z : {143.0f, 170.5f}) {
        const Props::Prop bench = Props::AddParkBench(things, {{kClubHouse.min.x - 5, 0, z}, 90});
        for (const std::string& seat : bench.spots.Names("Seat "))
            AddNumbered(spots, "Club bench seat", bench.spots.At(seat));
    }
    Props::AddBroadleafTree(AddTreeGroup(things, "Club house tree"), {{kClubHouse.min.x - 7.5f, 0, 157}, 0},
                            Props::Broadleaf::Round, 300);
    // The distance limit covers the benches and the tree only, as the courts and buildings hang
    // directly under the scenery.
    DrawNear(things, 90);
    return spots;
}

}  // namespace kiramo::GroundsParts
