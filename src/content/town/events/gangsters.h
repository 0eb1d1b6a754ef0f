#pragma once

#include <optional>

#include "content/kits/spots.h"
#include "platform/math/color.h"

namespace kiramo {
class RandomSource;
class SceneObject;
}  // namespace kiramo

namespace kiramo::TownParts {

/// One kind of gang member: its object's name (which the death handling reads), its name's key in the name table, its
/// outfit, the weapon it carries and the rounds it has for it, how much it takes, and the colour of its hair where
/// the gang keeps one.
struct Gangster {
    const char* object;
    const char* name;
    const char* outfit;
    const char* weapon;
    int rounds;
    float health;
    std::optional<Color> hair = {};
};

/// A grown man of a gang, tagged "Enemy" on the enemies' layer, standing at `at` under `parent`: a townsperson's body
/// with a hot-headed fighter's brain that goes for the player on sight, speech that does not greet, a visibility
/// switch, and his weapon, which he fights with from afar if it is a gun. He has no ID and no timetable, and a
/// knock-out keeps him down.
SceneObject& MakeGangster(const Gangster& kind, SceneObject& parent, const Spot& at, RandomSource& looks);

}  // namespace kiramo::TownParts
