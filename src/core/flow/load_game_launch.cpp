#include "core/flow/load_game_launch.h"

#include "charamake/chara_make_manager.h"
#include "core/flow/fade_manager.h"

namespace kiramo {

void LoadGameLaunch::OnFirstFrame() {
    if (Initialize) return;
    Initialize = true;
    // The maker has built the girl from her saved design by now: the boy is built from his, and both heads go along.
    if (const Ref<CharaMakeManager> maker = CharaMakeManager::Instance) {
        maker->ChangeGender();
        maker->MakeTPC_Ready();
    }
    FadeManager::Instance()->LoadScene(kNextScene, 0.1f);
    SetEnabled(false);
}

}  // namespace kiramo
