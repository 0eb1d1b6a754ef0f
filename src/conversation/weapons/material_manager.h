#pragma once

#include <vector>

#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace kiramo {

class SceneObject;

/// The look of the guns: each in the material of its type, or all of them pink, as the slot's weapon colour setting
/// says. It recolours the guns in the controlled character's right hand, found afresh at every call, and the guns of
/// two lists that the scene sets: those lying about the town and those it placed. A gun's type is told by a word of
/// its object's name ("Rocket", "Pistol", "Assault", "Sniper", "Shot"), and its object carries the model whose one
/// material is replaced. Melee weapons are never recoloured.
class MaterialManager : public Component {
public:
    static inline Ref<MaterialManager> Instance;

    MaterialPtr WeaponRocketLauncher, WeaponPistol, WeaponAssaultRifle, WeaponSniperRifle, WeaponShotGun, WeaponPink;
    /// The guns in the controlled character's right hand, as the last call found them.
    std::vector<Ref<SceneObject>> Weapons;
    std::vector<Ref<SceneObject>> PickupWeapons;
    std::vector<Ref<SceneObject>> SpawnedWeapons;

    void SetWeaponPink();
    void ResetWeaponColor();
    /// Refills Weapons with every gun under the controlled character's right hand, switched on or not. True if it
    /// found one.
    bool GetPlayerWeapons();

    void OnWake() override;
    void OnDestroy() override;

private:
    /// Every listed gun, the held ones first.
    template <class Recolour>
    void EachGun(const Recolour& recolour);
};

}  // namespace kiramo
