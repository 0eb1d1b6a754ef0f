#pragma once

namespace kiramo {

class SceneObject;
class Spots;

namespace TownParts {
/// The places where the player is offered something to do by standing there: the space before the shrine's offering
/// box, from which one offers facing west into the hall. They stand apart from the scenery, so that the walk mesh does
/// not change with them.
void BuildActionTriggers(SceneObject& parent, const Spots& spots);
}  // namespace TownParts

}  // namespace kiramo
