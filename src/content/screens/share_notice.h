#pragma once

namespace kiramo {

class SceneObject;

/// Stands in for a phone's share sheet: says for a few seconds where a shared photo has been kept.
void BuildShareNotice(SceneObject& object);

}  // namespace kiramo
