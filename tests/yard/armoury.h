#pragma once

#include "platform/math/math.h"

namespace kiramo {

class SceneObject;

/// A corner of the yard for fighting: a target dummy, a pistol, a box of rounds and a crate of grenades to pick up,
/// and a boxing-glove post that punches whoever stands in front of it. It arms `student` with health, fists and feet,
/// an inventory and the abilities to aim, fire, reload and throw, and adds their buttons and a readout of health,
/// rounds and grenades.
void BuildArmoury(SceneObject& student);

/// Where the armoury's things are, south of the start.
namespace ArmouryPlaces {
inline const Vec3 kPistol{1.5f, 0, -3}, kRounds{1.5f, 0, -4.3f}, kGrenades{2.9f, 0, -4.3f};
inline const Vec3 kDummy{1.5f, 0, -8.5f};
/// The glove post faces east; whoever stands at kGloveReach is punched.
inline const Vec3 kGlovePost{-1.4f, 0, -4.5f}, kGloveReach{-0.5f, 0, -4.5f};
}  // namespace ArmouryPlaces

}  // namespace kiramo
