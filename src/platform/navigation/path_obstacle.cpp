/*
 * Puts an obstacle on the run's roll of obstacles when it is enabled and takes it off when it is
 * disabled.
 */
#include "platform/navigation/path_obstacle.h"

#include "platform/scene/internal/roll.h"
#include "platform/system/per_run.h"

namespace kiramo {

void PathObstacle::OnEnable() {
    Service<Roll<PathObstacle>>().Add(*this);
}

void PathObstacle::OnDisable() {
    Service<Roll<PathObstacle>>().Remove(*this);
}

}  // namespace kiramo
