#include "world/events/riding_club.h"

#include "platform/character/rideable_object.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

void RidingClubManager::OnWake() {
    Instance = *this;
}

void RidingClubManager::OnDestroy() {
    if (Instance.Get() == this) Instance = nullptr;
}

Ref<RideableObject> RidingClubManager::SearchHorse() const {
    for (const Ref<SceneObject>& horse : HorseS) {
        if (!horse) continue;
        if (const Ref<RideableObject> rideable = horse->Get<RideableObject>(); rideable && !rideable->isRiding)
            return rideable;
    }
    return {};
}

}  // namespace kiramo
