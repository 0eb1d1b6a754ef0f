/*
 * Sets the gun reloading and then follows it. The gun holds the progress and is looked up anew in
 * each step, so a gun no longer equipped ends the ability too.
 */
#include "platform/character/abilities/reload_ability.h"

#include "platform/character/character_mover.h"
#include "platform/character/motion_states.h"
#include "platform/character/weapons/gun.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

bool ReloadAbility::CanStart() {
    const Ref<Gun> gun = EquippedGun(Object());
    // A reload already under way may start this as well, which lets ShootAbility show one that the
    // gun began itself.
    return gun && (gun->IsReloading() || gun->CanReload());
}

void ReloadAbility::Started() {
    const Ref<Gun> gun = EquippedGun(Object());
    if (!gun->IsReloading()) gun->StartReload();
}

std::string_view ReloadAbility::StateFor(AnimationLayer layer) const {
    return layer == AnimationLayer::UpperBody ? MotionStates::kReload : std::string_view{};
}

bool ReloadAbility::MoveStep() {
    const Ref<Gun> gun = EquippedGun(Object());
    if (!gun || !gun->IsReloading()) Mover().TryStopAbility(*this);
    return true;
}

}  // namespace kiramo
