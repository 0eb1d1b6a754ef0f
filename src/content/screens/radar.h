#pragma once

namespace kiramo {

class SceneObject;

/// The radar: a camera looking straight down on the town from high over the player, its marks, and an overlay
/// with a legend and a close button. It starts hidden; the HUD's radar button opens it.
void BuildRadar();

}  // namespace kiramo
