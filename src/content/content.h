#pragma once

namespace kiramo {

/// Registers the game's scenes with the running engine, and starts its services.
void RegisterContent();

/// What every scene stands on, a test's own included: registers the sounds and templates, and makes the objects that
/// live from before the first scene to the end.
void StartServices();

}  // namespace kiramo
