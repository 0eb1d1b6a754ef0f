#include "charamake/spring_manager.h"
#include "charamake/yuremono/yure_manager.h"
#include "core/hub/system_manager.h"

namespace kiramo {

void SystemManager::HairPhysicsONOFF(bool b) {
    if (b) {
        for (const Ref<Yuremono::YureManager>& manager : *YureManagers)
            if (manager) manager->SetEnabled(true);
        for (const Ref<SpringManager>& manager : *SpringManagers)
            if (manager) manager->SetEnabled(true);
        return;
    }
    // One with a bone gone is left as it is: it cannot be put back at rest whole.
    for (const Ref<Yuremono::YureManager>& manager : *YureManagers)
        if (manager && manager->CheckDisable()) manager->StopYure();
    for (const Ref<SpringManager>& manager : *SpringManagers)
        if (manager && manager->CheckDisable()) manager->StopYure();
}

}  // namespace kiramo
