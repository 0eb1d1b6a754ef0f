/*
 * Hands a seat or a bed to the player's own sitting or sleeping component on entry and takes it
 * back on exit. That component holds the offer, and its being active is what keeps an exit from
 * withdrawing it.
 */
#include "world/actions/seat_triggers.h"

#include <string>

#include "characters/controller/seats.h"
#include "characters/controller/sit.h"
#include "characters/controller/sleep.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
/// The player's own body, and not a stand-in.
bool IsPlayersBody(const Collider& other) {
    // "Dummy" counts anywhere in the name, in just this case.
    return !other.IsTrigger() && other.Object().tag == "Player" &&
           other.Object().name.find("Dummy") == std::string::npos;
}
}  // namespace

void SitTrigger::OnTriggerEnter(const Collider& other) {
    if (!IsPlayersBody(other) || !Sitobj) return;
    // The setting is kept on the seat, so where several triggers share one, the last entered
    // decides.
    Sitobj->SitEventInstantON = SitEventInstant;
    if (const Ref<Sit> sit = other.Object().Get<Sit>()) sit->SetSitObject(*Sitobj);
}

void SitTrigger::OnTriggerExit(const Collider& other) {
    if (!IsPlayersBody(other)) return;
    const Ref<Sit> sit = other.Object().Get<Sit>();
    // A player who sits still needs the seat, so both the offer and the seat's instant event stay
    // as they are.
    if (!sit || sit->IsActive()) return;
    sit->SetSitObject(nullptr);
    if (Sitobj) Sitobj->SitEventInstantON = false;
}

void SleepTrigger::OnWake() {
    // A bed set in the scene comes before the one on this object.
    if (!m_SleepObject) m_SleepObject = Object().Get<SleepObject>();
}

void SleepTrigger::OnTriggerEnter(const Collider& other) {
    if (!IsPlayersBody(other) || !m_SleepObject) return;
    if (const Ref<Sleep> sleep = other.Object().Get<Sleep>()) sleep->SetSleepObject(*m_SleepObject);
}

void SleepTrigger::OnTriggerExit(const Collider& other) {
    if (!IsPlayersBody(other)) return;
    if (const Ref<Sleep> sleep = other.Object().Get<Sleep>(); sleep && !sleep->IsActive())
        sleep->SetSleepObject(nullptr);
}

}  // namespace kiramo
