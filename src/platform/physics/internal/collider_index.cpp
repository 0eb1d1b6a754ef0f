/*
 * Sorts colliders into box trees by layer, by solid or trigger, and by still or mobile, and finds
 * which of them have newly come near each other. Changes are only noted as they happen; CatchUp
 * then measures each changed collider once, moves its proxy to the right tree and queues it if it
 * needs new neighbours. FindNewPairs catches up first, then empties that queue by searching around
 * each proxy. Search and ForEachMobile do not catch up, so they see the trees as the last CatchUp
 * left them.
 */
#include "platform/physics/internal/collider_index.h"

#include "platform/physics/internal/body_state.h"

namespace kiramo::Physics::detail {

namespace {
constexpr double kMoreThanAnyGap = 1e4;
constexpr double kJustEnoughToWake = 1e-3;
/// A mobile collider looks for new neighbours once it has moved this far, plus a share of its own size.
constexpr float kRoomMetres = 0.3f;
constexpr float kRoomPerSize = 0.05f;

bool Holds(const Box& outer, const Box& inner) {
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

// Makes the proxy seem to have moved very far and forgets the range it was last paired in, so that
// FindNewPairs no longer passes over neighbours it has shown before.
void QuestionAllPairs(Proxy& proxy) {
    proxy.travel += kMoreThanAnyGap;
    proxy.pairedInRange = {};
}

// A body that has left play has no PhysicsBody behind it any more, so InPlay must be asked before
// Body().
void WeighAgain(const Proxy& proxy) {
    if (proxy.body && proxy.body->InPlay()) proxy.body->Body().ResetInertia();
}
}  // namespace

// Nothing is measured or placed yet: the note makes the next CatchUp bind the body, build the
// volume and insert the proxy.
void ColliderIndex::Add(Collider& collider) {
    Proxy& proxy = *(*collider.proxy_ = std::make_shared<Proxy>());
    proxy.collider = &collider;
    proxy.serial = ++lastSerial_;
    Note(collider, Refiltered);
}

void ColliderIndex::Remove(Collider& collider) {
    const ProxyPtr proxy = std::move(*collider.proxy_);
    TakeOut(*proxy);
    WeighAgain(*proxy);
    // The lists of changed and seeking proxies may still share this one; the null collider makes
    // CatchUp skip it.
    proxy->collider = nullptr;
    QuestionAllPairs(*proxy);
}

void ColliderIndex::Note(const Collider& collider, Change change) {
    const ProxyPtr& proxy = *collider.proxy_;
    if (!proxy) return;
    // Queued by its first change only; later ones just add their bits until Update clears them.
    if (proxy->changes == 0) changed_.push_back(proxy);
    proxy->changes |= change;
    if (change & (Reshaped | Refiltered)) reshapesPending_ = true;
}

void ColliderIndex::NoteAllBelow(const SceneObject& object, Change change) {
    for (const Ref<Collider>& collider : object.GetAllInChildren<Collider>()) Note(*collider, change);
}

// Goes by the collider's present layer and kind, which may no longer be where the proxy lies;
// TakeOut therefore relies on proxy.tree.
ColliderIndex::Shelf& ColliderIndex::ShelfOf(const Proxy& proxy) {
    const Collider& collider = *proxy.collider;
    return (collider.IsTrigger() ? triggers_ : solids_).at(collider.Object().Layer());
}

template <typename Visit>
void ColliderIndex::ForEachShelf(LayerSet layers, bool triggers, Visit&& visit) const {
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (!layers.Has(layer)) continue;
        visit(solids_[layer]);
        if (triggers) visit(triggers_[layer]);
    }
}

void ColliderIndex::CatchUp() {
    reshapesPending_ = false;
    if (changed_.empty()) return;
    for (const ProxyPtr& proxy : changed_)
        if (proxy->collider) Update(*proxy);
    changed_.clear();
    for (std::array<Shelf, kLayerCount>* shelves : {&solids_, &triggers_})
        for (Shelf& shelf : *shelves) {
            shelf.still.Rebalance();
            shelf.mobile.Rebalance();
        }
}

void ColliderIndex::Update(Proxy& proxy) {
    Collider& collider = *proxy.collider;
    // Comes before the changes are taken, since Rebind may add Reshaped to them.
    if (proxy.changes & Refiltered) Rebind(proxy);
    const std::uint8_t changes = std::exchange(proxy.changes, 0);
    if (changes & Reshaped) WeighAgain(proxy);

    const bool asBox = collider.IsTrigger() || proxy.IsDynamic();
    Volume volume(collider, asBox ? Volume::MeshAs::Box : Volume::MeshAs::Triangles);
    const bool comparable = volume.Exists() && proxy.volume.Exists();
    const float travel = comparable ? volume.TravelSince(proxy.volume) : 0;
    proxy.volume = std::move(volume);
    proxy.travel += travel;
    if (changes & Resurfaced) proxy.travel += kJustEnoughToWake;

    // What is put in its place right after it is made has not moved in play.
    if ((changes & Moved) && travel > 0 && proxy.pairedOnLayer >= 0) *collider.hasMovedInPlay_ = true;
    const bool wasMobile = std::exchange(proxy.mobile, proxy.body || *collider.hasMovedInPlay_);

    // Moving alone does not get here: it adds its travel, and seeks new pairs only if Place has to
    // insert the proxy again.
    if (!comparable || proxy.mobile != wasMobile || (changes & (Reshaped | Refiltered))) QuestionAllPairs(proxy);
    if (changes & (Relayered | Reshaped | Refiltered)) SeekPairs(proxy);
    Place(proxy);
}

void ColliderIndex::Rebind(Proxy& proxy) {
    const Ref<PhysicsBody> body = proxy.collider->Body();
    std::shared_ptr<BodyState> state = body ? BodyState::Of(*body) : nullptr;
    if (state == proxy.body) return;
    // The old body is weighed again here, before it is let go; the new one follows in Update,
    // through Reshaped.
    WeighAgain(proxy);
    proxy.body = std::move(state);
    proxy.changes |= Reshaped;
}

void ColliderIndex::Place(Proxy& proxy) {
    if (!proxy.volume.Exists()) return TakeOut(proxy);
    Shelf& shelf = ShelfOf(proxy);
    BoxTree& tree = proxy.mobile ? shelf.mobile : shelf.still;
    const Box bounds = Widened(proxy.volume.Bounds(), kContactMargin);
    // While the bounds stay within the roomier box in the tree, a move costs no change to the tree
    // and no search.
    if (proxy.tree == &tree && Holds(proxy.range, bounds)) return;

    TakeOut(proxy);
    const Vec3 size = bounds.Size();
    // The shortest side sets the room, so a long thin collider does not claim a huge box. A mobile
    // one whose shortest side is 2 m gets 0.3 + 0.05 * 2 = 0.4 m on every side.
    proxy.range = Widened(bounds, proxy.mobile ? kRoomMetres + kRoomPerSize * std::min({size.x, size.y, size.z}) : 0);
    proxy.tree = &tree;
    proxy.leaf = tree.Insert(proxy.range, proxy);
    SeekPairs(proxy);
}

void ColliderIndex::TakeOut(Proxy& proxy) {
    if (proxy.leaf) std::exchange(proxy.tree, nullptr)->Remove(std::exchange(proxy.leaf, nullptr));
}

void ColliderIndex::SeekPairs(Proxy& proxy) {
    if (!std::exchange(proxy.seeksPairs, true)) seeking_.push_back(proxy.shared_from_this());
}

// Finds candidates only: the boxes in the trees are wider than the colliders. `visit` must not
// change the trees.
void ColliderIndex::Search(const Box& box, const Vec3& motion, LayerSet layers, bool triggers,
                           const std::function<void(Proxy&)>& visit) const {
    const BoxSearch search(box, motion);
    ForEachShelf(layers, triggers, [&](const Shelf& shelf) {
        shelf.still.Search(search, visit);
        shelf.mobile.Search(search, visit);
    });
}

void ColliderIndex::ForEachMobile(const std::function<void(Proxy&)>& visit, bool triggers) const {
    ForEachShelf(LayerSet::All(), triggers, [&](const Shelf& shelf) { shelf.mobile.ForEach(visit); });
}

// `visit` must not queue further proxies, as that would alter the list being walked.
void ColliderIndex::FindNewPairs(const std::function<void(Proxy&, Proxy&)>& visit) {
    CatchUp();
    for (const ProxyPtr& proxy : seeking_) {
        if (!proxy->InWorld()) continue;
        // Compared here, so that a layer that is swapped and put back between two steps disturbs nothing.
        const int layer = proxy->collider->Object().Layer();
        if (std::exchange(proxy->pairedOnLayer, layer) != layer) QuestionAllPairs(*proxy);

        const auto meet = [&](Proxy& other) {
            // Skips pairs whose ranges already overlapped when they were last paired. Two new
            // neighbours that both seek are shown twice, once from each side, and a new proxy may
            // meet itself, which MayMeet turns down.
            if (!proxy->pairedInRange.Overlaps(other.pairedInRange)) visit(*proxy, other);
        };
        // A trigger that lets scenery pass need not look among the still solids at all.
        const bool seesStillSolids =
            proxy->mobile && !(proxy->collider->IsTrigger() && proxy->collider->IgnoresScenery());
        const BoxSearch around(proxy->range, {});
        ForEachShelf(LayerSet::AllBut(ignoredLayers_.at(layer)), true, [&](const Shelf& shelf) {
            shelf.mobile.Search(around, meet);
            // The visitor is not told which kind of shelf it gets, so the address tells: solids
            // lie within solids_. A still proxy searches no still tree, so two still colliders are
            // never paired.
            const bool solids = &shelf >= solids_.data() && &shelf < solids_.data() + solids_.size();
            if (solids ? seesStillSolids : proxy->mobile) shelf.still.Search(around, meet);
        });
    }
    for (const ProxyPtr& proxy : seeking_) {
        proxy->seeksPairs = false;
        proxy->pairedInRange = proxy->range;
    }
    seeking_.clear();
}

// Two colliders without a body both have a null one, which must not count as sharing a body; hence
// the test of a.body first.
bool ColliderIndex::MayMeet(const Proxy& a, const Proxy& b) const {
    return a.InWorld() && b.InWorld() && &a != &b && (!a.body || a.body != b.body) &&
           !AreLayersIgnored(a.collider->Object().Layer(), b.collider->Object().Layer()) &&
           !a.collider->Ignores(*b.collider);
}

void ColliderIndex::IgnoreLayers(int first, int second, bool ignore) {
    LayerSet &ofFirst = ignoredLayers_.at(first), &ofSecond = ignoredLayers_.at(second);
    if (ofFirst.Has(second) == ignore) return;
    ofFirst = ignore ? ofFirst.With({second}) : ofFirst.Without({second});
    ofSecond = ignore ? ofSecond.With({first}) : ofSecond.Without({first});

    // Noting the mobile ones is enough, since every pair that FindNewPairs shows has at least one.
    // Refiltered makes them question their old pairs and seek afresh at the next CatchUp.
    ForEachMobile([&](const Proxy& proxy) {
        const int layer = proxy.collider->Object().Layer();
        if (layer == first || layer == second) Note(*proxy.collider, Refiltered);
    });
}

}  // namespace kiramo::Physics::detail
