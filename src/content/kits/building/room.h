#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "content/kits/building/site.h"

namespace kiramo::Building {

/// The four sides of an axis-aligned room.
enum class Wall { North, East, South, West };

/// An axis-aligned room. `area` runs along the middle of its walls, so that two rooms side by side share the line
/// between them, and the one that leaves its wall out uses the other's.
struct RoomPlan {
    Rect area;         ///< (x, z) of the walls' middle lines.
    float floor = 0;   ///< The height of its floor's top.
    float height = 3;  ///< From the floor to the ceiling.
    float wallThickness = 0.2f;
    float slabThickness = 0.2f;  ///< Of the floor, and of the ceiling, which the walls rise to meet.
    Surface floorSurface{Palette::kWoodFloor, Pattern::WoodFloor, 0, true};
    Surface wallSurface{Palette::kPlaster, Pattern::None, 0, true};
    Surface ceilingSurface{Palette::kCeiling, Pattern::None, 0, true};
    /// The outer faces, when the room is a building's shell; otherwise they are the inside surface too.
    std::optional<Surface> outside;
    bool hasFloor = true;
    bool hasCeiling = true;
    bool light = true;  ///< A ceiling light and a lamp for the night.
    WallTrim trim;
};

/// A room on a Site, built when the site is finished: floor, ceiling, four walls with skirting, a light, and what is
/// added to it before then. Its spots are named "Centre", and "Door 1/Outside", "Door 1/Inside" and so on, each
/// door's two facing the way one walks in.
///
///     Room& classroom = site.AddRoom({.area = {{0, 0}, {9, 8}}, .height = 3.2f});
///     classroom.AddDoor(Wall::East, 1.2f);
///     classroom.AddWindows(Wall::South);
class Room {
public:
    Room(Site& site, const RoomPlan& plan);

    /// A doorway in a wall, `along` metres from its west end (north and south walls) or south end (east and west
    /// walls) to the doorway's middle, 2 m high. Returns its "Outside" and "Inside" spots, which are also kept.
    Spots AddDoor(Wall wall, float along, float width = 0.9f, float height = 2.0f);
    /// Windows spread evenly over the lengths of a wall that doors leave free; `count` 0 gives one for each 2.5 m.
    /// Throws if they cannot all fit.
    void AddWindows(Wall wall, int count = 0, float width = 1.2f, float height = 1.2f, float sill = 0.9f);
    /// Any opening, measured as for AddDoor.
    void AddOpening(Wall wall, const Opening& opening);
    /// The neighbour builds this wall; nothing may be added to it here.
    void LeaveOut(Wall wall);

    const RoomPlan& Plan() const { return plan_; }
    /// The length of a wall's middle line.
    float Length(Wall wall) const;
    /// Where a point `along` a wall's middle line is, on the floor.
    Vec3 OnWall(Wall wall, float along) const;
    /// The way out of the room through a wall.
    static Vec3 Outward(Wall wall);

    Spots spots;

    /// Called by the site at Finish.
    void Build();

private:
    struct Side {
        std::vector<Opening> openings;
        bool leftOut = false;
        int doors = 0;
    };

    Side& SideOf(Wall wall);
    std::string Describe(Wall wall) const;

    Site& site_;
    RoomPlan plan_;
    std::array<Side, 4> sides_;
    int doors_ = 0;
    bool built_ = false;
};

}  // namespace kiramo::Building
