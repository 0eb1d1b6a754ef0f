#pragma once

#include <vector>

#include "platform/math/math.h"
#include "platform/scene/ref.h"

namespace kiramo {
class SceneObject;
}

namespace kiramo::Minigames {

/// The sports ground, where the ball game and the segway course are played: the controlled character is in it while
/// 15 <= x <= 232 and 207 <= z <= 335, whatever its height. Both games watch it every frame.
inline constexpr float kBoxWest = 15, kBoxEast = 232, kBoxSouth = 207, kBoxNorth = 335;

inline bool InCourseBox(const Vec3& position) {
    return position.x >= kBoxWest && position.x <= kBoxEast && position.z >= kBoxSouth && position.z <= kBoxNorth;
}

/// The controlled character's position, when the town has one.
bool PlayerPosition(Vec3& position);

/// Places the students of class `c`-`r` on `points` from entry 1 on (their abilities stopped, switched on if they were
/// off) and then the controlled character on entry 0. Students that the class does not have (yet) are skipped; the
/// controlled character is placed all the same. Student 0 of the class is not used.
void PlaceAtStartPoints(int c, int r, const std::vector<Ref<SceneObject>>& points);

}  // namespace kiramo::Minigames
