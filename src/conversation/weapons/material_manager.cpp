/*
 * Repaints guns by replacing the material on each gun's model, either with one pink material for
 * all or with one chosen by a word in the object's name. Both recolouring calls go through
 * EachGun, which refreshes the list of held guns and then walks the held, pickup and spawned
 * lists. The chosen look is not stored here, so a gun that joins a list later is not recoloured
 * until one of the calls is made again.
 */
#include "conversation/weapons/material_manager.h"

#include <string_view>

#include "characters/character_status.h"
#include "core/hub/system_manager.h"
#include "platform/character/weapons/gun.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
/// The material a gun of each type wears, by a word of its name; later words win over earlier ones.
struct TypeWord {
    std::string_view word;
    MaterialPtr MaterialManager::*material;
};
constexpr TypeWord kTypeWords[] = {
    {"Rocket", &MaterialManager::WeaponRocketLauncher}, {"Pistol", &MaterialManager::WeaponPistol},
    {"Assault", &MaterialManager::WeaponAssaultRifle},  {"Sniper", &MaterialManager::WeaponSniperRifle},
    {"Shot", &MaterialManager::WeaponShotGun},
};
}  // namespace

void MaterialManager::OnWake() {
    Instance = this;
}

void MaterialManager::OnDestroy() {
    // Another manager may have taken the slot by waking later; only the current holder empties it.
    if (Instance.Get() == this) Instance = {};
}

bool MaterialManager::GetPlayerWeapons() {
    // Cleared before the checks, so a missing character or hand leaves an empty list and not the
    // guns of an earlier call.
    Weapons.clear();
    const Ref<SystemManager> hub = SystemManager::Instance;
    if (!hub || !hub->m_CharacterStatus || !hub->m_CharacterStatus->HandRtrm) return false;
    for (const Ref<Gun>& gun :
         hub->m_CharacterStatus->HandRtrm->Object().GetAllInChildren<Gun>(Search::IncludeInactive))
        Weapons.push_back(gun->Object());
    return !Weapons.empty();
}

template <class Recolour>
void MaterialManager::EachGun(const Recolour& recolour) {
    // The result is ignored on purpose: with empty hands the other two lists still have to be
    // recoloured.
    GetPlayerWeapons();
    for (const std::vector<Ref<SceneObject>>* list : {&Weapons, &PickupWeapons, &SpawnedWeapons})
        for (const Ref<SceneObject>& gun : *list)
            if (gun)
                if (const Ref<Model> model = gun->Get<Model>()) recolour(*gun, *model);
}

void MaterialManager::SetWeaponPink() {
    EachGun([this](const SceneObject&, Model& model) { model.SetMaterial(WeaponPink); });
}

void MaterialManager::ResetWeaponColor() {
    EachGun([this](const SceneObject& gun, Model& model) {
        // There is no break after a match, so the table's order matters: a name holding both
        // "Sniper" and "Shot" ends with the shotgun material. A name with none of the words keeps
        // the material it has.
        for (const TypeWord& type : kTypeWords)
            if (gun.name.find(type.word) != std::string::npos) model.SetMaterial(this->*type.material);
    });
}

}  // namespace kiramo
