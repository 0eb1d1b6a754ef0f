#pragma once

#include "platform/render/mesh.h"

namespace kiramo {

/// A coarser copy of a mesh, to be seen from afar: within each piece (a run of triangles joined by their corners,
/// however many copies of a corner a seam of colour made), the vertices in one cube of `cell` metres become one,
/// and the triangles that close up go. Colours stay where they were, skinning follows the vertex nearest each merged
/// one, and sections keep their order. Pieces smaller than a cell, such as buttons, vanish; a piece never merges
/// with another, so an arm does not stick to the side it hangs by. Blend shapes are dropped.
MeshPtr Simplified(const Mesh& mesh, float cell);

}  // namespace kiramo
