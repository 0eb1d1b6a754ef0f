#pragma once

#include <vector>

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace kiramo::Navigation::detail {

/// Everyone on foot in one frame, agents and carried obstacles alike, and how they make way for one another.
class Throng {
public:
    struct Member {
        const SceneObject* body = nullptr;  ///< Only compared: no one avoids their own body.
        Vec3 position;
        Vec3 velocity;
        float radius = 0;
        /// How readily it gives way to a push, against the other's readiness; 0 for not at all.
        float give = 0;
        /// It has been held up for too long, and it and the others pass through one another.
        bool squeezing = false;
    };

    std::vector<Member> members;

    /// The level velocity with which `self` does best to follow `wish`, heeding those within `reach` metres.
    Vec3 Steer(const Member& self, const Vec3& wish, float reach) const;
    /// How far each member from `first` on must shift to do its share in ending its overlaps, from where all stand.
    std::vector<Vec3> PushesOn(std::size_t first) const;

private:
    /// How far `self` must shift, of those at `near` (by their places among the members, in order) the only ones it may
    /// overlap.
    Vec3 PushOn(const Member& self, const std::vector<std::size_t>& near) const;
};

}  // namespace kiramo::Navigation::detail
