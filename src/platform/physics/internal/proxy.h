#pragma once

#include <cstdint>
#include <memory>

#include "platform/physics/internal/volume.h"

struct btDbvtNode;

namespace kiramo::Physics::detail {

class BodyState;
class BoxTree;

/// Solid colliders that come this near are in each other's way.
inline constexpr float kContactMargin = 0.02f;

/// A collider's stand-in for one spell in play. Switching the collider off and on makes a new one, which is why its
/// contacts begin afresh.
struct Proxy : std::enable_shared_from_this<Proxy> {
    /// Metres that its surface has travelled, at most. A pair needs no new test until the two have travelled as far
    /// as the gap between them; any other change that bears on pairs adds more than any gap.
    double travel = 0;

    Collider* collider = nullptr;  ///< Null once the spell is over.
    int serial = 0;                ///< Rises in the order of switching on.
    std::shared_ptr<BodyState> body;
    bool mobile = false;  ///< On a body, or has been moved in play.
    Volume volume;

    BoxTree* tree = nullptr;
    btDbvtNode* leaf = nullptr;
    Box range;  ///< Its box in the tree, with room to move about in.

    std::uint8_t changes = 0;  ///< Noted, and not yet caught up with.
    bool seeksPairs = false;
    Box pairedInRange;       ///< Its range when pairs were last sought; empty if they must all be looked at again.
    int pairedOnLayer = -1;  ///< -1 until its first step.

    bool InWorld() const { return leaf != nullptr; }
    /// On a body that is not kinematic.
    bool IsDynamic() const;
    /// Whether its object, or its body's, has a component that overrides `callback`.
    bool Hears(Callback callback) const;

private:
    // What Hears has answered, for as long as no object's callbacks and not its body change.
    mutable std::uint32_t asked_ = 0;
    mutable std::uint32_t heard_ = 0;
    mutable std::uint64_t askedInVersion_ = 0;
    mutable const BodyState* askedOfBody_ = nullptr;
};

using ProxyPtr = std::shared_ptr<Proxy>;

/// The same whichever way round, and rising in the order of switching on.
inline std::uint64_t PairKey(const Proxy& a, const Proxy& b) {
    return static_cast<std::uint64_t>(std::min(a.serial, b.serial)) << 32 | std::max(a.serial, b.serial);
}

}  // namespace kiramo::Physics::detail
