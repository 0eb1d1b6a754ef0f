#pragma once

namespace kiramo {
class SceneObject;
struct TouchLayer;
}  // namespace kiramo

namespace kiramo::TownParts {

/// The personal vehicles of the town: the segway, waiting on the sports ground's track where its obstacle course
/// runs, and the gate that counts the jet pack's flights (JetAD), with its mark on the "JetPack" button of
/// `controls`. Hands back the segway.
SceneObject& BuildPersonalVehicles(const TouchLayer& controls);

}  // namespace kiramo::TownParts
