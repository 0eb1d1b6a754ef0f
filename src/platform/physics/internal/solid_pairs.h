#pragma once

#include <map>

#include "platform/physics/internal/collider_index.h"
#include "platform/physics/internal/reports.h"
#include "platform/physics/internal/touches.h"

namespace kiramo::Physics::detail {

struct SolidPair {
    ProxyPtr mover;  ///< On a body that is not kinematic, or was not when they met.
    ProxyPtr other;
    std::vector<Touch> touches;
    Vec3 relativeVelocity;  ///< Before the solver.
    double testedAtTravel = -1;
    bool colliding = false;  ///< As far as the game has been told.
};

/// Every solid collider that can be pushed, with each solid collider in range of it.
class SolidPairs {
public:
    explicit SolidPairs(const ColliderIndex& index) : index_(index) {}

    /// Starts to watch the two, if they can collide and are not watched yet.
    void Consider(Proxy& a, Proxy& b);
    bool CanCollide(const Proxy& a, const Proxy& b) const;

    /// Brings every pair's touches up to date, and wakes what has lost its support or been run into.
    void Update();
    /// The pairs that have touches, always in the same order.
    const std::vector<SolidPair*>& Touching() const { return touching_; }
    /// After the solver.
    void Report(Reports& reports);

private:
    bool AreSolidToEachOther(const Proxy& a, const Proxy& b) const;
    bool IsWorthWatching(const SolidPair& pair) const;

    const ColliderIndex& index_;
    std::map<std::uint64_t, SolidPair> pairs_;
    std::vector<SolidPair*> touching_;
};

}  // namespace kiramo::Physics::detail
