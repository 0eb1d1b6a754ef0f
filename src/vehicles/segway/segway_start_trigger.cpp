#include "vehicles/segway/segway_start_trigger.h"

#include "world/minigames/syogaibutu_manager.h"

namespace kiramo {

void SegwayStartTrigger::OnTriggerEnter(const Collider& /*other*/) {
    if (const Ref<SyogaibutuManager> course = SyogaibutuManager::Instance) course->GameStart();
}

}  // namespace kiramo
