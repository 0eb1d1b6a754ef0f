#pragma once

#include <array>
#include <functional>
#include <limits>
#include <vector>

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
///
/// A tree that is told it mostly stays as it is keeps a copy of itself with four branches to a node, each node
/// holding its branches' boxes side by side, and searches that: half as many steps down, each a fetch from one place.
/// Every box of the tree holds those below it, so the copy finds the same ones in the same order. It is made again
/// once the tree has gone unchanged for a few searches, so that a scene that is still being put together, with searches
/// between its colliders, does not copy the tree for each.
class BoxTree {
public:
    explicit BoxTree(bool mostlyStill = false) : mostlyStill_(mostlyStill) {}

    btDbvtNode* Insert(const Box& box, Proxy& proxy);
    void Remove(btDbvtNode* leaf) {
        tree_.remove(leaf);
        Changed();
    }
    /// Sorts everything afresh if much has been added since the last time.
    void Rebalance();

    /// Shows `visit` those that the search's box touches on its way along its motion. Most trees of a search are
    /// empty, and cost no more than this test.
    void Search(const BoxSearch& search, const std::function<void(Proxy&)>& visit) const {
        if (tree_.m_root) SearchAll(search, visit);
    }
    /// Shows `visit` every one, in the order a search that touches all would.
    void ForEach(const std::function<void(Proxy&)>& visit) const;

    /// A node of the copy: the boxes of up to four branches, axis by axis, and what each is.
    struct Quad {
        static constexpr int kNone = std::numeric_limits<int>::min();
        std::array<std::array<float, 4>, 3> low, high;
        /// Another node where not negative, else the leaf `~branch`, or no branch at all.
        std::array<int, 4> branch{kNone, kNone, kNone, kNone};
    };

private:
    void SearchAll(const BoxSearch& search, const std::function<void(Proxy&)>& visit) const;
    void Changed() {
        copyStale_ = true;
        searchesUnchanged_ = 0;
    }
    void CopyTree() const;
    int CopyNode(const btDbvtNode& node) const;

    btDbvt tree_;
    int leavesWhenBalanced_ = 0;
    bool mostlyStill_;
    mutable bool copyStale_ = true;
    mutable int searchesUnchanged_ = 0;
    mutable std::vector<Quad> quads_;
    mutable std::vector<Proxy*> leaves_;
};

}  // namespace kiramo::Physics::detail
