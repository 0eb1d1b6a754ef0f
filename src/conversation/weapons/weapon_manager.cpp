/*
 * Publishes the weapon catalogue as the shared instance, schedules one check that may reveal the
 * test weapons, and finds a gun's rounds by name.
 */
#include "conversation/weapons/weapon_manager.h"

#include "characters/character_status.h"
#include "core/hub/system_manager.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

void WeaponManager::OnWake() {
    Instance = this;
}

void WeaponManager::OnFirstFrame() {
    CallLater("MakeWeaponTeest", kTestWeaponsAfter, [this] { MakeWeaponTeest(); });
}

void WeaponManager::OnDestroy() {
    if (Instance.Get() == this) Instance = {};
}

void WeaponManager::MakeWeaponTeest() {
    const Ref<SystemManager> hub = SystemManager::Instance;
    // The empty setting has to stop here, or a character with an empty name would match it.
    if (!hub || !hub->m_CharacterStatus || !WeaponTest || TestWeaponsName.empty()) return;
    if (hub->m_CharacterStatus->Name == TestWeaponsName) WeaponTest->SetActive(true);
}

// Goes from the gun's name to its kind, then from that kind's ammunition name to the rounds. The
// pointer leads into this component's own fields, so it is valid only while the component lives;
// an unknown gun or unmatched ammunition gives null.
const ItemKind* WeaponManager::BulletOf(std::string_view gun) const {
    for (const ItemKind* kind : {&Pistol, &Shotgun, &AssaultRifle, &SniperRifle, &RocketLauncher})
        if (kind->name == gun) {
            for (const ItemKind* rounds :
                 {&PistolBullet, &ShotgunBullet, &AssaultRifleBullet, &SniperRifleBullet, &RocketLauncherBullet})
                if (rounds->name == kind->ammunition) return rounds;
            return nullptr;
        }
    return nullptr;
}

}  // namespace kiramo
