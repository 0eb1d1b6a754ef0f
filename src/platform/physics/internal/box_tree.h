#pragma once

#include <functional>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "platform/math/shapes.h"

namespace kiramo::Physics::detail {

struct Proxy;

/// Colliders sorted by the boxes around them. The order in which a search finds them means nothing.
class BoxTree {
public:
    btDbvtNode* Insert(const Box& box, Proxy& proxy);
    void Remove(btDbvtNode* leaf) { tree_.remove(leaf); }
    /// Sorts everything afresh if much has been added since the last time.
    void Rebalance();

    /// Shows `visit` those that `box` touches on its way along `motion`.
    void Search(const Box& box, const Vec3& motion, const std::function<void(Proxy&)>& visit) const;
    /// Shows `visit` every one, in the order a search that touches all would.
    void ForEach(const std::function<void(Proxy&)>& visit) const;

private:
    btDbvt tree_;
    int leavesWhenBalanced_ = 0;
};

}  // namespace kiramo::Physics::detail
