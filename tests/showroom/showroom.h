#pragma once

namespace kiramo {

class SceneObject;

/// A hall in which every side of the engine is at work at once, as scene 0 in place of the game's.
void RegisterShowroom();

/// The hall, its garden and their light. Returns the object that holds the scenery.
SceneObject& BuildHall();
/// Someone in a track suit, skinned to a skeleton, whose gait follows the parameter "Speed".
SceneObject& BuildWalker();

}  // namespace kiramo
