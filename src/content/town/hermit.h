#pragma once

#include "content/kits/spots.h"

namespace kiramo {
class SceneObject;
class SystemManager;
}  // namespace kiramo

namespace kiramo::TownParts {

struct DaySets;

/// Sennin Roku, the old grey cat who sits at his computer in the den under the waterway's deck all day and all night
/// ("Waterway/Den/Seat"): a townsperson without an ID, with his own talk (`ChatLongSetting`), a greeting of his own,
/// and a brain that keeps him in that chair, typing, by the set "Hermit" of the timetables. Built after the seats
/// under `town` and the day sets, among the townspeople.
SceneObject& BuildHermit(SystemManager& hub, const SceneObject& town, const Spots& spots, const DaySets& days);

}  // namespace kiramo::TownParts
