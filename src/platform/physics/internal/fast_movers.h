#pragma once

#include "platform/physics/internal/solid_pairs.h"

namespace kiramo::Physics::detail {

/// Lowers the `stepShare` of bodies that would pass through something, or deep into it, in this step. They keep their
/// velocity and stop just inside, so that the next step finds an ordinary collision at full speed.
void HoldBackFastMovers(const ColliderIndex& index, const SolidPairs& solids);

}  // namespace kiramo::Physics::detail
