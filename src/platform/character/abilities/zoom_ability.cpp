/*
 * Starting and stopping each send the main camera a state name; in between, each physics step
 * looks for the gun again and, once it is gone, asks the mover to stop the ability, which leads to
 * Stopped.
 */
#include "platform/character/abilities/zoom_ability.h"

#include "platform/character/character_mover.h"
#include "platform/character/follow_camera.h"
#include "platform/character/weapons/gun.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

bool ZoomAbility::CanStart() {
    return bool(EquippedGun(Object()));
}

void ZoomAbility::ChangeCamera(const std::string& state) const {
    const Ref<SceneObject> camera = FindByTag("MainCamera");
    const Ref<FollowCamera> follow = camera ? camera->Get<FollowCamera>() : Ref<FollowCamera>{};
    // A main camera that follows another body keeps its state.
    if (follow && follow->Character().Get() == &Object()) follow->ChangeState(state);
}

void ZoomAbility::Started() {
    ChangeCamera(zoomState);
}

void ZoomAbility::Stopped() {
    ChangeCamera(defaultState);
}

bool ZoomAbility::MoveStep() {
    if (!EquippedGun(Object())) Mover().TryStopAbility(*this);
    return true;
}

}  // namespace kiramo
