#pragma once

#include "content/kits/spots.h"

namespace kiramo {
class SceneObject;
class SystemManager;
}  // namespace kiramo

namespace kiramo::TownParts {

/// The bear show in the fairground's hall: the trigger over the seats that starts it as the player walks in, the one
/// inside the doors that gives the light back on the way out, the two hidden stage bears that the show copies (a
/// honey bear with a red bow for the right-hand wing, a caramel one with a blue bow for the left), and the spotlight
/// over the stage that the hub holds. The bears come on at "Fairground/Bear show/Begin point R" and "L", just inside
/// the curtains either side of the stage.
void BuildBearShow(SystemManager& hub, SceneObject& town, const Spots& spots);

}  // namespace kiramo::TownParts
