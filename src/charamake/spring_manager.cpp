/*
 * Ties a model's spring chains to the town's list, and stops them by resting the bones before
 * switching the manager off.
 */
#include "charamake/spring_manager.h"

#include "core/hub/system_manager.h"

namespace kiramo {

void SpringManager::OnFirstFrame() {
    SpringChains::OnFirstFrame();
    SystemManager::SpringManagers->push_back(*this);
}

bool SpringManager::CheckDisable() const {
    for (const Chain& chain : chains)
        for (const Ref<Transform>& bone : chain.bones)
            if (!bone) return false;
    return true;
}

void SpringManager::StopYure() {
    PutBonesAtRest();
    SetEnabled(false);
}

}  // namespace kiramo
