#pragma once

#include <string>

#include "platform/math/color.h"
#include "platform/render/material.h"

namespace kiramo::Building {

/// A light pattern painted once a run and tinted by the vertex colours, so that one material serves every colour of
/// brick or plank in town.
enum class Pattern {
    None,
    Brick,      ///< Courses of bricks; at a larger tile, a wall of concrete blocks.
    Siding,     ///< Overlapping boards along a house's wall.
    Tiles,      ///< Square tiles with grout: a bathroom, a station wall.
    Planks,     ///< Boards with staggered joints: a deck, a fence, a shed.
    RoofTiles,  ///< Rows of rounded tiles, laid along the eaves.
    Paving,     ///< Square flags with gaps: pavements, plazas.
    Tatami,     ///< One mat to a tile, with its cloth border.
    WoodFloor,  ///< Narrow boards, for classrooms and homes.
    Lino,       ///< Faint flecks, for corridors and the hospital.
    Leaves,     ///< Blotches of leaves, for hedges.
};

/// What a face is made of: its colour, a pattern at so many metres a tile, and whether it is out under the sky or
/// under a roof.
struct Surface {
    Color color = kWhite;
    Pattern pattern = Pattern::None;
    float metresPerTile = 0;  ///< 0 for the pattern's own size.
    bool indoors = false;     ///< Interior shading, as a room and its furniture have.

    Surface Inside() const {
        Surface inside = *this;
        inside.indoors = true;
        return inside;
    }
};

/// The tile size that a surface is laid with.
float TileMetres(const Surface& surface);
/// The shared material that draws a surface: one for each pattern and shading, named "Building/...".
MaterialPtr MaterialFor(const Surface& surface);
/// The shared name of that material.
std::string MaterialName(const Surface& surface);

/// Window glass seen from outside: the sky's pale blue by day, and a warm lit window after dark.
MaterialPtr OutsideGlass();
/// The same glass seen from inside a room, which does not glow.
MaterialPtr InsideGlass();
/// A light fitting that shines by day and night.
MaterialPtr LightFitting();

}  // namespace kiramo::Building
