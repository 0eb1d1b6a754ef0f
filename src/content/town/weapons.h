#pragma once

#include <string>
#include <string_view>

#include "platform/math/math.h"

namespace kiramo {
class SceneObject;
class Spots;
class StudentManager;
class SystemManager;
}  // namespace kiramo

/// The town's weapons: their catalogue and looks, the weapons in every playable body's right hand, the pickups lying
/// about the town (a pistol a few steps from where a new game starts), the hidden set of test weapons, and the
/// weapon shop at the harbour, reached from the small boat's green ring, whose clerk sells rounds.
namespace kiramo::TownParts {

/// An inventory, the abilities to pick up, aim, shoot, reload, change weapon and zoom, and in the right hand every
/// weapon of the catalogue, each switched on only while it is the one held. Keeps a melee ability it already has.
void ArmWithWeapons(SceneObject& body);
/// One weapon of the catalogue, by its inventory kind, carried in the inventory but not held, with what it takes to
/// fight with it and, for a gun, `rounds` rounds to fire from it; the rest as ArmWithWeapons. Throws for a kind that
/// is no weapon of the catalogue.
void ArmWith(SceneObject& body, std::string_view weapon, int rounds = 0);

/// A weapon of the catalogue lying on the ground on its pale ring, with `rounds` rounds for a gun, as the town's
/// pickups lie: the pickup's object, named `name`, under `parent`. Built after BuildWeapons, so that the weapon-colour
/// setting reaches it. Throws for a kind that is no weapon of the catalogue.
SceneObject& LayWeapon(SceneObject& parent, std::string_view kind, int rounds, const Vec3& at, float yaw,
                       std::string name);

/// After the shop counters and the pickups. The HUD's count of the rounds in hand becomes the hub's right-hand weapon
/// display, which the touch control sets show on foot.
void BuildWeapons(SystemManager& hub, SceneObject& town, const Spots& spots, const StudentManager& roster);

}  // namespace kiramo::TownParts
