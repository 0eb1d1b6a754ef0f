#pragma once

namespace kiramo {
class SceneObject;
}

namespace kiramo::TownParts {
/// The effect manager with its templates and pools, under `town`.
void BuildEffects(SceneObject& town);
}  // namespace kiramo::TownParts
