/*
 * Wakes a list of characters one per frame, and holds other objects back by switching them off on
 * their first frame.
 */
#include "characters/crowd/character_active_manager.h"

#include "platform/scene/scene_object.h"

namespace kiramo {

void CharacterActiveManager::OnWake() {
    Max = static_cast<int>(ActiveCharacters.size());
    if (Max == 0) SetEnabled(false);
}

void CharacterActiveManager::OnFrame() {
    if (Cnt < Max)
        if (const Ref<SceneObject> character = ActiveCharacters[static_cast<std::size_t>(Cnt)])
            character->SetActive(true);
    // An empty entry uses up its frame too; with three entries the third frame switches the
    // manager off.
    if (++Cnt >= Max) SetEnabled(false);
}

void CharacterUnActiveOnStart::OnFirstFrame() {
    if (!Started) {
        Started = true;
        Object().SetActive(false);
    }
    SetEnabled(false);
}

}  // namespace kiramo
