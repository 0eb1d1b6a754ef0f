#pragma once

#include <string>

#include "platform/math/color.h"

namespace kiramo {
class SceneObject;
}

namespace kiramo::Creatures {

/// A saddled riding horse, standing on its origin facing +z: a body of rigid parts (barrel and saddle, neck, head,
/// tail, and each leg in two) that its AnimationPlayer stands, walks, trots and gallops by the mover's speed. It has
/// a CharacterMover of its own and a CharacterPlayerInput that is shut off until a player's rider is in the saddle,
/// and a RideableObject with a mount on either side and a seat point for each of the playable bodies' sizes, at
/// which their riding clips put the seat on the saddle and the legs down its flanks.
SceneObject& BuildHorse(std::string name, const Color& coat, const Color& socks);
/// The same on an object of the caller's, such as a template's.
void FurnishHorse(SceneObject& horse, const Color& coat, const Color& socks);

}  // namespace kiramo::Creatures
