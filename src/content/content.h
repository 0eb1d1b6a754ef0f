#pragma once

namespace kiramo {

/// Registers the game's scenes, templates and sounds with the running engine, and makes the objects that live from
/// before the first scene to the end.
void RegisterContent();

}  // namespace kiramo
