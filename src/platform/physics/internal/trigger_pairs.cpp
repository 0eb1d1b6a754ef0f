/*
 * Keeps a list of trigger pairs and reports Enter, Stay and Exit for them. Consider adds a pair
 * once; Update then leaves a pair untested until the travel of its two exceeds the sum that Test
 * last set as due. Test also decides whether the pair stays in the list.
 */
#include "platform/physics/internal/trigger_pairs.h"

#include "platform/scene/internal/handlers.h"

namespace kiramo::Physics::detail {

namespace {
/// How far around a trigger a mesh is searched. Further means slower tests, but fewer.
constexpr float kMeshHorizonMetres = 0.5f;
constexpr float kLongestTrustedGap = 100;

bool IsSolidScenery(const Proxy& proxy) {
    return !proxy.body && !proxy.collider->IsTrigger();
}

/// Whether either is a trigger that lets the other pass unnoticed as scenery.
bool PassesUnnoticed(const Proxy& a, const Proxy& b) {
    return (a.collider->IgnoresScenery() && IsSolidScenery(b)) || (b.collider->IgnoresScenery() && IsSolidScenery(a));
}
}  // namespace

void TriggerPairs::Consider(Proxy& a, Proxy& b) {
    if (Qualify(a, b) && keys_.insert(PairKey(a, b)).second)
        pairs_.push_back({a.shared_from_this(), b.shared_from_this()});
}

bool TriggerPairs::Qualify(const Proxy& a, const Proxy& b) const {
    return index_.MayMeet(a, b) && (a.collider->IsTrigger() || b.collider->IsTrigger()) && !PassesUnnoticed(a, b);
}

void TriggerPairs::Update(Reports& reports) {
    for (std::size_t i = 0; i < pairs_.size();) {
        Pair& pair = pairs_[i];
        const bool wasInside = pair.inside;
        // The last pair takes the place of a dropped one and `i` stays put, so that pair is
        // handled in this same pass. The key goes too, so that Consider can add the two again.
        if (pair.a->travel + pair.b->travel > pair.dueAtTravel && !Test(pair, reports)) {
            keys_.erase(PairKey(*pair.a, *pair.b));
            std::swap(pair, pairs_.back());
            pairs_.pop_back();
            continue;
        }
        // Asking for both keeps Stay out of the step that reports Enter.
        if (wasInside && pair.inside && HearsStay(pair)) reports.AddTrigger(Reports::Phase::Stay, pair.a, pair.b);
        ++i;
    }
}

bool TriggerPairs::HearsStay(Pair& pair) {
    // What each proxy remembers of what it hears holds for the same version and the same body, and so does this.
    const std::uint64_t version = HandlersVersion();
    const BodyState *bodyA = pair.a->body.get(), *bodyB = pair.b->body.get();
    if (!pair.staysAsked || pair.staysAskedInVersion != version || pair.staysAskedOfBodyA != bodyA ||
        pair.staysAskedOfBodyB != bodyB) {
        pair.staysAsked = true;
        pair.staysHeard = pair.a->Hears(Callback::TriggerStay) || pair.b->Hears(Callback::TriggerStay);
        pair.staysAskedInVersion = version;
        pair.staysAskedOfBodyA = bodyA;
        pair.staysAskedOfBodyB = bodyB;
    }
    return pair.staysHeard;
}

bool TriggerPairs::Test(Pair& pair, Reports& reports) const {
    const Proxy &a = *pair.a, &b = *pair.b;
    if (!Qualify(a, b)) return false;

    const bool inRange = a.range.Overlaps(b.range);
    const auto [trigger, other] = a.collider->IsTrigger() ? std::tie(a, b) : std::tie(b, a);
    // Out of range counts as a wide gap, so a pair that was inside reports its Exit before it is
    // dropped.
    const float gap = inRange ? other.volume.Gap(trigger.volume.Outline(), kMeshHorizonMetres) : kLongestTrustedGap;
    // With travels 3 and 4 and a gap of 0.2, the next test comes once their sum passes 7.2. An
    // overlap of -0.2 waits as long, since it takes that much to leave.
    pair.dueAtTravel = a.travel + b.travel + std::min(std::abs(gap), kLongestTrustedGap);
    if (const bool inside = gap <= 0; std::exchange(pair.inside, inside) != inside)
        reports.AddTrigger(inside ? Reports::Phase::Enter : Reports::Phase::Exit, pair.a, pair.b);
    return inRange;
}

}  // namespace kiramo::Physics::detail
