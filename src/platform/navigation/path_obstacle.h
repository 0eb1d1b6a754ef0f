#pragma once

#include <cstdint>

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace kiramo {

/// Something in the agents' way while it runs. It stands on its object's origin. A change tells from the next time
/// that the agents move, later in this frame or in the next.
class PathObstacle : public Component {
public:
    static constexpr RunOrder kRunOrder = RunOrder::Platform;

    enum class Kind : std::uint8_t {
        /// An upright box cut out of the mesh: paths go round it, or end before it. Each time it comes, goes or
        /// moves, the ground near it is baked again, which can take a tenth of a second.
        Barrier,
        /// A circle that a character carries about: paths ignore it, and agents step round it.
        Carried,
    };

    explicit PathObstacle(Kind obstacleKind) : kind(obstacleKind) {}

    Kind kind;
    Vec3 size{1, 2, 1};   ///< A barrier's, along its object's axes and times its scale.
    float radius = 0.3f;  ///< A carried one's, in metres.

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kiramo
