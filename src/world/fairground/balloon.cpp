/*
 * Carries characters along a route of points and keeps the basket shut while it flies. Trigger
 * contacts are counted per rider in hitChara and Hits, which share one slot index. The first
 * contact while pnum is -1 sets it to 0 and books MoveStart, which switches the component on; the
 * physics step then takes pnum through MovePoints and back to -1. The gate needs both pnum and the
 * enabled state, since pnum is already 0 during the wait before lift-off.
 */
#include "world/fairground/balloon.h"

#include "characters/effects/particle_manager.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/render/emitter.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

Ref<SceneObject> YuenchiKikyuMove::RiderOf(const Collider& col) {
    if (col.IsTrigger()) return {};
    const Ref<PhysicsBody> body = col.Body();
    SceneObject& object = body ? body->Object() : col.Object();
    if (object.tag != "Player" && object.tag != "Character 1" && object.tag != "Enemy") return {};
    return object;
}

void YuenchiKikyuMove::OnWake() {
    if (!m_parent) m_parent = GetTransform();
}

int YuenchiKikyuMove::CheckChara(const Collider& col, bool bl) {
    const Ref<SceneObject> rider = RiderOf(col);
    if (!rider) return -1;
    // The rider's own slot is looked for before a free one, so that its further colliders add to
    // one count.
    for (int slot = 0; slot < kSlots; ++slot)
        if (hitChara[slot] == rider) return slot;
    if (!bl) return -1;
    // Slots are taken again once their riders have left the basket; with ten riders aboard, an eleventh is not taken.
    for (int slot = 0; slot < kSlots; ++slot)
        if (!hitChara[slot] || Hits[slot] <= 0) {
            hitChara[slot] = rider;
            Hits[slot] = 0;
            return slot;
        }
    return -1;
}

void YuenchiKikyuMove::OnTriggerEnter(const Collider& other) {
    const int slot = CheckChara(other, true);
    if (slot < 0) return;
    ++Hits[slot];
    hitChara[slot]->SetParent(m_parent->Object());
    // Setting pnum to 0 at once keeps those who step in during the delay from booking a second
    // start.
    if (pnum >= 0) return;
    pnum = 0;
    CallLater("MoveStartInvoke", kStartDelaySeconds, [this] { MoveStart(); });
}

void YuenchiKikyuMove::OnTriggerExit(const Collider& other) {
    const int slot = CheckChara(other, false);
    if (slot < 0) return;
    // The slot still names its rider at zero, so one who steps back in finds it again unless
    // another has taken it.
    if (--Hits[slot] < 1) hitChara[slot]->SetParent(nullptr);
}

void YuenchiKikyuMove::MoveStart() {
    scnt = 0;
    pnum = 0;
    SetEnabled(true);
    const Ref<ParticleManager> effects = ParticleManager::Instance();
    if (!FireTrm || !effects || !effects->Fire) return;
    if (pobj) Destroy(pobj);
    SceneObject& flame = Clone(*effects->Fire, FireTrm->Position(), FireTrm->Rotation(), FireTrm->Object());
    flame.SetActive(true);
    if (const Ref<Emitter> emitter = flame.Get<Emitter>()) emitter->Play();
    pobj = flame;
}

void YuenchiKikyuMove::OnPhysicsStep() {
    if (pnum < 0 || pnum >= static_cast<int>(MovePoints.size()) || !MovePoints[pnum]) return;
    Transform& own = GetTransform();
    const Vec3 target = MovePoints[pnum]->Position();
    own.SetPosition(MoveToward(own.Position(), target, speed * Clock::kPhysicsStep));
    // The balloon moves on every step, but with skipf at 10, ten steps only count and the eleventh
    // tests. Arrived means within the root of 0.05, about 0.22 m.
    if (scnt != skipf) {
        ++scnt;
        return;
    }
    scnt = 0;
    if (LengthSquared(own.Position() - target) >= kArrivedSquared) return;
    if (++pnum < static_cast<int>(MovePoints.size())) return;
    SetEnabled(false);
    pnum = -1;
    if (pobj) Destroy(pobj);
    pobj = nullptr;
}

void BasketGate::OnFrame() {
    if (!balloon || !gate) return;
    // Open while it waits to lift off, so that a friend a step behind still gets in; shut from then until it is down.
    const bool away = balloon->pnum >= 0 && balloon->IsEnabled();
    if (gate->IsActive() != away) gate->SetActive(away);
}

}  // namespace kiramo
