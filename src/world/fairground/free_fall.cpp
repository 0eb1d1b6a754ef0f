/*
 * Turns the integer events of a ride clip into action at the boarding platform and on the seats.
 * Both listening components do so on their own object from waking on, and each handler reads 1 as
 * on.
 */
#include "world/fairground/free_fall.h"

#include "characters/controller/seats.h"
#include "platform/animation/animation_player.h"
#include "platform/scene/events.h"
#include "platform/scene/scene_object.h"
#include "vehicles/cars/car_attack.h"

namespace kiramo {

namespace {
/// Raised by the tower's ride clip.
constexpr Event<int> kOnAttackSwitch{"AttackSwitch"}, kOnNoribaClose{"NoribaClose"}, kOnRideHold{"RideHold"};
}  // namespace

void YuenchiFreeFallNoribaMove::OnWake() {
    // Inactive children are searched too, so a hit component that starts switched off is still
    // found.
    if (!m_CarAttack) m_CarAttack = Object().GetInChildren<CarAttack>(Search::IncludeInactive);
    Listen(Object(), kOnAttackSwitch, *this, [this](int on) { AttackSwitch(on); });
    Listen(Object(), kOnNoribaClose, *this, [this](int on) { NoribaClose(on); });
}

void YuenchiFreeFallNoribaMove::AttackSwitch(int bl) {
    if (m_CarAttack) m_CarAttack->AttackSwitch(bl == 1, bl == 1);
}

void YuenchiFreeFallNoribaMove::NoribaClose(int bl) {
    if (!NoribaA || (bl != 0 && bl != 1)) return;
    NoribaA->SetBool("ON", bl == 1);
}

void RideSeatHold::OnWake() {
    Listen(Object(), kOnRideHold, *this, [this](int on) { Hold(on); });
}

void RideSeatHold::Hold(int on) {
    // Any value but 1 unlocks the seats.
    for (const Ref<SitObject>& seat : seats)
        if (seat) seat->StandLocked = on == 1;
}

}  // namespace kiramo
