#include "characters/is_rendered_weapon_delete.h"

#include "core/hub/system_manager.h"
#include "core/save/save_game_manager.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
/// Whether the playable character of that number owns a rocket launcher; no for any other number.
bool OwnsRocketLauncher(const SaveGameManager& save, int charaNum) {
    if (charaNum < 0 || charaNum >= SaveGameManager::kWeaponCharacters) return false;
    return save.HasRocketLauncher[static_cast<std::size_t>(charaNum)] >= 0;
}
}  // namespace

void IsRenderedWeaponDelete::OnShown() {
    const Ref<SaveGameManager> save = SaveGameManager::Instance;
    const Ref<SystemManager> hub = SystemManager::Instance;
    if (save && hub && OwnsRocketLauncher(*save, hub->GetPlayerNum())) Object().SetActive(false);
}

}  // namespace kiramo
