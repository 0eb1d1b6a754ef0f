#pragma once

#include <cstdint>
#include <string_view>

#include "content/kits/spots.h"
#include "content/people/body.h"

namespace kiramo {
class SceneObject;
class SitObject;
struct Town;
}  // namespace kiramo

/// The fairground's high rides: the roller coaster in the north-west of the grounds, the free-fall tower on its pad in
/// the south, and the balloon, each with its boarding place, its lamps and the cues at which the riders speak. Their
/// staff stand under "Human_YuenchiStaff", which the game shows and hides with the rides.
namespace kiramo::Leisure {

void BuildRollerCoaster(Town& town);
void BuildFreeFall(Town& town);
void BuildBalloon(Town& town);
/// All three.
void BuildThrillRides(Town& town);

/// Makes `seat` one that carries its rider through the air: put in at once, made a child of the seat and held still
/// there, never falling, seen from behind, and counted for the ride's trophy.
void CarryRider(SitObject& seat);

/// The group that the fairground's staff stand in, made on first use.
SceneObject& FairgroundStaffGroup(Town& town);
/// A member of staff in an apron, standing at `at` in `staff`.
SceneObject& AddFairgroundStaff(SceneObject& staff, const Spot& at, People::Build build, std::string_view name,
                                std::uint64_t seed);

}  // namespace kiramo::Leisure
