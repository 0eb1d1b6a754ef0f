/*
 * Keeps no layer rules here: both calls go to the ColliderIndex service, so a query sees what was
 * last set there.
 */
#include "platform/physics/physics.h"

#include "platform/physics/internal/collider_index.h"
#include "platform/system/per_run.h"

namespace kiramo::Physics {

void IgnoreLayers(int first, int second, bool ignore) {
    Service<detail::ColliderIndex>().IgnoreLayers(first, second, ignore);
}

bool AreLayersIgnored(int first, int second) {
    return Service<detail::ColliderIndex>().AreLayersIgnored(first, second);
}

}  // namespace kiramo::Physics
