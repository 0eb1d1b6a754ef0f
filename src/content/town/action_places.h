#pragma once

namespace kiramo {

class SceneObject;
class Spots;

namespace TownParts {
/// The places where the player is offered something to do by standing there: the space before the shrine's offering
/// box, from which one offers facing west into the hall; the computer room's chairs, the piano's bench and the
/// library's chairs, on which sitting offers the computer, the piano or a book; every bed outside the school; the
/// gym's dumbbells; and the foot of the park's slide, from which one slides down. They stand apart from the scenery,
/// so that the walk mesh does not change with them, and come after the seats, beds and desk objects they use.
void BuildActionTriggers(SceneObject& parent, const Spots& spots);
}  // namespace TownParts

}  // namespace kiramo
