/*
 * Passes the destination to the hub's `Warp` when a solid collider of the hub's own character
 * enters.
 */
#include "world/actions/warp_trigger.h"

#include "core/hub/system_manager.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

void WarpTrigger::OnTriggerEnter(const Collider& other) {
    if (!IsEnabled() || other.IsTrigger() || !WarpPoint) return;
    const Ref<PhysicsBody> body = other.Body();
    // The collider may sit on another object than its physics body, so the body's object is
    // preferred.
    const SceneObject& who = body ? body->Object() : other.Object();
    const Ref<SystemManager> hub = SystemManager::Instance;
    if (who.tag != "Player" || !hub || !hub->m_Character || hub->m_Character.Get() != &who) return;
    hub->Warp(WarpPoint);
}

}  // namespace kiramo
