/*
 * Publishes the carrier as the shared instance and keeps its object across scenes.
 */
#include "charamake/chara_make_tpc_manager.h"

#include "platform/scene/scene_object.h"

namespace kiramo {

void CharaMakeTPCManager::OnWake() {
    Instance = Ref<CharaMakeTPCManager>(*this);
    Characters = {};
    KeepAcrossScenes(Object());
}

}  // namespace kiramo
