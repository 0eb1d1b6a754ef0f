#pragma once

#include "content/kits/spots.h"
#include "content/town/town.h"

namespace kiramo {
class SceneObject;
}

namespace kiramo::TownParts {
/// The school building inside TownPlan::kSchoolIn: three floors of rooms and a corridor, two stairwells up to a
/// roof that people and cars can reach, and the car ramp along its north side. Its spots are "School/...".
void BuildSchool(Town& town);
}  // namespace kiramo::TownParts

/// The steps of the school's build. Each adds objects under `school`, which stands at TownPlan::kSchoolRoot, and hands
/// back spots in the school's own space.
namespace kiramo::SchoolParts {
/// Floors, walls, windows, doors and lights of every room and corridor, and the roof's deck, slice by slice.
Spots BuildShell(SceneObject& school);
/// The two stairwells from the ground floor to the roof, and the little houses over them on the roof.
Spots BuildStairs(SceneObject& school);
/// The porch and canopy over the main doors, the school's name board and clock, and benches on the roof.
Spots BuildFront(SceneObject& school);
/// What hangs on the corridors' walls: notice boards, each floor's number by its stairs, and extinguishers.
void BuildCorridorFittings(SceneObject& school);
/// The deck beside the roof and the long ramp down to the ground.
Spots BuildCarRamp(SceneObject& school);
/// The classrooms' boards, podiums and desk sets, and the seats and furniture of the other rooms.
Spots FurnishRooms(SceneObject& school);
/// The SightZones by which people inside are drawn only from where the slabs and walls let them be seen: from their
/// own room, from the corridor of their floor, and from the halls; what is in the halls, from anywhere.
void BuildSightZones(SceneObject& school);
/// The three subjects' chalk writing, hidden until a teacher writes it, and the six places on the classrooms' boards
/// that it is brought to; the spots "<classroom>/Board write 1" to "4" where a teacher stands to write each piece.
Spots BuildBlackboardWriting(SceneObject& school);
}  // namespace kiramo::SchoolParts
