#include "platform/physics/internal/box_tree.h"

#include <array>

#include "platform/physics/internal/bullet.h"

namespace kiramo::Physics::detail {

namespace {
constexpr int kLeavesWorthBalancing = 64;
/// Groups this small are paired up by trying every pair, which is slow for larger ones.
constexpr int kSmallGroup = 4;

class Searcher {
public:
    Searcher(const Box& box, const Vec3& motion, bool moves, const btDbvtVolume& swept,
             const std::function<void(Proxy&)>& visit)
        : box_(box), motion_(motion), moves_(moves), swept_(swept), visit_(visit) {}

    /// Depth first, the first child before the second, without a call for each node. Both children are tested
    /// together, so that fetching the one need not wait for the other.
    void Descend(const btDbvtNode& root) const {
        if (!Meets(root)) return;
        constexpr int kDeepest = 128;
        std::array<const btDbvtNode*, kDeepest> stack;
        int depth = 0;
        stack[depth++] = &root;
        while (depth > 0) {
            const btDbvtNode& node = *stack[--depth];
            if (node.isleaf()) {
                visit_(*static_cast<Proxy*>(node.data));
                continue;
            }
            const btDbvtNode &first = *node.childs[0], &second = *node.childs[1];
            const bool meetsFirst = Meets(first), meetsSecond = Meets(second);
            if (depth + 2 > kDeepest) {
                if (meetsFirst) Descend(first);
                if (meetsSecond) Descend(second);
                continue;
            }
            if (meetsSecond) stack[depth++] = &second;
            if (meetsFirst) stack[depth++] = &first;
        }
    }

private:
    bool Meets(const btDbvtNode& node) const {
        return Intersect(node.volume, swept_) && (!moves_ || IsOnTheWay(node.volume));
    }

    bool IsOnTheWay(const btDbvtVolume& volume) const {
        float enters = 0, leaves = 1;
        for (int axis = 0; axis < 3; ++axis) {
            if (motion_[axis] == 0) continue;
            const float low = (volume.Mins()[axis] - box_.max[axis]) / motion_[axis];
            const float high = (volume.Maxs()[axis] - box_.min[axis]) / motion_[axis];
            enters = std::max(enters, std::min(low, high));
            leaves = std::min(leaves, std::max(low, high));
        }
        return enters <= leaves;
    }

    const Box& box_;
    const Vec3& motion_;
    bool moves_;
    const btDbvtVolume& swept_;
    const std::function<void(Proxy&)>& visit_;
};

void EachLeaf(const btDbvtNode& node, const std::function<void(Proxy&)>& visit) {
    if (node.isleaf()) return visit(*static_cast<Proxy*>(node.data));
    EachLeaf(*node.childs[0], visit);
    EachLeaf(*node.childs[1], visit);
}
}  // namespace

btDbvtNode* BoxTree::Insert(const Box& box, Proxy& proxy) {
    return tree_.insert(btDbvtVolume::FromMM(ToBullet(box.min), ToBullet(box.max)), &proxy);
}

void BoxTree::Rebalance() {
    leavesWhenBalanced_ = std::min(leavesWhenBalanced_, tree_.m_leaves);
    if (tree_.m_leaves < leavesWhenBalanced_ * 3 / 2 + kLeavesWorthBalancing) return;
    tree_.optimizeTopDown(kSmallGroup);
    leavesWhenBalanced_ = tree_.m_leaves;
}

BoxSearch::BoxSearch(const Box& box, const Vec3& motion) : box_(box), motion_(motion), moves_(motion != Vec3{}) {
    Box swept = box;
    swept.Add(Box{box.min + motion, box.max + motion});
    swept_ = btDbvtVolume::FromMM(ToBullet(swept.min), ToBullet(swept.max));
}

void BoxTree::Search(const BoxSearch& search, const std::function<void(Proxy&)>& visit) const {
    if (tree_.m_root) Searcher(search.box_, search.motion_, search.moves_, search.swept_, visit).Descend(*tree_.m_root);
}

void BoxTree::ForEach(const std::function<void(Proxy&)>& visit) const {
    if (tree_.m_root) EachLeaf(*tree_.m_root, visit);
}

}  // namespace kiramo::Physics::detail
