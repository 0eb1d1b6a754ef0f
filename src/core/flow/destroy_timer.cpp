/*
 * Starts one countdown on the first frame, at whose end the object goes if still enabled.
 */
#include "core/flow/destroy_timer.h"

#include "platform/scene/scene_object.h"

namespace kiramo {

void DestroyTimer::OnFirstFrame() {
    CallLater("DestroyInvoke", dtime, [this] { DestroyInvoke(); });
}

void DestroyTimer::DestroyInvoke() {
    if (IsEnabled()) Destroy(Ref<SceneObject>(Object()));
}

}  // namespace kiramo
