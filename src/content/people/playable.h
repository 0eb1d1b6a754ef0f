#pragma once

#include <string>

#include "content/people/person.h"

namespace kiramo::People {

/// A person whom the player can steer: the whole person of `look`, with its mover, the player's input, feet set on
/// the ground, the town's health and respawner, and the abilities of a student on foot (a knock-out, flinches,
/// generic animations, riding a mount or a segway, flying with the jet pack (and its button), diving, swimming,
/// jumping, falling, crouching, and "Use" for whatever is at hand), the highest first. It is not yet the player's: tag
/// it "Player" for that, and switch its CharacterPlayerInput off to leave it standing.
SceneObject& BuildPlayableBody(const Look& look, std::string name);
/// Gives a body of a human build, with or without its head, what BuildPlayableBody gives a person: the mover, the
/// player's input, feet set on the ground, the abilities, the town's health and the respawner.
SceneObject& MakePlayable(SceneObject& body);
/// The butler cat (cat_butler.h), with all that a playable person has; his FootPlacement starts switched off, and
/// is left so.
SceneObject& BuildPlayableCatButler(std::string name);

}  // namespace kiramo::People
