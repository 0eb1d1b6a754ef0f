#include "world/props/environment_props.h"

#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"
#include "platform/system/log.h"

namespace kiramo {

void FogTrigger::OnTriggerEnter(const Collider& other) {
    SceneObject& entering = other.Object();
    if (entering.tag == "Car") {
        // A car counts only with a player at its wheel; no car in the town is driven yet.
        Log::Info("other" + entering.name + " null ");
        return;
    }
    if (entering.tag != "Player" || other.IsTrigger()) return;
    const Ref<SystemManager> hub = SystemManager::Instance;
    if (!hub) return;
    if (FogON)
        hub->NightFog(true);
    else
        hub->FogOFF();
}

void ChangeBgmOnDamage::Play() const {
    if (const Ref<SystemManager> hub = SystemManager::Instance) hub->PlayBGM_FromID(BgmID);
}

}  // namespace kiramo
