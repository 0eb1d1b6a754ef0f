#include "platform/physics/internal/box_tree.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "platform/physics/internal/bullet.h"

namespace kiramo::Physics::detail {

namespace {
constexpr int kLeavesWorthBalancing = 64;
/// Groups this small are paired up by trying every pair, which is slow for larger ones.
constexpr int kSmallGroup = 4;
/// A mostly still tree is copied for searching once it has gone unchanged for this many searches.
constexpr int kSearchesBeforeCopy = 16;

/// Four floats, or four answers of a comparison of them (all bits set for yes), worked on at once.
using Lanes = float __attribute__((vector_size(16)));
using Mask = std::int32_t __attribute__((vector_size(16)));

Lanes Across(float value) {
    return Lanes{value, value, value, value};
}

Lanes Load(const std::array<float, 4>& values) {
    Lanes lanes;
    std::memcpy(&lanes, values.data(), sizeof lanes);
    return lanes;
}

class Searcher {
public:
    Searcher(const Box& box, const Vec3& motion, bool moves, const btDbvtVolume& swept,
             const std::function<void(Proxy&)>& visit)
        : box_(box),
          motion_(motion),
          moves_(moves),
          swept_(swept),
          sweptLow_{Across(swept.Mins().x()), Across(swept.Mins().y()), Across(swept.Mins().z())},
          sweptHigh_{Across(swept.Maxs().x()), Across(swept.Maxs().y()), Across(swept.Maxs().z())},
          visit_(visit) {}

    /// As Descend, over the tree's copy with four branches to a node, from one of its branches.
    void Descend(const std::vector<BoxTree::Quad>& quads, const std::vector<Proxy*>& leaves, int from) const {
        constexpr int kDeepest = 256;
        std::array<int, kDeepest> stack;
        int depth = 0;
        stack[depth++] = from;
        while (depth > 0) {
            const int branch = stack[--depth];
            if (branch < 0) {
                visit_(*leaves[static_cast<std::size_t>(~branch)]);
                continue;
            }
            const BoxTree::Quad& quad = quads[static_cast<std::size_t>(branch)];
            // The four boxes against the swept one side by side, without a branch for each axis: which of them a
            // search goes into is past foreseeing.
            const Mask overlaps = (Load(quad.low[0]) <= sweptHigh_[0]) & (Load(quad.high[0]) >= sweptLow_[0]) &
                                  (Load(quad.low[1]) <= sweptHigh_[1]) & (Load(quad.high[1]) >= sweptLow_[1]) &
                                  (Load(quad.low[2]) <= sweptHigh_[2]) & (Load(quad.high[2]) >= sweptLow_[2]);
            std::array<bool, 4> meets;
            for (std::size_t k = 0; k < 4; ++k) meets[k] = overlaps[k] != 0 && quad.branch[k] != BoxTree::Quad::kNone;
            if (moves_)
                for (std::size_t k = 0; k < 4; ++k)
                    if (meets[k])
                        meets[k] = IsOnTheWay(Vec3{quad.low[0][k], quad.low[1][k], quad.low[2][k]},
                                              Vec3{quad.high[0][k], quad.high[1][k], quad.high[2][k]});
            if (depth + 4 > kDeepest) {
                for (std::size_t k = 0; k < 4; ++k)
                    if (meets[k]) Descend(quads, leaves, quad.branch[k]);
                continue;
            }
            for (std::size_t k = 4; k-- > 0;)
                if (meets[k]) stack[depth++] = quad.branch[k];
        }
    }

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
        return Intersect(node.volume, swept_) && (!moves_ || IsOnTheWay(node.volume.Mins(), node.volume.Maxs()));
    }

    template <class Corner>
    bool IsOnTheWay(const Corner& mins, const Corner& maxs) const {
        float enters = 0, leaves = 1;
        for (int axis = 0; axis < 3; ++axis) {
            if (motion_[axis] == 0) continue;
            const float low = (mins[axis] - box_.max[axis]) / motion_[axis];
            const float high = (maxs[axis] - box_.min[axis]) / motion_[axis];
            enters = std::max(enters, std::min(low, high));
            leaves = std::min(leaves, std::max(low, high));
        }
        return enters <= leaves;
    }

    const Box& box_;
    const Vec3& motion_;
    bool moves_;
    const btDbvtVolume& swept_;
    /// The swept box's corners, axis by axis four times over, for the copy's boxes, which are finite, as the searches
    /// are.
    std::array<Lanes, 3> sweptLow_, sweptHigh_;
    const std::function<void(Proxy&)>& visit_;
};

void EachLeaf(const btDbvtNode& node, const std::function<void(Proxy&)>& visit) {
    if (node.isleaf()) return visit(*static_cast<Proxy*>(node.data));
    EachLeaf(*node.childs[0], visit);
    EachLeaf(*node.childs[1], visit);
}
}  // namespace

btDbvtNode* BoxTree::Insert(const Box& box, Proxy& proxy) {
    Changed();
    return tree_.insert(btDbvtVolume::FromMM(ToBullet(box.min), ToBullet(box.max)), &proxy);
}

void BoxTree::Rebalance() {
    leavesWhenBalanced_ = std::min(leavesWhenBalanced_, tree_.m_leaves);
    if (tree_.m_leaves < leavesWhenBalanced_ * 3 / 2 + kLeavesWorthBalancing) return;
    tree_.optimizeTopDown(kSmallGroup);
    leavesWhenBalanced_ = tree_.m_leaves;
    Changed();
}

void BoxTree::CopyTree() const {
    quads_.clear();
    leaves_.clear();
    if (tree_.m_root) CopyNode(*tree_.m_root);
    copyStale_ = false;
}

/// The node's children, or the grandchildren through those of them that are not leaves, in order, become the
/// branches; a leaf at the root is a node's one branch.
int BoxTree::CopyNode(const btDbvtNode& node) const {
    std::array<const btDbvtNode*, 4> branches{};
    std::size_t count = 0;
    if (node.isleaf()) {
        branches[count++] = &node;
    } else {
        for (const btDbvtNode* child : node.childs) {
            if (child->isleaf()) {
                branches[count++] = child;
            } else {
                branches[count++] = child->childs[0];
                branches[count++] = child->childs[1];
            }
        }
    }
    const int at = static_cast<int>(quads_.size());
    quads_.emplace_back();
    for (std::size_t k = 0; k < count; ++k) {
        const btDbvtNode& branch = *branches[k];
        int code;
        if (branch.isleaf()) {
            code = ~static_cast<int>(leaves_.size());
            leaves_.push_back(static_cast<Proxy*>(branch.data));
        } else {
            code = CopyNode(branch);
        }
        Quad& quad = quads_[static_cast<std::size_t>(at)];
        quad.branch[k] = code;
        for (int axis = 0; axis < 3; ++axis) {
            quad.low[static_cast<std::size_t>(axis)][k] = branch.volume.Mins()[axis];
            quad.high[static_cast<std::size_t>(axis)][k] = branch.volume.Maxs()[axis];
        }
    }
    return at;
}

BoxSearch::BoxSearch(const Box& box, const Vec3& motion) : box_(box), motion_(motion), moves_(motion != Vec3{}) {
    Box swept = box;
    swept.Add(Box{box.min + motion, box.max + motion});
    swept_ = btDbvtVolume::FromMM(ToBullet(swept.min), ToBullet(swept.max));
}

void BoxTree::SearchAll(const BoxSearch& search, const std::function<void(Proxy&)>& visit) const {
    const Searcher searcher(search.box_, search.motion_, search.moves_, search.swept_, visit);
    if (!mostlyStill_ || (copyStale_ && ++searchesUnchanged_ < kSearchesBeforeCopy))
        return searcher.Descend(*tree_.m_root);
    if (copyStale_) CopyTree();
    searcher.Descend(quads_, leaves_, 0);
}

void BoxTree::ForEach(const std::function<void(Proxy&)>& visit) const {
    if (tree_.m_root) EachLeaf(*tree_.m_root, visit);
}

}  // namespace kiramo::Physics::detail
