#pragma once

namespace kiramo {
struct Town;
}

namespace kiramo::TownParts {
/// Everything of the school outside its main building, within the lot "School": the fence and the gate on the main
/// road, the forecourt, the car park and the bicycle shed, the gym, the pool, the baseball field, the sports ground
/// with its running track, the tennis courts and club house, the riding paddock and the garden. Its spots are
/// "School grounds/...".
void BuildSchoolGrounds(Town& town);
/// The names of the barriers, under the town's root, that shut the car gate and the ramp gate to walkers after school.
inline constexpr const char* kAfterSchoolBarriers[2] = {"NavMeshObstacleAfterSchool 1", "NavMeshObstacleAfterSchool 2"};
}  // namespace kiramo::TownParts
