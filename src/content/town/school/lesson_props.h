#pragma once

namespace kiramo {
class SceneObject;
class Spots;
}  // namespace kiramo

/// The lessons' props that the teachers' timetables and the player act on. They stand apart from the scenery: the
/// walk mesh does not change with them.
namespace kiramo::TownParts {

/// The home-economics room's lesson: a live anglerfish on a dish on each cooking bench, the knives and forks,
/// chopsticks and spoons laid at each place, and the `KateikaManager` on the room-sized box trigger that stays off
/// until a teacher tells the seated class to eat. Built on the benches' spots ("School/Home economics/Bench 01").
void BuildHomeEconomicsLesson(SceneObject& town, const Spots& spots);

/// The gym's PE holders: the basketball class's ball beside the west hoop and its points, and the places of the
/// ballet class and the group gymnastics on the floor.
void BuildPeLessonHolders(SceneObject& town, const Spots& spots);

}  // namespace kiramo::TownParts
