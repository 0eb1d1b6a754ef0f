/*
 * Watches pairs of solid colliders from when they come into range until they part. Consider adds a
 * pair, Update finds its touches again when either side has travelled and drops it once it is not
 * worth watching, and Report weighs the touches against what was last told to choose between
 * enter, stay and exit. The solver has to run between Update and Report: it writes its impulses
 * into the touches, where the next Update finds them as a starting point.
 */
#include "platform/physics/internal/solid_pairs.h"

#include "platform/physics/internal/body_state.h"

namespace kiramo::Physics::detail {

namespace {
constexpr float kTouchingMetres = 0.002f;
/// A touch that lies this near one of the last step's starts from its impulse, which steadies stacks.
constexpr float kSameTouchMetres = 0.03f;

void WakeSleepers(const SolidPair& pair) {
    for (const Proxy* proxy : {pair.mover.get(), pair.other.get()})
        if (proxy->body && proxy->body->IsAsleep()) proxy->body->WakeUp();
}

/// A kinematic body goes wherever the body above it goes: that one could never get out of its way.
bool IsRiderOf(const Proxy& rider, const Proxy& carrier) {
    return rider.body && !rider.IsDynamic() && carrier.IsDynamic() &&
           rider.body->Body().Object().IsWithin(carrier.body->Body().Object());
}

void FindTouchesAgain(SolidPair& pair) {
    // Keeps the side that can be pushed as the mover if only one can be; the seams below are
    // grouped by mover.
    if (!pair.mover->IsDynamic() && pair.other->IsDynamic()) std::swap(pair.mover, pair.other);
    std::vector<Touch> before =
        std::exchange(pair.touches, FindTouches(pair.mover->volume.Outline(), pair.other->volume));
    for (Touch& touch : pair.touches) {
        const auto same = std::ranges::find_if(before, [&](const Touch& old) {
            return old.impulse > 0 && glm::distance(old.point, touch.point) < kSameTouchMetres;
        });
        // Taking the impulse leaves 0 behind, so an old touch serves one new touch at most. If two
        // new ones lie near an old one of 4, the first gets 4 and the second must look elsewhere.
        if (same != before.end()) touch.impulse = std::exchange(same->impulse, 0);
    }
    // The old touches count too: a sleeper must wake when what it lay on has gone.
    if (!before.empty() || !pair.touches.empty()) WakeSleepers(pair);
}

void SmoothSeamsOfEachMover(std::vector<SolidPair*> pairs) {
    // Brings the pairs of one mover side by side, so that its touches on several colliders are
    // smoothed together.
    std::ranges::stable_sort(pairs, {}, [](const SolidPair* pair) { return pair->mover->serial; });
    std::vector<Touch*> touches;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        for (Touch& touch : pairs[i]->touches) touches.push_back(&touch);
        if (i + 1 < pairs.size() && pairs[i + 1]->mover == pairs[i]->mover) continue;
        SmoothSeams(touches);
        touches.clear();
    }
}

std::vector<ContactPoint> DeepestFirst(std::vector<Touch> touches) {
    // Overlaps have negative distances, so rising order puts the deepest first.
    std::ranges::stable_sort(touches, {}, &Touch::distance);
    std::vector<ContactPoint> points;
    for (const Touch& touch : touches) points.push_back({touch.point, touch.normal});
    return points;
}
}  // namespace

void SolidPairs::Consider(Proxy& a, Proxy& b) {
    if (!CanCollide(a, b)) return;
    const auto [first, second] = a.serial < b.serial ? std::tie(a, b) : std::tie(b, a);
    // Leaves a pair that is already watched as it is, with its touches and impulses.
    pairs_.try_emplace(PairKey(a, b), SolidPair{first.shared_from_this(), second.shared_from_this()});
}

bool SolidPairs::CanCollide(const Proxy& a, const Proxy& b) const {
    return AreSolidToEachOther(a, b) && (a.IsDynamic() || b.IsDynamic());
}

bool SolidPairs::AreSolidToEachOther(const Proxy& a, const Proxy& b) const {
    if (!a.InWorld() || !b.InWorld() || a.collider->IsTrigger() || b.collider->IsTrigger()) return false;
    if (a.body && b.body && (a.body->IsJointedTo(*b.body) || IsRiderOf(a, b) || IsRiderOf(b, a))) return false;
    return index_.MayMeet(a, b);
}

bool SolidPairs::IsWorthWatching(const SolidPair& pair) const {
    // A collision that has begun is seen through to its exit, even if the body is made kinematic meanwhile.
    if (pair.colliding) return AreSolidToEachOther(*pair.mover, *pair.other);
    return pair.mover->range.Overlaps(pair.other->range) && CanCollide(*pair.mover, *pair.other);
}

void SolidPairs::Update() {
    touching_.clear();
    std::vector<SolidPair*> withSeams;
    for (auto entry = pairs_.begin(); entry != pairs_.end();) {
        SolidPair& pair = entry->second;
        const double travel = pair.mover->travel + pair.other->travel;
        // A new pair holds -1, which differs from the 0 of two proxies that have not travelled, so
        // it gets its first test. If the sum is unchanged, the old touches stand.
        if (std::exchange(pair.testedAtTravel, travel) != travel) {
            if (!IsWorthWatching(pair)) {
                if (!pair.touches.empty()) WakeSleepers(pair);
                entry = pairs_.erase(entry);
                continue;
            }
            FindTouchesAgain(pair);
            if (!pair.touches.empty() && !pair.other->IsDynamic()) withSeams.push_back(&pair);
        }
        if (!pair.touches.empty()) touching_.push_back(&pair);
        ++entry;
    }
    SmoothSeamsOfEachMover(std::move(withSeams));
}

void SolidPairs::Report(Reports& reports) {
    const auto isReal = [](const Touch& touch) { return touch.impulse > 0 || touch.distance <= kTouchingMetres; };
    for (auto& [key, pair] : pairs_) {
        const bool before = pair.colliding;
        // Beginning takes a real touch, but going on takes only some touch. One at 0.01 m without
        // impulse does not begin a collision, yet keeps one going, so small gaps do not make it
        // flicker.
        pair.colliding = before ? !pair.touches.empty() : std::ranges::any_of(pair.touches, isReal);
        if (!before && !pair.colliding) continue;

        using enum Reports::Phase;
        const Reports::Phase phase = !before ? Enter : pair.colliding ? Stay : Exit;
        if (Reports::IsCollisionHeard(phase, *pair.mover, *pair.other))
            reports.AddCollision(phase, pair.mover, pair.other, pair.relativeVelocity, DeepestFirst(pair.touches));
    }
}

}  // namespace kiramo::Physics::detail
