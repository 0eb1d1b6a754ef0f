#include "core/flow/load_game_launch.h"

#include "core/flow/fade_manager.h"

namespace kiramo {

// The character maker builds both playable characters from their saved choices here, once it is in the game.
void LoadGameLaunch::OnFirstFrame() {
    if (Initialize) return;
    Initialize = true;
    FadeManager::Instance()->LoadScene(kNextScene, 0.1f);
    SetEnabled(false);
}

}  // namespace kiramo
