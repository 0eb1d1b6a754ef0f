#pragma once

#include <string>
#include <string_view>

namespace kiramo {
class CharacterAI;
class CharacterStatus;
class SceneObject;
class Spots;
struct Spot;
class SystemManager;
}  // namespace kiramo

namespace kiramo::TownParts {

/// The seat lists of the school's rooms, `ChairManager`, bound to the seats that BuildSeats stood at the school's
/// spots, which must be built first under `town`.
void BuildChairs(SceneObject& town);

/// `AI_MovePointManager` with its points: the two places that the frightened run to (the police box's, named with
/// "Kouban", and the hospital's door), and the teachers' podium points of each classroom by grade and class (the
/// lectern, the podium's ends to its left and right, and the board, where a teacher turns round); and the path
/// "SchoolIN1" from the school gate to its doors.
void BuildMovePoints(SceneObject& town, const Spots& spots);

/// The town's crowd: a few townspeople who walk wherever the player is, and `MobPeopleManager`, which hands each
/// the template brain of the area the player has come into: a walk round a few points of the promenade, of the
/// residential streets or of the fairground, each on the walk mesh.
void BuildCrowd(SceneObject& town, SystemManager& hub);

/// The visibility switch on the body's mesh, which hears when it comes on screen and leaves it: off screen, the body
/// rests and its path agent alone carries it. Every person of the town carries one; the character switch keeps the
/// played body from resting. The face, where the body has one, carries the switch's relative that puts a drifted
/// body back under control as the face is seen (a faceless outfit body gets it with the face it is lent).
void AddVisibilitySwitch(SceneObject& body);

/// The name of `who`'s home point at the door spot `door`, "Homes/Apart 3/Door" for one: named for the building too,
/// as one who lives in the flats runs for help rather than home.
std::string HomePointName(std::string_view who, std::string_view door);

/// A grown-up of the town with a day of its own: a home point `homeName` at `home`, which its status keeps, and a brain
/// with its timetable that takes its own steps and, after a knock-out, gets up again at home.
CharacterAI& AddOwnDay(SceneObject& body, CharacterStatus& status, const std::string& homeName, const Spot& home);

/// The pool of stand-in bodies, `CharacterPointManager`, with its template; it makes its dummies on its first frame.
void BuildDummyPool();

}  // namespace kiramo::TownParts
