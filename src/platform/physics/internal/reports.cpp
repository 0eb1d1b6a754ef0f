/*
 * Gathers the contacts of a step, then tells both sides of each in a fixed order. A report shares
 * ownership of its two proxies, so delivery can still see whether an earlier callback has switched
 * one of the colliders off. Triggers that nobody hears are dropped on being added, while for
 * collisions the caller asks first and so need not build points for nothing.
 */
#include "platform/physics/internal/reports.h"

#include <tuple>

#include "platform/physics/physics_body.h"

namespace kiramo::Physics::detail {

namespace {
// Each in the order of Phase.
constexpr Callback kTriggerCallbacks[] = {Callback::TriggerExit, Callback::TriggerEnter, Callback::TriggerStay};
constexpr Callback kCollisionCallbacks[] = {Callback::CollisionExit, Callback::CollisionEnter, Callback::CollisionStay};

void Call(Component& component, Callback callback, const Contact& contact) {
    switch (callback) {
        case Callback::TriggerEnter: return component.OnTriggerEnter(*contact.other);
        case Callback::TriggerStay: return component.OnTriggerStay(*contact.other);
        case Callback::TriggerExit: return component.OnTriggerExit(*contact.other);
        case Callback::CollisionEnter: return component.OnCollisionEnter(contact);
        case Callback::CollisionStay: return component.OnCollisionStay(contact);
        default: return component.OnCollisionExit(contact);
    }
}

void TellOwnSide(Callback callback, const Contact& contact) {
    const auto tell = [&](SceneObject& object) {
        // Asked just before each delivery, since what the collider's object does on hearing may
        // switch the body's object off.
        if (object.IsActive()) object.Deliver(callback, [&](Component& each) { Call(each, callback, contact); });
    };
    SceneObject& object = contact.own->Object();
    const Ref<PhysicsBody> body = contact.own->Body();
    tell(object);
    // A collider that sits on the body's own object has been told already and must not hear twice.
    if (body && &body->Object() != &object && contact.own->TellsBody()) tell(body->Object());
}

// Points stay where they are; only directions flip, so a second call restores the contact.
void TurnAround(Contact& contact) {
    std::swap(contact.own, contact.other);
    contact.relativeVelocity = -contact.relativeVelocity;
    for (ContactPoint& point : contact.points) point.normal = -point.normal;
}
}  // namespace

bool Reports::IsCollisionHeard(Phase phase, const Proxy& a, const Proxy& b) {
    const Callback callback = kCollisionCallbacks[static_cast<int>(phase)];
    return a.Hears(callback) || b.Hears(callback);
}

void Reports::AddTrigger(Phase phase, const ProxyPtr& a, const ProxyPtr& b) {
    const Callback callback = kTriggerCallbacks[static_cast<int>(phase)];
    if (a->Hears(callback) || b->Hears(callback)) reports_.push_back({phase, true, a, b, {a->collider, b->collider}});
}

void Reports::AddCollision(Phase phase, const ProxyPtr& a, const ProxyPtr& b, const Vec3& relativeVelocity,
                           std::vector<ContactPoint> points) {
    reports_.push_back({phase, false, a, b, {a->collider, b->collider, relativeVelocity, std::move(points)}});
}

void Reports::Deliver() {
    // Exits go before enters and enters before stays. Within a phase, collisions go before
    // triggers, and then pairs follow their serials, so the order in which reports were added does
    // not matter.
    std::ranges::sort(reports_, {},
                      [](const Report& r) { return std::tuple(r.phase, r.trigger, PairKey(*r.a, *r.b)); });
    for (auto& [phase, trigger, a, b, contact] : reports_) {
        // Asked once for both sides: a trigger that switches itself off on hearing of a visitor was still entered.
        if (!a->collider || !b->collider) continue;
        const Callback callback = (trigger ? kTriggerCallbacks : kCollisionCallbacks)[static_cast<int>(phase)];
        // Whichever collider was switched on first is told first.
        if (a->serial > b->serial) TurnAround(contact);
        TellOwnSide(callback, contact);
        TurnAround(contact);
        TellOwnSide(callback, contact);
    }
    reports_.clear();
}

}  // namespace kiramo::Physics::detail
