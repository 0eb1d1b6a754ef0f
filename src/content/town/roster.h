#pragma once

#include <string>

#include "content/kits/spots.h"

namespace kiramo {
class SceneObject;
class StudentManager;
class SystemManager;
}  // namespace kiramo

namespace kiramo::TownParts {

/// How fast people go on the walk mesh, in metres a second: grown-ups walk; students, who have ten minutes of the
/// clock (some forty seconds) to cross the school between lessons, hurry at a run.
inline constexpr float kStudentWalk = 3, kGrownUpWalk = 1.5f;

/// What every body of the town's people carries to move, be hurt and get up again, and walk the walk mesh at `walk`
/// metres a second: its mover and abilities (of two that are not concurrent, the one added first wins), its health,
/// respawner and path agent.
void FurnishTownsBody(SceneObject& body, float walk);

/// The town's people with IDs, from assets/People/roster.tsv: the students, switched off in the aisle beside their
/// seats until their class is set up, the teachers in the staff room, the clerks at their counters, the officers at
/// the police box and the other townspeople before their homes; each in the hub's group for its kind, and the roster
/// `StudentManager` that knows them all.
StudentManager& BuildRoster(SystemManager& hub, const Spots& spots);

/// A further body of the roster's character `id`, named `name`, switched off under `parent` and belonging to no list of
/// the roster and to no ID: what the police copy their reinforcements from. Throws std::out_of_range for an ID that
/// the roster does not have.
SceneObject& BuildRosterLookalike(int id, std::string name, const Spots& spots, SceneObject& parent);

/// The members of the clubs that meet seated, the book club in the library and the student council in its room,
/// each with a club chair of its own there (`ChairSelect`): the room's seats in turn, by ID. The seats are those that
/// BuildSeats stood under `town`.
void GiveClubChairs(const StudentManager& roster, const SceneObject& town);

/// Whoever works seated (the officer at the police box's desk, whose roster place is a seat) has that seat as their own
/// (`MySeat`), to sit on rather than stand on. The seats are those that BuildSeats stood under `town`.
void GiveWorkSeats(const StudentManager& roster, const SceneObject& town);

}  // namespace kiramo::TownParts
