#pragma once

namespace kiramo {

/// Registers the game's scenes, templates and sounds with the running engine, and makes the objects that exist before
/// the first scene.
void RegisterContent();

}  // namespace kiramo
