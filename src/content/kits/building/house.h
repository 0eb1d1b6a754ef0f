#pragma once

#include <cstdint>
#include <string>

#include "content/kits/building/room.h"

namespace kiramo::Building {

/// How a house or block looks: chosen by hand, or picked by a seed so that a street of them varies cheaply.
struct HouseStyle {
    Surface walls{Palette::kPlaster};
    RoofLook roof;
    RoofKind roofKind = RoofKind::Gable;
    Color trim = Palette::kTrim;  ///< Window frames, string courses and the coping.
    Color base = Palette::kConcrete;
    Color door = Palette::kDoor;

    /// One of the town's house looks, the same for the same seed.
    static HouseStyle Varied(std::uint64_t seed);
    /// A block of flats: pale walls, balconies' worth of trim, and a flat roof.
    static HouseStyle Flats(std::uint64_t seed);
};

/// A box building that no one enters: its walls are solid, and windows, a door and a board are set on its faces.
/// Its door is in the middle of the front unless `doorAlong` says how far from the front's left end, as one faces it.
struct BuildingPlan {
    Rect area;  ///< (x, z) of its outer walls.
    int floors = 2;
    float floorHeight = 2.8f;
    Wall front = Wall::South;
    int windowsFront = 2;  ///< On each floor; the ground floor leaves room for the door.
    int windowsSide = 1;
    int windowsBack = 2;
    std::optional<float> doorAlong;
    std::string name;  ///< On a board over the door; none when empty.
    BoardColors board;
};

/// Builds the building on the site. Spots "Door", outside the front door at the foot of its steps and facing it, and
/// "Roof" on a flat roof.
Spots AddBuilding(Site& site, const BuildingPlan& plan, const HouseStyle& style);

}  // namespace kiramo::Building
