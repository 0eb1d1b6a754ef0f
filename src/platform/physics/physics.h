#pragma once

#include "platform/math/math.h"

namespace kiramo::Physics {

inline const Vec3 kGravity{0, -9.81f, 0};

/// While ignored, colliders on the two layers pass through each other and report nothing. Casts are not affected.
/// At first every layer meets every other; a change lasts through scene changes.
void IgnoreLayers(int first, int second, bool ignore = true);
bool AreLayersIgnored(int first, int second);

}  // namespace kiramo::Physics
