/*
 * Registers the waking dialog as `Instance`, then hides its object.
 */
#include "core/flow/canvas_play_video_ad.h"

#include "platform/scene/scene_object.h"

namespace kiramo {

void CanvasPlayVideoAd::OnWake() {
    Instance = this;
    Object().SetActive(false);
}

}  // namespace kiramo
