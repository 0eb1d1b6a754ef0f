/*
 * Chooses a weapon at the press and follows that one until its attack ends. Started keeps it in
 * attacking_, which StateFor, AllowsMovement and MoveStep read, so equipping something else midway
 * does not change the state or the layer.
 */
#include "platform/character/abilities/melee_ability.h"

#include "platform/character/character_mover.h"
#include "platform/character/inventory.h"
#include "platform/character/weapons/melee_weapon.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

Ref<MeleeWeapon> MeleeAbility::CurrentWeapon() const {
    const Ref<Inventory> inventory = Object().Get<Inventory>();
    if (inventory && inventory->Primary()) {
        const Ref<Weapon> equipped = inventory->EquippedWeapon();
        // A primary item that is not a melee weapon gives null here and not the body's own weapon,
        // so a gun in hand keeps this ability from starting.
        return equipped ? Ref<MeleeWeapon>(dynamic_cast<MeleeWeapon*>(equipped.Get())) : Ref<MeleeWeapon>{};
    }
    return weapon;
}

bool MeleeAbility::CanStart() {
    const Ref<MeleeWeapon> current = CurrentWeapon();
    return current && current->CanAttack();
}

void MeleeAbility::Started() {
    attacking_ = CurrentWeapon();
    if (!attacking_ || !attacking_->Attack()) Mover().TryStopAbility(*this, true);
}

std::string_view MeleeAbility::StateFor(AnimationLayer layer) const {
    return attacking_ && layer == attacking_->layer ? std::string_view(attacking_->state) : std::string_view{};
}

bool MeleeAbility::AllowsMovement() const {
    // An attack on the base layer moves the whole body and so rules out walking.
    return !attacking_ || attacking_->layer != AnimationLayer::Base;
}

bool MeleeAbility::MoveStep() {
    if (!attacking_ || !attacking_->IsAttacking()) Mover().TryStopAbility(*this);
    return true;
}

}  // namespace kiramo
