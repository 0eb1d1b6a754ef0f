#include "core/flow/toggle_setting.h"

#include "core/hub/system_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/toggle.h"

namespace kiramo {

void ToggleSetting::OnToggleHairPhysics() {
    SystemManager::HairPhysicsONOFF(Object().Get<Toggle>()->IsOn());
}

}  // namespace kiramo
