#include "vehicles/segway/segway_start_trigger.h"

#include "platform/physics/physics_body.h"
#include "platform/scene/scene_object.h"
#include "world/minigames/syogaibutu_manager.h"

namespace kiramo {

bool SegwayStartTrigger::IsPlayer(const Collider& other) {
    if (other.Object().tag == "Player") return true;
    const Ref<PhysicsBody> body = other.Body();
    return body && body->Object().tag == "Player";
}

void SegwayStartTrigger::OnTriggerEnter(const Collider& other) {
    // Only the player: the start places the player at the course, wherever the one who came in was.
    if (!IsPlayer(other)) return;
    if (const Ref<SyogaibutuManager> course = SyogaibutuManager::Instance) course->GameStart();
}

}  // namespace kiramo
