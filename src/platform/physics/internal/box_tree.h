#pragma once

#include <functional>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "platform/math/shapes.h"

namespace kiramo::Physics::detail {

struct Proxy;

/// What a search of the trees looks for: those that a box touches on its way along a motion. It is worked out once
/// for all the trees that one search goes through.
class BoxSearch {
public:
    BoxSearch(const Box& box, const Vec3& motion);

private:
    friend class BoxTree;

    Box box_;
    Vec3 motion_;
    bool moves_;
    btDbvtVolume swept_;
};

/// Colliders sorted by the boxes around them. The order in which a search finds them means nothing.
class BoxTree {
public:
    btDbvtNode* Insert(const Box& box, Proxy& proxy);
    void Remove(btDbvtNode* leaf) { tree_.remove(leaf); }
    /// Sorts everything afresh if much has been added since the last time.
    void Rebalance();

    /// Shows `visit` those that the search's box touches on its way along its motion.
    void Search(const BoxSearch& search, const std::function<void(Proxy&)>& visit) const;
    /// Shows `visit` every one, in the order a search that touches all would.
    void ForEach(const std::function<void(Proxy&)>& visit) const;

private:
    btDbvt tree_;
    int leavesWhenBalanced_ = 0;
};

}  // namespace kiramo::Physics::detail
