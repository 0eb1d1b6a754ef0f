#pragma once

#include <span>

#include "platform/math/shapes.h"

namespace kiramo {
struct Town;
}

/// The homes of the town: streets of houses and a few blocks of flats in the housing area, and the three homes that
/// one can go into.
namespace kiramo::Homes {

/// Where one street of houses stands: a strip of plots along a road, its front on the side toward the road.
struct Row {
    Rect area;       ///< (x, z) of the strip, pavement's edge to back fences.
    int front;       ///< The side toward the road: 0 north, 1 east, 2 south, 3 west.
    float plot = 0;  ///< The width of a plot along the road, about; 0 for the usual.
};
/// The rows of houses, and the blocks of flats, that fill the housing area between its roads and lots.
std::span<const Row> HouseRows();
struct FlatsPlan {
    Rect area;  ///< Of the block's outer walls.
    int front;  ///< As for a row.
    int floors;
};
std::span<const FlatsPlan> Flats();

/// The houses and flats. Hands back "Homes/House 01/Door" and on, one for every house, and "Homes/Apart 1/Door" and
/// on for the entrances of the flats.
void BuildHouses(Town& town);

/// The three homes that one goes into, each in its lot, with its furniture as one object that the game switches
/// as the camera comes near: "Mesh_HomeBokuKagu", "Mesh_HomeMivoKagu" and "Mesh_HomeChildrenKagu". Their spots are
/// "Boy's home/Door", "Boy's home/Bed 1" and so on.
void BuildBoysHome(Town& town);
void BuildGirlsHome(Town& town);
void BuildChildrensHome(Town& town);

}  // namespace kiramo::Homes
