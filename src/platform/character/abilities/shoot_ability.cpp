/*
 * Fires within Started and asks to stop at the next MoveStep, so each start makes one call to Fire
 * and the pace is left to the gun.
 */
#include "platform/character/abilities/shoot_ability.h"

#include "platform/character/abilities/aim_ability.h"
#include "platform/character/abilities/reload_ability.h"
#include "platform/character/character_mover.h"
#include "platform/character/weapons/gun.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

bool ShootAbility::CanStart() {
    return EquippedGun(Object()) && Mover().AllowsItems();
}

void ShootAbility::Started() {
    const Ref<Gun> gun = EquippedGun(Object());
    const Ref<AimAbility> aim = Object().Get<AimAbility>();
    const Transform& body = GetTransform();
    // The aim point is used even while the AimAbility is not active, unlike in ThrowAbility.
    // Without that ability the target lies straight ahead of the muzzle, at the gun's full range.
    gun->Fire(aim ? aim->AimPoint() : gun->MuzzlePosition() + body.Forward() * gun->range);
    // An empty magazine reloads by itself: show it.
    if (const Ref<ReloadAbility> reload = Object().Get<ReloadAbility>(); reload && gun->IsReloading())
        Mover().TryStartAbility(*reload);
}

bool ShootAbility::MoveStep() {
    Mover().TryStopAbility(*this);
    return true;
}

}  // namespace kiramo
