#pragma once

#include <span>
#include <vector>

#include "platform/physics/internal/volume.h"

namespace kiramo::Physics::detail {

/// A point at which a mover touches, or all but touches, a piece of another collider.
struct Touch : Approach {
    Convex piece;
    float impulse = 0;  ///< With which the solver last held the two apart here.
};

/// Enough points for the mover to rest on.
std::vector<Touch> FindTouches(const Convex& mover, const Volume& other);

/// Takes all of one mover's touches with things that cannot be pushed. Where it is about to slide from one piece onto
/// the next and the two are flush, the edge between them would trip it: such touches are turned to face as the floor
/// does. This holds within a mesh and between colliders alike.
void SmoothSeams(std::span<Touch* const> touches);

}  // namespace kiramo::Physics::detail
