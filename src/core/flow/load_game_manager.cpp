/*
 * Keeps the first copy across scenes; later ones stop before that.
 */
#include "core/flow/load_game_manager.h"

namespace kiramo {

void LoadGameManager::OnWake() {
    if (DestroyIfSecondCopy()) return;
    KeepAcrossScenes(Object());
}

}  // namespace kiramo
