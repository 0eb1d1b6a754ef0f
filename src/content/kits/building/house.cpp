/*
 * Picks the looks of houses and flats from a seed, and puts up closed box buildings in such a
 * look. A building is a solid core wrapped in one ring of walls for each storey, made as rooms
 * without floor, ceiling or light so that the wall kit can set the openings. The ground storey
 * also takes in the plinth, and its front gets the door, steps, hood and name board. Bands and the
 * roof then go round the outer walls, whose outline is the plan's area.
 */
#include "content/kits/building/house.h"

#include <cmath>
#include <stdexcept>

#include "platform/math/random.h"

namespace kiramo::Building {

namespace {
constexpr float kPlinth = 0.3f;  ///< The ground floor stands this high, two steps up.
constexpr float kDoorWidth = 1.0f, kDoorHeight = 2.1f;
// The sill is measured from the storey's own floor, so the window's top is at 2.0 m, within the
// lowest storey allowed.
constexpr float kWindowWidth = 1.2f, kWindowHeight = 1.1f, kSill = 0.9f;
constexpr float kWallThickness = 0.3f;

const Color kWallColors[] = {Palette::kPlaster, Palette::kCream, Color::Hex(0xE9F0F4), Color::Hex(0xF3E0D6),
                             Color::Hex(0xE4EDDD)};
const Color kRoofColors[] = {Palette::kRoofRed, Palette::kRoofBlue, Palette::kRoofGreen, Palette::kRoofGrey};
const Color kDoorColors[] = {Palette::kDoor, Palette::kWoodDark, Palette::kNavy, Color::Hex(0x7FAE8A)};
}  // namespace

HouseStyle HouseStyle::Varied(std::uint64_t seed) {
    // The product may wrap, which is well defined for unsigned numbers. The draws below are taken
    // in order, so adding or moving one changes the look of existing seeds.
    RandomSource random(seed * 2654435761u + 17);
    HouseStyle style;
    const int look = random.Int(0, 4);
    // 0 gives brick, 1 siding and the rest plain walls. Brick draws no colour, so its later
    // choices come one draw sooner.
    style.walls = look == 0   ? Surface{Palette::kBrick, Pattern::Brick}
                  : look == 1 ? Surface{random.Pick(kWallColors), Pattern::Siding}
                              : Surface{random.Pick(kWallColors)};
    style.roof.surface = {random.Pick(kRoofColors), Pattern::RoofTiles};
    // Copied after the walls are chosen, so that the gable ends match them.
    style.roof.gables = style.walls;
    style.roof.pitch = random.Float(24, 34);
    style.roofKind = random.Chance(0.6f) ? RoofKind::Gable : RoofKind::Hip;
    style.door = random.Pick(kDoorColors);
    return style;
}

HouseStyle HouseStyle::Flats(std::uint64_t seed) {
    // The different addend keeps flats from following the same draws as a house with the same
    // seed.
    RandomSource random(seed * 2654435761u + 29);
    HouseStyle style;
    style.walls = {random.Pick(kWallColors), Pattern::Tiles, 0.9f};
    style.roof.surface = {Palette::kConcrete, Pattern::Paving};
    style.roof.gables = style.walls;
    style.roofKind = RoofKind::Flat;
    style.door = Palette::kMetal;
    return style;
}

Spots AddBuilding(Site& site, const BuildingPlan& plan, const HouseStyle& style) {
    if (plan.area.IsEmpty() || plan.floors < 1 || plan.floorHeight < 2.4f)
        throw std::invalid_argument("A building needs an area, a floor and at least 2.4 m to each");
    const Vec2 a = plan.area.min, b = plan.area.max;
    const float height = kPlinth + plan.floors * plan.floorHeight;
    // The walls as one solid body, windows and the door set into its faces by the wall kit's frames.
    const Surface walls = style.walls;
    WallTrim trim{.skirting = false,
                  .baseBand = false,
                  .frameColor = style.trim,
                  .doorColor = style.door,
                  .shallowWindows = true};
    const float half = kWallThickness / 2;
    // The line down the middle of the walls. A 10 by 8 m area gives 9.7 by 7.7, and walls 0.3
    // thick about that line have their outer faces on the area's edge.
    const Rect centre{a + Vec2{half}, b - Vec2{half}};
    const Surface core{Palette::kConcrete};
    // Drawn in by another half thickness, the core fills the space up to the walls' inner faces.
    site.Block({{centre.min.x + half, 0, centre.min.y + half}, {centre.max.x - half, height, centre.max.y - half}},
               core);

    struct Side {
        Wall wall;
        int windows;
    };
    // This and the two neighbours below rely on the values of Wall going round the building in
    // order, a quarter turn each.
    const auto opposite = [](Wall wall) { return static_cast<Wall>((static_cast<int>(wall) + 2) % 4); };
    const Wall front = plan.front;
    const Wall left = static_cast<Wall>((static_cast<int>(front) + 3) % 4);
    const Wall right = static_cast<Wall>((static_cast<int>(front) + 1) % 4);
    RoomPlan shell{.area = centre,
                   .floor = 0,
                   .height = height,
                   .wallThickness = kWallThickness,
                   .wallSurface = walls,
                   .outside = walls,
                   .hasFloor = false,
                   .hasCeiling = false,
                   .light = false,
                   .trim = trim};
    // One storey of walls each, so that windows of every floor sit on their own sills.
    Spots spots;
    for (int floor = 0; floor < plan.floors; ++floor) {
        RoomPlan storey = shell;
        // With storeys of 2.8 m the ground one runs from 0 to 3.1 and the next from 3.1 to 5.9, so
        // they meet without a gap.
        storey.floor = floor == 0 ? 0 : kPlinth + floor * plan.floorHeight;
        storey.height = floor == 0 ? kPlinth + plan.floorHeight : plan.floorHeight;
        Room& room = site.AddRoom(storey);
        // The ground storey starts below its floor by the plinth, so its sill is 1.2 up and not
        // 0.9.
        const float sill = (floor == 0 ? kPlinth : 0) + kSill;
        for (const Side& side : {Side{front, plan.windowsFront}, Side{left, plan.windowsSide},
                                 Side{right, plan.windowsSide}, Side{opposite(front), plan.windowsBack}}) {
            if (floor == 0 && side.wall == front) {
                const float length = room.Length(front);
                // Along the front as one faces it: for a south front, west to east.
                const bool facingReads = front == Wall::South || front == Wall::West;
                float along = plan.doorAlong.value_or(length / 2);
                // The plan counts from the left as one faces the front, but on these walls the
                // wall's own measure runs the other way: on a 10 m front, 3 becomes 7. The middle
                // stays where it is.
                if (!facingReads) along = length - along;
                // The opening starts at the ground, so the plinth is added to bring its top to 2.1
                // m above the floor.
                room.AddOpening(front, {.kind = Opening::Kind::Door,
                                        .along = along,
                                        .width = kDoorWidth,
                                        .height = kDoorHeight + kPlinth,
                                        .sill = 0});
                // The outward step lies along x or z, so multiplying it by half a thickness leads
                // from the wall's middle to its outer face. Swapping its x and z gives the
                // direction along the wall, which makes the hood 1.6 m wide and 0.6 deep on any
                // side.
                const Vec3 out = Room::Outward(front), middle = room.OnWall(front, along);
                const float yaw = Degrees(std::atan2(out.x, out.z));
                const Vec3 threshold = middle + out * (half + 0.02f) + kUp * kPlinth;
                const Spots steps = site.Steps(threshold, yaw, kDoorWidth + 0.6f, 2, {Palette::kConcrete});
                spots.Add("Door", steps.At("Foot"));
                // A small hood over the door, and the name above it.
                site.Block(Box::Around(middle + out * (half + 0.3f) + kUp * (kPlinth + kDoorHeight + 0.2f),
                                       glm::abs(Vec3{out.z, 0, out.x}) * (kDoorWidth + 0.6f) + glm::abs(out) * 0.6f +
                                           Vec3{0, 0.08f, 0}),
                           {style.trim}, 0.02f);
                // The board grows with the name, up to 80% of the front: 9 characters ask for 3.55
                // m. The size counts bytes, so accented letters widen it more.
                if (!plan.name.empty())
                    site.NameBoard(middle + out * half + kUp * (kPlinth + kDoorHeight + 0.6f), yaw,
                                   {std::min(length * 0.8f, 0.4f + 0.35f * plan.name.size()), 0.45f}, plan.name,
                                   plan.board);
                // The door is already in the wall at this point, as the plan has the windows leave
                // room for it.
                if (side.windows > 0) room.AddWindows(front, side.windows, kWindowWidth, kWindowHeight, sill);
                // Without this the front's windows would be added a second time below.
                continue;
            }
            if (side.windows > 0) room.AddWindows(side.wall, side.windows, kWindowWidth, kWindowHeight, sill);
        }
    }
    site.Band({a, b}, 0, kPlinth, {style.base});
    // Each band is centred on the joint between two storeys, from 3.04 to 3.16 for the first at
    // 2.8 m. A single storey has none.
    for (int floor = 1; floor < plan.floors; ++floor)
        site.Band({a, b}, kPlinth + floor * plan.floorHeight - 0.06f, 0.12f, {style.trim}, 0.02f);
    const Spots roof = site.Roof({a, b}, height, style.roofKind, style.roof);
    if (roof.Has("Roof")) spots.Add("Roof", roof.At("Roof"));
    return spots;
}

}  // namespace kiramo::Building
