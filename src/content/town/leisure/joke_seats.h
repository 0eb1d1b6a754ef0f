#pragma once

#include <utility>

#include "content/kits/mesh_builder.h"
#include "content/kits/spots.h"
#include "content/people/rig.h"

namespace kiramo {
class SceneObject;
}

namespace kiramo::Leisure {

/// The four joke seats of the gang's office, named as the game looks for them: the rocking horse
/// "GoumonSankakuMokuba", the beanbag that swallows one "GoumonKousoku", the photo cut-out board "GoumonHarituke"
/// and the massage chair "GoumonDenkiIsu". Each is a seat taken with "Action", in a pose of its own, that counts
/// toward its trophy; its seat points put the boy, the girl, the child and the cat where the prop wants them, and
/// getting up leaves one standing clear of it. Their spots are on the props, under the names of the seats. `floor`
/// is the height of the office's floor.
Spots AddJokeSeats(SceneObject& office, float floor);

/// The rocking horse on its own, for pictures of it: its prop, where the origin of a body of `build` sits on it, and
/// where its rockers carry the prop (and its rider) once someone has sat on it for `seconds`, as a position and a turn
/// in the seat's space.
MeshBuilder RockingHorseProp();
Vec3 RockingHorseSeat(People::Build build);
std::pair<Vec3, Quat> RockingHorseRocked(float seconds);

}  // namespace kiramo::Leisure
