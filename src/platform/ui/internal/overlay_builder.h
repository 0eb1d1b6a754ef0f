#pragma once

#include "platform/render/overlay.h"
#include "platform/ui/internal/arrangement.h"

namespace kiramo {

/// The triangles that show the arranged pictures and labels.
Overlay BuildOverlay(const Arrangement& arrangement);

}  // namespace kiramo
