#include "platform/physics/internal/fast_movers.h"

#include "platform/physics/internal/body_state.h"
#include "platform/scene/clock.h"

namespace kiramo::Physics::detail {

namespace {
/// A collider is fast when one step takes it further than this share of the way from its surface to its middle.
constexpr float kSafeShare = 0.5f;
/// How far inside it stops. It is swept this much smaller, which also lets it skim what it rests on.
constexpr float kSinkMetres = 0.02f;

float HalfThickness(const Convex& convex) {
    if (const Pill* pill = std::get_if<Pill>(&convex)) return pill->radius;
    const Vec3& half = std::get<Block>(convex).half;
    return std::min({half.x, half.y, half.z});
}

Convex Shrunk(Convex convex) {
    const float by = std::min(kSinkMetres, HalfThickness(convex) * kSafeShare);
    if (Pill* pill = std::get_if<Pill>(&convex))
        pill->radius -= by;
    else
        std::get<Block>(convex).half -= by;
    return convex;
}

Vec3 MotionOf(const Proxy& proxy) {
    return proxy.body ? proxy.body->Body().Velocity() * Clock::kPhysicsStep : Vec3{};
}

bool IsFast(const Proxy& proxy, const Vec3& motion) {
    return glm::length(motion) > HalfThickness(proxy.volume.Outline()) * kSafeShare;
}

/// How far along `motion` it may go, from 0 to 1.
float ClearShare(const Convex& mover, const Vec3& motion, const Volume& other) {
    const float length = glm::length(motion);
    float clear = length;
    if (const auto hit = other.Sweep(Shrunk(mover), motion / length, length)) clear = hit->distance;

    // One that is already tumbling against something is not caught by that, but its middle must still stay outside.
    const Vec3 middle = BoundsOf(mover).Center();
    const float keepOff = HalfThickness(mover) * kSafeShare;
    if (const auto hit = other.Sweep(Pill{middle, middle}, motion / length, clear + keepOff))
        clear = std::max(0.0f, hit->distance - keepOff);
    return clear / length;
}

void HoldBack(const Proxy& mover, const Proxy& other) {
    const Vec3 motion = MotionOf(mover) - MotionOf(other);
    if (!IsFast(mover, motion)) return;
    const float share = ClearShare(mover.volume.Outline(), motion, other.volume);
    for (BodyState* body : {mover.body.get(), other.body.get()})
        if (body) body->stepShare = std::min(body->stepShare, share);
}
}  // namespace

void HoldBackFastMovers(const ColliderIndex& index, const SolidPairs& solids) {
    // The index is caught up within the step, so that a trigger is among the triggers, and those need not be gone
    // through.
    std::vector<const Proxy*> fast;
    index.ForEachMobile(
        [&](const Proxy& proxy) {
            if (proxy.body && !proxy.collider->IsTrigger() && proxy.body->IsAwake() && IsFast(proxy, MotionOf(proxy)))
                fast.push_back(&proxy);
        },
        false);
    for (const Proxy* mover : fast) {
        const auto meet = [&](const Proxy& other) {
            if (solids.CanCollide(*mover, other)) HoldBack(*mover, other);
        };
        index.Search(mover->volume.Bounds(), MotionOf(*mover), LayerSet::All(), true, meet);
        // Two that rush at each other can meet where neither is yet.
        for (const Proxy* other : fast) {
            const float reach = glm::length(MotionOf(*mover) - MotionOf(*other));
            if (Widened(mover->volume.Bounds(), reach).Overlaps(other->volume.Bounds())) meet(*other);
        }
    }
}

}  // namespace kiramo::Physics::detail
