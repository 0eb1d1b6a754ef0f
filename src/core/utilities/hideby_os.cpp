/*
 * Switches its object off on waking if both flags are set.
 */
#include "core/utilities/hideby_os.h"

#include "platform/scene/scene_object.h"

namespace kiramo {

void HidebyOS::OnWake() {
    if (ON && Android) Object().SetActive(false);
}

}  // namespace kiramo
