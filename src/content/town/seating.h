#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/scene/ref.h"

namespace kiramo {

class SceneObject;
class Spots;

namespace TownParts {
/// A seat for each of the town's chair, stool, sofa and bench spots, and a bed for each bed spot, that the sit and
/// sleep abilities find on their layers: a seated body's origin is on the floor under the seat, and a lying one's on
/// the mattress. They stand apart from the scenery, so that the walk mesh does not change with them.
void BuildSeats(SceneObject& parent, const Spots& spots);
/// The seats and beds that BuildSeats put under `town`, by their spots' names ("School/Library/Seat 01"), whose
/// slashes a search by path would take for steps down.
std::map<std::string, Ref<SceneObject>, std::less<>> SeatsByName(const SceneObject& town);
}  // namespace TownParts

}  // namespace kiramo
