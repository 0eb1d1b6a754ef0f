/*
 * Passes events on to SystemManager: entering a trigger switches the fog, and Play asks for a
 * piece of music.
 */
#include "world/props/environment_props.h"

#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"
#include "platform/system/log.h"
#include "platform/vehicle/car_input.h"

namespace kiramo {

void FogTrigger::OnTriggerEnter(const Collider& other) {
    SceneObject& entering = other.Object();
    // A car counts only with the player at its wheel.
    if (entering.tag == "Car")
        if (const Ref<CarInput> input = entering.GetInParents<CarInput>(); !input || !input->IsEnabled()) {
            Log::Info("other" + entering.name + " null ");
            return;
        }
    // The car test above has already run, so what passes here is a solid collider, tagged as the
    // player or as a car whose CarInput is enabled.
    if ((entering.tag != "Player" && entering.tag != "Car") || other.IsTrigger()) return;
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
