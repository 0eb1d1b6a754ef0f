#include "content/town/homes/home_shell.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "content/kits/solids.h"
#include "platform/render/lamp.h"
#include "platform/scene/scene_object.h"

namespace kiramo::Homes {

namespace {
using namespace Building;

constexpr float kHallWidth = 3.4f;
constexpr float kLeastFrontDepth = 5.4f;  ///< Room for the stairs in the hall, and for the sofa in the living room.
constexpr float kCorridor = 1.5f;         ///< Along the front upstairs, where there are more than two bedrooms.
constexpr float kDoorWidth = 0.9f, kFrontDoorWidth = 1.0f;
constexpr float kStairWidth = 1.2f, kStairFoot = 1.3f, kRise = 0.2f, kTread = 0.25f;
constexpr int kSteps = 14;
constexpr float kKneeWall = 0.5f;  ///< Of the upper storey's walls over its ceiling.
constexpr float kStairRun = kSteps * kTread;
constexpr float kStairAcross = kStairWidth + 0.15f;  ///< Taken from the hall's width by the stairs and their rail.

const Surface kPlaster{Palette::kPlaster, Pattern::None, 0, true};
const Surface kFloorSurface{Palette::kWoodFloor, Pattern::WoodFloor, 0, true};
const Surface kBathTiles{Palette::kTile, Pattern::Tiles, 0.3f, true};
const Surface kStairSurface{Palette::kWoodLight, Pattern::Planks, 0.8f, true};

Opening Window(float along, float width = 1.4f, float height = 1.2f, float sill = 0.9f) {
    return {.kind = Opening::Kind::Window, .along = along, .width = width, .height = height, .sill = sill};
}
Opening Doorway(float along, float width = kDoorWidth, float height = 2.0f) {
    return {.kind = Opening::Kind::Doorway, .along = along, .width = width, .height = height, .sill = 0};
}
}  // namespace

HomeShell::HomeShell(Site& site, const HomePlan& plan) : plan_(plan) {
    width_ = plan.area.Size().x - 2 * kWall;
    depth_ = plan.area.Size().y - 2 * kWall;
    hallLine_ = width_ - kHallWidth;
    backLine_ = std::max(kLeastFrontDepth, depth_ * 0.45f);
    if (plan.bedrooms < 1 || static_cast<int>(plan.bedroomNames.size()) != plan.bedrooms || hallLine_ < 5 ||
        depth_ - backLine_ < 4)
        throw std::invalid_argument("A home needs room for its hall, its rooms and a name for each bedroom");

    BuildGroundFloor(site);
    BuildUpperFloor(site);
    const Rect inner{plan.area.min + Vec2{kWall}, plan.area.max - Vec2{kWall}};
    // The floors: a solid plinth under the whole house, the slab between the storeys, and the ceiling under the roof.
    site.Slab(plan.area, kGroundFloor, kGroundFloor, kFloorSurface, {Palette::kConcrete});
    site.Slab(WorldRect(hallLine_ + kPartition / 2, backLine_ + kPartition / 2, width_, depth_), kGroundFloor + 0.01f,
              0.01f, kBathTiles, kBathTiles);
    const Rect hole = WorldRect(width_ - kStairAcross, kStairFoot, width_ - 0.02f, kStairFoot + kStairRun);
    site.Slab(inner, kUpperFloor, kSlab, kFloorSurface, plan.ceiling, {hole});
    site.Slab(inner, kUpperFloor + kStorey, kSlab, plan.ceiling, plan.ceiling);
    site.Band(plan.area, kUpperFloor - 0.06f, 0.12f, {plan.style.trim}, 0.02f);
    // The roof's soffit reaches below its eaves inside the walls, so the walls stand on past the top ceiling to meet
    // it.
    site.Roof(plan.area, kUpperFloor + kStorey + kKneeWall, plan.style.roofKind, plan.style.roof);

    // The stairs up the right of the hall against its wall, climbing toward the back, with a rail on their open side
    // and round their well upstairs.
    const Spots stairs = site.Stair(World(width_ - kStairWidth / 2 - 0.05f, kStairFoot, kGroundFloor), Yaw(0, 1),
                                    kStairWidth, kSteps, kRise, kTread, kStairSurface, Guard::Rail, Guard::None);
    spots.Merge(stairs, "Stairs/");
    const float railAcross = width_ - kStairAcross - 0.04f;
    site.Fence(
        {World(width_ - 0.05f, kStairFoot - 0.04f, kUpperFloor), World(railAcross, kStairFoot - 0.04f, kUpperFloor),
         World(railAcross, kStairFoot + kStairRun - 0.9f, kUpperFloor)},
        FenceKind::Railing, 0.9f, Palette::kWoodDark);

    for (const Space& room : rooms_) {
        CeilingLamp(site, {room.area.Center().x, room.floor + kCeiling, room.area.Center().y}, 6);
        spots.Add(room.name + "/Centre", {room.Centre(), Yaw(0, 1)});
    }
}

void HomeShell::CeilingLamp(Site& site, const Vec3& position, float range) {
    // A shallow dome, cream rather than white so that it does not glare by day, in a dark wooden ring.
    const Surface ring{Palette::kWoodDark, Pattern::None, 0, true};
    const Box rim = Box::Around(position - kUp * 0.02f, {0.62f, 0.04f, 0.62f});
    constexpr unsigned kTop = 1u << 2;  // Against the ceiling.
    site.Faces(rim, {ring, ring, ring, ring, ring, ring}, {}, 0, kTop);
    MeshBuilder shade =
        Solids::Lathe({{0, -0.1f}, {0.2f, -0.08f}, {0.27f, -0.005f}, {0, -0.005f}}, 8).Paint(Color::Hex(0xF4E6C8));
    site.Mesh(shade.Move(position - kUp * 0.04f), LightFitting());
    // The lamp hangs well below the ceiling, so that the ceiling round the light is lit but not burnt white.
    lamps_.emplace_back(position - kUp * 0.9f, range);
}

void HomeShell::AddLamps(SceneObject& scenery) const {
    for (const auto& [at, range] : lamps_) {
        Lamp& lamp = scenery.AddChild("Lamp", at).Add<Lamp>();
        lamp.range = range;
        lamp.color = Color::Hex(0xFFE2B0);
        lamp.indoors = true;
    }
}

Vec2 HomeShell::World(float across, float in) const {
    const Rect& r = plan_.area;
    if (plan_.frontNorth) return {r.max.x - kWall - across, r.max.y - kWall - in};
    return {r.min.x + kWall + across, r.min.y + kWall + in};
}

Vec3 HomeShell::World(float across, float in, float height) const {
    const Vec2 at = World(across, in);
    return {at.x, height, at.y};
}

float HomeShell::Yaw(float across, float in) const {
    const Vec2 way = plan_.frontNorth ? Vec2{-across, -in} : Vec2{across, in};
    return Degrees(std::atan2(way.x, way.y));
}

Rect HomeShell::WorldRect(float across0, float in0, float across1, float in1) const {
    const Vec2 a = World(across0, in0), b = World(across1, in1);
    return {glm::min(a, b), glm::max(a, b)};
}

void HomeShell::AddSpace(const std::string& name, float across0, float in0, float across1, float in1, float floor) {
    rooms_.push_back({name, WorldRect(across0, in0, across1, in1), {{across0, in0}, {across1, in1}}, floor});
}

void HomeShell::Partition(Site& site, Vec2 from, Vec2 to, float floor, const std::vector<float>& doors) {
    std::vector<Opening> openings;
    for (const float along : doors) openings.push_back(Doorway(along));
    site.Wall(World(from.x, from.y), World(to.x, to.y), floor, kCeiling, kPartition, openings, kPlaster, kPlaster);
}

void HomeShell::BuildOuterWalls(Site& site, float bottom, bool ground) {
    const Surface outside = plan_.style.walls;
    const float t = kWall, W = width_, D = depth_;
    WallTrim trim{.frameColor = plan_.style.trim, .doorColor = plan_.style.door};
    std::vector<Opening> front, back, left;
    const int bedrooms = plan_.bedrooms;
    const float leftWidth = hallLine_ - kPartition / 2;
    // Along each wall from where it starts: the front from the right end, the back and the left from theirs.
    const auto fromRight = [&](float across) { return W + t - across; };
    // A window for each four metres or so of a long room.
    const auto spread = [&](float length, const auto& add) {
        const int count = std::max(1, static_cast<int>(length / 4));
        for (int window = 0; window < count; ++window) add(length * (static_cast<float>(window) + 0.5f) / count);
    };
    if (ground) {
        spread(leftWidth, [&](float across) { front.push_back(Window(fromRight(across), 1.8f)); });
        front.push_back(Doorway(fromRight(hallLine_ + 0.75f), kFrontDoorWidth, 2.1f));
        spread(leftWidth, [&](float across) { back.push_back(Window(t + across, 1.4f)); });
        back.push_back(Window(t + (hallLine_ + W) / 2, 0.7f, 0.6f, 1.5f));
        left.push_back(Window(backLine_ / 2, 1.2f));
        left.push_back(Window((backLine_ + D) / 2, 1.2f));
    } else if (bedrooms <= 2) {
        front.push_back(Window(fromRight(leftWidth / 2)));
        back.push_back(Window(t + leftWidth / 2));
        left.push_back(Window(D / 4, 1.0f));
        if (bedrooms == 2) left.push_back(Window(D * 3 / 4, 1.0f));
    } else {
        const float each = leftWidth / static_cast<float>(bedrooms);
        for (int room = 0; room < bedrooms; ++room) {
            const float middle = each * (static_cast<float>(room) + 0.5f);
            back.push_back(Window(t + middle, 1.2f));
            front.push_back(Window(fromRight(middle), 0.9f, 0.9f, 1.1f));
        }
    }
    if (!ground) back.push_back(Window(t + (hallLine_ + W) / 2, 0.9f));
    const float height = ground ? kStorey : kStorey + kKneeWall;
    site.Wall(World(W + t, -t / 2), World(-t, -t / 2), bottom, height, t, front, kPlaster, outside, trim);
    site.Wall(World(-t, D + t / 2), World(W + t, D + t / 2), bottom, height, t, back, kPlaster, outside, trim);
    site.Wall(World(-t / 2, 0), World(-t / 2, D), bottom, height, t, left, kPlaster, outside, trim);
    site.Wall(World(W + t / 2, D), World(W + t / 2, 0), bottom, height, t, {}, kPlaster, outside, trim);
}

void HomeShell::BuildGroundFloor(Site& site) {
    const float W = width_, D = depth_, x = hallLine_, z = backLine_, p = kPartition / 2;
    BuildOuterWalls(site, kGroundFloor, true);
    // Across the house between the front rooms and the back ones: doors from the living room into the kitchen and
    // from the hall into the bathroom. The walls run from right to left, so that their skirting faces the front.
    Partition(site, {W, z}, {0, z}, kGroundFloor, {W - x / 2, W - (x + 0.85f)});
    Partition(site, {x, 0}, {x, z - p}, kGroundFloor, {z / 2 + 0.4f});
    Partition(site, {x, z + p}, {x, D}, kGroundFloor, {});
    AddSpace("Living room", 0, 0, x - p, z - p, kGroundFloor);
    AddSpace("Hall", x + p, 0, W, z - p, kGroundFloor);
    AddSpace("Kitchen", 0, z + p, x - p, D, kGroundFloor);
    AddSpace("Bathroom", x + p, z + p, W, D, kGroundFloor);

    const Vec3 door = World(x + 0.75f, -kWall, kGroundFloor);
    const Spots steps = site.Steps(door, Yaw(0, -1), kFrontDoorWidth + 0.6f, 2, {Palette::kConcrete}, kGroundFloor / 2);
    spots.Add("Door", steps.At("Foot"));
    BuildFrontDoor(site);
    spots.Add("Door/Inside", {World(x + 0.75f, 0.6f, kGroundFloor), Yaw(0, 1)});
    spots.Add("Bathroom door", {World(x + 0.85f, z + p + 0.5f, kGroundFloor), Yaw(0, 1)});
    spots.Add("Bathroom door/Outside", {World(x + 0.85f, z - p - 0.5f, kGroundFloor), Yaw(0, 1)});
}

void HomeShell::BuildFrontDoor(Site& site) {
    const float middle = hallLine_ + 0.75f;
    const float eaves = kGroundFloor + 2.4f;
    const Surface post{plan_.style.trim};
    if (plan_.porch == HomePlan::Porch::Gabled) {
        // Its posts stand clear of the steps and the path, and its roof meets the wall's face.
        constexpr float kHalfWidth = 1.15f, kDepth = 1.6f;
        for (const float side : {-1.0f, 1.0f})
            site.Pillar(World(middle + side * (kHalfWidth - 0.12f), -kDepth + 0.12f, 0), eaves, 0.12f, post);
        site.Roof(WorldRect(middle - kHalfWidth, -kDepth, middle + kHalfWidth, -kWall), eaves, RoofKind::Gable,
                  plan_.style.roof);
    } else {
        // A slab in the roof's colour on two brackets.
        const Rect canopy = WorldRect(middle - 1.0f, -1.1f, middle + 1.0f, -kWall - 0.01f);
        site.Block({{canopy.min.x, eaves, canopy.min.y}, {canopy.max.x, eaves + 0.16f, canopy.max.y}},
                   {plan_.style.roof.surface.color}, 0.03f);
        for (const float side : {-0.85f, 0.85f}) {
            const Rect bracket = WorldRect(middle + side - 0.04f, -0.9f, middle + side + 0.04f, -kWall - 0.02f);
            site.Block({{bracket.min.x, eaves - 0.35f, bracket.min.y}, {bracket.max.x, eaves, bracket.max.y}}, post);
        }
    }
    // The leaf itself moves, and so is hung with the town's doors, apart from the still shell.
}

void HomeShell::BuildUpperFloor(Site& site) {
    const float W = width_, D = depth_, x = hallLine_, p = kPartition / 2;
    BuildOuterWalls(site, kUpperFloor, false);
    AddSpace("Landing", x + p, 0, W, D, kUpperFloor);
    const int count = plan_.bedrooms;
    if (count <= 2) {
        // Side by side from front to back, each with its door onto the landing.
        const float each = D / static_cast<float>(count);
        std::vector<float> doors;
        for (int room = 0; room < count; ++room) doors.push_back(D - each * (static_cast<float>(room) + 0.5f) - 0.6f);
        Partition(site, {x, D}, {x, 0}, kUpperFloor, doors);
        for (int room = 0; room < count; ++room) {
            const float from = each * static_cast<float>(room), to = from + each;
            if (room > 0) Partition(site, {0, from}, {x - p, from}, kUpperFloor, {});
            AddSpace(plan_.bedroomNames[room], 0, from + (room > 0 ? p : 0), x - p, to - (room + 1 < count ? p : 0),
                     kUpperFloor);
        }
        return;
    }
    // A corridor along the front from the landing, and the bedrooms behind it, side by side.
    const float each = (x - p) / static_cast<float>(count);
    std::vector<float> doors;
    for (int room = 0; room < count; ++room) doors.push_back(x + p - each * (static_cast<float>(room) + 0.5f));
    Partition(site, {x + p, kCorridor}, {0, kCorridor}, kUpperFloor, doors);
    Partition(site, {x, D}, {x, kCorridor + p}, kUpperFloor, {});
    AddSpace("Corridor", 0, 0, x - p, kCorridor - p, kUpperFloor);
    for (int room = 0; room < count; ++room) {
        const float from = each * static_cast<float>(room), to = from + each;
        if (room > 0) Partition(site, {from, D}, {from, kCorridor + p}, kUpperFloor, {});
        AddSpace(plan_.bedroomNames[room], from + (room > 0 ? p : 0), kCorridor + p, to - (room + 1 < count ? p : 0), D,
                 kUpperFloor);
    }
}

const HomeShell::Space& HomeShell::Room(const std::string& name) const {
    for (const Space& room : rooms_)
        if (room.name == name) return room;
    throw std::out_of_range(fmt::format("The home has no room named {}", name));
}

float HomeShell::Facing(const std::string& wall) const {
    if (wall == "back") return Yaw(0, 1);
    if (wall == "front") return Yaw(0, -1);
    if (wall == "left") return Yaw(-1, 0);
    if (wall == "right") return Yaw(1, 0);
    throw std::invalid_argument(fmt::format("No wall is called {}", wall));
}

Spot HomeShell::AgainstWall(const std::string& name, const std::string& wall, float along) const {
    const Space& room = Room(name);
    const Rect& r = room.local;
    Vec2 at;
    // The home's terms turn as x and z do: facing the back, the left is toward less across.
    if (wall == "back")
        at = {r.min.x + along, r.max.y};
    else if (wall == "front")
        at = {r.max.x - along, r.min.y};
    else if (wall == "left")
        at = {r.min.x, r.min.y + along};
    else
        at = {r.max.x, r.max.y - along};
    const Vec2 world = World(at.x, at.y);
    return {{world.x, room.floor, world.y}, Facing(wall) + 180};
}

Spot HomeShell::InRoom(const std::string& name, float across, float in, float yaw) const {
    const Space& room = Room(name);
    const Vec2 world = World(room.local.min.x + across, room.local.min.y + in);
    return {{world.x, room.floor, world.y}, Yaw(0, 1) + yaw};
}

}  // namespace kiramo::Homes
