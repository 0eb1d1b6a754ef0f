#pragma once

#include <array>
#include <vector>

#include "platform/physics/internal/box_tree.h"
#include "platform/physics/internal/proxy.h"

namespace kiramo::Physics::detail {

/// Knows where every collider in play is. Changes are only noted as they happen and caught up with when someone
/// asks, so that a collider that stays as it is costs nothing.
class ColliderIndex {
public:
    enum Change : std::uint8_t {
        Moved = 1,
        Relayered = 2,
        Resurfaced = 4,
        Reshaped = 8,     ///< Its body must be weighed again.
        Refiltered = 16,  ///< Its body, or what it may meet, may have changed.
    };

    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// Does nothing for a collider that is not in play.
    void Note(const Collider& collider, Change change);
    void NoteAllBelow(const SceneObject& object, Change change);
    void CatchUp();
    /// Catches up only if a collider may have changed what a body weighs or how its weight is spread.
    void CatchUpShapes() {
        if (reshapesPending_) CatchUp();
    }

    /// Shows `visit` at least those on `layers` that `box` touches on its way along `motion`, in no particular order;
    /// triggers only if `triggers`.
    void Search(const Box& box, const Vec3& motion, LayerSet layers, bool triggers,
                const std::function<void(Proxy&)>& visit) const;
    /// Triggers only if `triggers`.
    void ForEachMobile(const std::function<void(Proxy&)>& visit, bool triggers = true) const;
    /// Shows `visit` every two that may have come within range of each other, or come to matter to each other, since
    /// the last call; some more than once.
    void FindNewPairs(const std::function<void(Proxy&, Proxy&)>& visit);
    /// Whether the two may touch or notice each other at all.
    bool MayMeet(const Proxy& a, const Proxy& b) const;

    void IgnoreLayers(int first, int second, bool ignore);
    bool AreLayersIgnored(int first, int second) const { return ignoredLayers_.at(first).Has(second); }

private:
    void Update(Proxy& proxy);
    void Rebind(Proxy& proxy);
    void Place(Proxy& proxy);
    void TakeOut(Proxy& proxy);
    void SeekPairs(Proxy& proxy);

    /// The colliders of one layer, solid or trigger, in two trees: those that stay where they were put, and those
    /// that move. A search looks only where what it wants can be, and a collider looks for neighbours only among
    /// the layers that it may meet.
    struct Shelf {
        BoxTree still{/*mostlyStill=*/true};
        BoxTree mobile;
    };
    Shelf& ShelfOf(const Proxy& proxy);
    template <typename Visit>
    void ForEachShelf(LayerSet layers, bool triggers, Visit&& visit) const;

    std::array<Shelf, kLayerCount> solids_;
    std::array<Shelf, kLayerCount> triggers_;
    std::vector<ProxyPtr> changed_;
    std::vector<ProxyPtr> seeking_;
    std::array<LayerSet, kLayerCount> ignoredLayers_;
    int lastSerial_ = 0;
    bool reshapesPending_ = false;
};

}  // namespace kiramo::Physics::detail
