#pragma once

#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"

namespace kiramo::Physics::detail {

/// Those that are switched on.
std::vector<Ref<Collider>> SolidCollidersOf(const PhysicsBody& body);
/// Takes the body's solid colliders to be of one density.
MassSpread Weigh(const PhysicsBody& body);

}  // namespace kiramo::Physics::detail
