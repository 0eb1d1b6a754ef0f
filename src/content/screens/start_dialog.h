#pragma once

namespace kiramo {

class SceneObject;

/// Makes `object` the dialog that the title's start buttons open, which says what is about to start and starts it.
void BuildStartDialog(SceneObject& object);

}  // namespace kiramo
