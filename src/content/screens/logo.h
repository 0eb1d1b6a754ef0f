#pragma once

namespace kiramo {

class SceneObject;

/// The game's name on a sky-blue ribbon under a pink cloud, with two sparkles: a child of `parent`, 560 x 230 units.
SceneObject& AddLogo(SceneObject& parent);

}  // namespace kiramo
