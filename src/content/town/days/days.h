#pragma once

#include <map>
#include <string>
#include <string_view>

#include "content/kits/spots.h"
#include "content/town/days/timetable_table.h"
#include "platform/scene/ref.h"

namespace kiramo {
class CharacterAI_Set;
class SceneObject;
class StudentManager;
class Transform;
}  // namespace kiramo

namespace kiramo::TownParts {

/// The town's timetables made into schedule sets: a point standing at every spot that a task names, each list a
/// timetable of its own, each set a schedule of blocks over those lists.
struct DaySets {
    std::map<std::string, Ref<Transform>, std::less<>> points;
    std::map<std::string, Ref<CharacterAI_Set>, std::less<>> sets;
};

/// Makes every list and set of `tables` in the scene, under one object "Timetables". A spot that the town does not
/// have throws, naming the list and the line.
DaySets BuildDaySets(const Timetables& tables, const Spots& spots);

/// Hands the sets out: to the roster the classes' days by weekday ("Class 1-1" from Monday to Saturday, "Class 1-1
/// Yuenchi" on Sunday), the clubs' afternoons and the way home; to each student the walk from its home; to each
/// teacher, clerk, officer and townsperson the set of its post, on its own body. Every character of the roster also
/// gets its sensing rings.
void InstallDays(StudentManager& roster, const DaySets& days);

/// Gives one body outside the roster the set named `set`, on itself, and its sensing rings. A set that the tables do
/// not have throws.
void InstallPostSet(SceneObject& body, const DaySets& days, std::string_view set);

/// Both, from the tables under assets/: for the town's build, after the roster. The sets stay for those that come
/// after it.
DaySets BuildDays(StudentManager& roster, const Spots& spots);

}  // namespace kiramo::TownParts
