/*
 * Registers the waking dialog as `Instance` and hides it if so set.
 */
#include "core/flow/canvas_ads_unlock_manager.h"

#include "platform/scene/scene_object.h"

namespace kiramo {

void CanvasAdsUnlockManager::OnWake() {
    Instance = this;
    if (UnActiveOnStart) Object().SetActive(false);
}

}  // namespace kiramo
