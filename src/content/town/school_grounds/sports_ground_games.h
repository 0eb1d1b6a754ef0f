#pragma once

#include "content/kits/spots.h"
#include "content/town/days/days.h"

namespace kiramo {
class SceneObject;
class SystemManager;
}  // namespace kiramo

namespace kiramo::TownParts {

/// The two games of the sports ground, kept apart on it. Big-ball soccer on the football pitch inside the track: a
/// big ball on the centre spot, the pitch's two goals (the east one scores for side A, the west one for B), the
/// kick-off pad by the south touchline and the places everyone takes. The segway obstacle course on the running track,
/// from the segway on the south straight round the east bend to the finish arch halfway down the north straight:
/// the start bar and the barriers across the lanes, mines on the lanes, six arches to ride through in turn, mortars
/// along the kerbs that drop grenades, the start pad behind the segway, and the course's coach on the grass beside it,
/// who asks whether the player wants a run, standing there by the set "Course coach" of `days`. `segway` is the one
/// the course is ridden on.
void BuildSportsGroundGames(SystemManager& hub, SceneObject& segway, const Spots& spots, const DaySets& days);

/// Where the segway course is `along` metres from the segway's spot and `out` metres from the middle of the lanes
/// toward the track's outer edge, facing the way it runs. The finish arch stands 242 m along.
Spot SegwayCourseSpot(float along, float out = 0);

}  // namespace kiramo::TownParts
