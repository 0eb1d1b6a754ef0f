#pragma once

#include "content/kits/spots.h"

namespace kiramo {
class StudentManager;
class SystemManager;
}  // namespace kiramo

namespace kiramo::TownParts {

/// The town's people with IDs, from assets/People/roster.tsv: the students, switched off in the aisle beside their
/// seats until their class is set up, the teachers in the staff room, the clerks at their counters, the officers at
/// the police box and the other townspeople before their homes; each in the hub's group for its kind, and the roster
/// `StudentManager` that knows them all.
StudentManager& BuildRoster(SystemManager& hub, const Spots& spots);

}  // namespace kiramo::TownParts
