#pragma once

#include "platform/render/internal/draw_list.h"

namespace kiramo {

/// Adds what has no mesh of its own: blob shadows, lines, particles and the halos of lamps.
void AddSprites(DrawList& list);

}  // namespace kiramo
