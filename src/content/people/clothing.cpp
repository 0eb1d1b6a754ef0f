#include "content/people/figure.h"

// What lies on the trunk: collars, lapels, ribbons, ties, buttons, badges, belts, pockets and aprons.

namespace kiramo::People {

MeshBuilder BuildTrimmings(const Figure& figure) {
    (void)figure;
    return {};
}

}  // namespace kiramo::People
