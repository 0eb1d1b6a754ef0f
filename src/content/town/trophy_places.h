#pragma once

namespace kiramo {

class SceneObject;

namespace TownParts {
/// The places where a lesson's trophy is earned by being there, dressed for it: both straights of the running track
/// for the marathon and the middle of the gym's floor for the ballet, from the lessons' hours; and at any hour the
/// PE lessons' own spots, the track's east bend, the gym's stage and the pool. They stand apart from the scenery, so
/// that the walk mesh does not change with them.
void BuildTrophyTriggers(SceneObject& parent);
}  // namespace TownParts

}  // namespace kiramo
