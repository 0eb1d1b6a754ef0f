#pragma once

namespace kiramo {

class SceneObject;
class Spots;

namespace TownParts {
/// The town's maker of the things people hold and put down, with its templates, and the spare dumbbell that stands
/// beside the bed in the boy's home.
void BuildDeskObjects(SceneObject& town, const Spots& spots);
}  // namespace TownParts

}  // namespace kiramo
