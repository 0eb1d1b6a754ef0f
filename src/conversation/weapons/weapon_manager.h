#pragma once

#include <string>

#include "platform/character/inventory.h"
#include "platform/scene/component.h"

namespace kiramo {

class SceneObject;

/// The town's catalogue of weapons: the inventory kinds of the guns, the katana and the slingshot, and the rounds each
/// gun fires, all set by the scene. The save gives a playable character back its saved weapons through these kinds.
///
/// It also keeps the test weapons, a set laid out in the town and hidden, which show only for a player whose
/// character bears the name of the setting `TestWeaponsName`; the scene reads that from the weapon settings.
class WeaponManager : public Component {
public:
    static inline Ref<WeaponManager> Instance;

    ItemKind Pistol, Shotgun, AssaultRifle, SniperRifle, RocketLauncher, Katana, SlingShot;
    ItemKind PistolBullet, ShotgunBullet, AssaultRifleBullet, SniperRifleBullet, RocketLauncherBullet;

    Ref<SceneObject> WeaponTest;
    /// The character name that brings out WeaponTest; empty, nobody's does.
    std::string TestWeaponsName;
    bool Loaded = false;  ///< Kept for the scene; nothing reads it.

    /// After the town opens.
    static constexpr float kTestWeaponsAfter = 3;

    /// Shows WeaponTest when the controlled character's name is TestWeaponsName.
    void MakeWeaponTeest();
    /// The rounds that a gun kind fires, by its name; nothing for a blade or the slingshot.
    const ItemKind* BulletOf(std::string_view gun) const;

    void OnWake() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
};

}  // namespace kiramo
