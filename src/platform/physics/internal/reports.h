#pragma once

#include <vector>

#include "platform/physics/contact.h"
#include "platform/physics/internal/proxy.h"

namespace kiramo::Physics::detail {

/// What a step has to tell the game. It is gathered first and told afterwards, since the game may change anything.
class Reports {
public:
    enum class Phase : std::uint8_t { Exit, Enter, Stay };

    static bool IsCollisionHeard(Phase phase, const Proxy& a, const Proxy& b);

    void AddTrigger(Phase phase, const ProxyPtr& a, const ProxyPtr& b);
    /// The velocity and the points are as `a` sees them.
    void AddCollision(Phase phase, const ProxyPtr& a, const ProxyPtr& b, const Vec3& relativeVelocity,
                      std::vector<ContactPoint> points);
    void Deliver();

private:
    struct Report {
        Phase phase;
        bool trigger;
        ProxyPtr a;
        ProxyPtr b;
        Contact contact;
    };

    std::vector<Report> reports_;
};

}  // namespace kiramo::Physics::detail
