#pragma once

namespace kiramo {

class SceneObject;

/// Makes `object` the canvas of short messages such as "saving", over everything else, near the top of the screen.
void BuildSystemMessageCanvas(SceneObject& object);

}  // namespace kiramo
