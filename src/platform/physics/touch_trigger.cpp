/*
 * Emits a signal when a solid collider whose object carries the wanted tag enters.
 */
#include "platform/physics/touch_trigger.h"

#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

void TouchTrigger::OnTriggerEnter(const Collider& other) {
    if (other.IsTrigger() || other.Object().tag != tag) return;
    entered.Emit();
}

}  // namespace kiramo
